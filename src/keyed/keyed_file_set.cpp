#include "keyed/keyed_file_set.h"

namespace tarvok {

const KeyedFileSet& AddressKeyedFileSet() {
  static const KeyedFileSet set{"adress.fl",
                                kAddressFileRecordSize,
                                {
                                    {1, "adress.i1", 4, 4, CompareInt32, true},
                                    {2, "adress.i2", 133, 80, CompareTextNoCase, false},
                                    {3, "adress.i3", 213, 80, CompareTextNoCase, false},
                                    {4, "adress.i4", 293, 80, CompareTextNoCase, false},
                                }};
  return set;
}

const KeyedFileSet& LinkKeyedFileSet() {
  static const KeyedFileSet set{"link.fl",
                                kLinkFileRecordSize,
                                {
                                    {1, "link.i1", 4, 4, CompareInt32, false},
                                    {2, "link.i2", 16, 4, CompareInt32, false},
                                    {3, "link.i3", 0, 4, CompareInt32, false},
                                }};
  return set;
}

int OpenKeyedFileSet(KeyedFile& file, const std::string& directory, const KeyedFileSet& set,
                     const KeyedFileOptions& options) {
  if (file.Open(JoinPath(directory, set.data_file_name), set.record_size, options) != 0) {
    return -1;
  }
  for (const KeyedIndexDefinition& definition : set.indexes) {
    if (file.AddIndex(definition.number, JoinPath(directory, definition.file_name),
                      definition.key_offset, definition.key_length, definition.compare,
                      definition.refuse_duplicates) != 0) {
      file.Close();
      return -1;
    }
  }
  return 0;
}

int OpenAddressKeyedFile(KeyedFile& file, const std::string& directory,
                         const KeyedFileOptions& options) {
  return OpenKeyedFileSet(file, directory, AddressKeyedFileSet(), options);
}

int OpenLinkKeyedFile(KeyedFile& file, const std::string& directory,
                      const KeyedFileOptions& options) {
  return OpenKeyedFileSet(file, directory, LinkKeyedFileSet(), options);
}

}  // namespace tarvok
