// How the address book is kept: the keyed file adress.fl with its four
// indexes, the types file adress.op (address/type_record.h) and the options
// file adress1.op.
//
//   adress.fl   933-byte records
//   adress.i1   the identifier: 4 bytes at 4, unique
//   adress.i2   the first field: 80 bytes of text at 133
//   adress.i3   the second field: 80 bytes of text at 213
//   adress.i4   the third field: 80 bytes of text at 293
//
// Embedded in stored files: do not change.
#ifndef TARVOK_ADDRESS_ADDRESS_LAYOUT_H_
#define TARVOK_ADDRESS_ADDRESS_LAYOUT_H_

#include <cstdint>
#include <string>

#include "keyed/keyed_file.h"
#include "keyed/keyed_file_set.h"
#include "users/option_file_layout.h"

namespace tarvok {

inline constexpr uint32_t kAddressFileRecordSize = 933;

const KeyedFileSet& AddressKeyedFileSet();
int OpenAddressKeyedFile(KeyedFile& file, const std::string& directory,
                         const KeyedFileOptions& options = KeyedFileOptions());

// adress1.op: no option bytes, items of 20 bytes from string 400 on.
inline constexpr OptionFileKind kAddressOptions{"adress1.op", 0, 20, {0, 0, 0, 0}, 400};
static_assert(kAddressOptions.header_size <= kMaxOptionHeaderSize);

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_ADDRESS_LAYOUT_H_
