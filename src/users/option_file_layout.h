// The layout of an option file (names ending in .op): a module's option bytes
// followed by a list of fixed-size preset texts.
//
//   OFFSET                       SIZE         DESCRIPTION
//   0                            header size  the module's option bytes
//   header + k * (item size + 1) 1            state of item k: 1 used, 255 free
//   ... + 1                      item size    item text, zero-padded
//
// Each module defines the sizes and defaults of its own file (stored in files:
// do not change).
//
// Default items are the strings from the first id on, while the next id exists.
#ifndef TARVOK_USERS_OPTION_FILE_LAYOUT_H_
#define TARVOK_USERS_OPTION_FILE_LAYOUT_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvok {

inline constexpr uint8_t kOptionItemUsed = 1;
inline constexpr uint8_t kOptionItemFree = 255;

struct OptionFileKind {
  const char* file_name;
  size_t header_size;
  size_t item_size;  // 0: the file has no items
  std::array<uint8_t, 4> default_header;
  int first_default_string;  // 0: no default items
};

inline constexpr size_t kMaxOptionHeaderSize = 4;

}  // namespace tarvok

#endif  // TARVOK_USERS_OPTION_FILE_LAYOUT_H_
