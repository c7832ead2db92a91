// The two keyed file sets of a workspace, the address book and the links:
// their file names, record sizes and indexes, and opening them.
#ifndef TARVOK_KEYED_KEYED_FILE_SET_H_
#define TARVOK_KEYED_KEYED_FILE_SET_H_

#include <cstdint>
#include <string>
#include <vector>

#include "keyed/keyed_compare.h"
#include "keyed/keyed_file.h"

namespace tarvok {

struct KeyedIndexDefinition {
  int number;
  std::string file_name;
  uint32_t key_offset;
  uint32_t key_length;
  KeyCompare compare;
  bool refuse_duplicates;  // when the index is refilled
};

struct KeyedFileSet {
  std::string data_file_name;
  uint32_t record_size;
  std::vector<KeyedIndexDefinition> indexes;  // in AddIndex order
};

// Embedded in stored files: do not change.
inline constexpr uint32_t kAddressFileRecordSize = 933;
inline constexpr uint32_t kLinkFileRecordSize = 32;

// adress.fl with adress.i1 (identifier, 4 bytes at 4, unique) and adress.i2 to
// adress.i4 (the first three fields: 80 bytes of text at 133, 213 and 293).
const KeyedFileSet& AddressKeyedFileSet();
// link.fl with link.i1 (4 bytes at 4), link.i2 (at 16) and link.i3 (at 0).
const KeyedFileSet& LinkKeyedFileSet();

// Opens `file` on the set's files in `directory` and adds its indexes in
// order: 0, or -1 (the file is left closed).
int OpenKeyedFileSet(KeyedFile& file, const std::string& directory, const KeyedFileSet& set,
                     const KeyedFileOptions& options = KeyedFileOptions());
int OpenAddressKeyedFile(KeyedFile& file, const std::string& directory,
                         const KeyedFileOptions& options = KeyedFileOptions());
int OpenLinkKeyedFile(KeyedFile& file, const std::string& directory,
                      const KeyedFileOptions& options = KeyedFileOptions());

}  // namespace tarvok

#endif  // TARVOK_KEYED_KEYED_FILE_SET_H_
