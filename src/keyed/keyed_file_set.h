// A keyed file set: a data file with its record size and its indexes, as a
// module describes it (address/address_layout.h, links/links_layout.h), and
// opening one.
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

// Opens `file` on the set's files in `directory` and adds its indexes in
// order: 0, or -1 (the file is left closed).
int OpenKeyedFileSet(KeyedFile& file, const std::string& directory, const KeyedFileSet& set,
                     const KeyedFileOptions& options = KeyedFileOptions());

}  // namespace tarvok

#endif  // TARVOK_KEYED_KEYED_FILE_SET_H_
