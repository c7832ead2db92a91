// A link project as the day store keeps it: a record of the chain hanging
// from the anchorHead of 1999-1-1 (links_layout.h), ordered by id. Fixed part
// of 54 bytes:
//
//   OFFSET  SIZE  FIELD
//        0     4  project id, 0..99
//        4    50  name, NUL-terminated, at most 49 characters typed
//
// The variable part is the project's notes with their terminating NUL.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_LINKS_LINK_PROJECT_H_
#define TARVOK_LINKS_LINK_PROJECT_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvok {

inline constexpr size_t kProjectNameMax = 49;     // characters typed
inline constexpr size_t kProjectNotesMax = 15000;  // characters typed

struct LinkProjectRecord {
  static constexpr size_t kIdOffset = 0;
  static constexpr size_t kNameOffset = 4;
  static constexpr size_t kNameSize = 50;
  static constexpr size_t kEncodedSize = 54;
  static_assert(kNameOffset + kNameSize == kEncodedSize);

  int32_t id = 0;
  std::string name;

  void EncodeTo(uint8_t* dst) const;  // kEncodedSize bytes, the rest of the name zeroed
  [[nodiscard]] static LinkProjectRecord DecodeFrom(const uint8_t* src);
};

// A project as the lists show it: where its record lies, its id and name.
struct LinkProject {
  int32_t offset = -1;
  int32_t id = -1;
  std::string name;
  friend bool operator==(const LinkProject&, const LinkProject&) = default;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINK_PROJECT_H_
