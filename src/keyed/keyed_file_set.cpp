/*
 * Opens the set's data file and then adds each of its indexes in list order, stopping at the first
 * that fails.
 */
#include "keyed/keyed_file_set.h"

namespace tarvok {

int OpenKeyedFileSet(KeyedFile& file, const std::string& directory, const KeyedFileSet& set,
                     const KeyedFileOptions& options) {
  if (file.Open(JoinPath(directory, set.data_file_name), set.record_size, options) != 0) {
    return -1;
  }
  for (const KeyedIndexDefinition& definition : set.indexes) {
    if (file.AddIndex(definition.number, JoinPath(directory, definition.file_name),
                      definition.key_offset, definition.key_length, definition.compare,
                      definition.refuse_duplicates) != 0) {
      (void)file.Close();  // the opening has failed already
      // Closing before returning means a -1 result never leaves the file open with only some of
      // its indexes attached.
      return -1;
    }
  }
  return 0;
}

}  // namespace tarvok
