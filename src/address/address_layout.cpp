/*
 * Defines the one shared description of adress.fl and its four indexes, and opens the keyed file
 * from it. Index 1 keys the 4-byte id at offset 4 with integer comparison and is marked unique.
 * Indexes 2 to 4 key the 80-byte texts at 133, 213 and 293 with case-blind comparison.
 */
#include "address/address_layout.h"

#include "keyed/keyed_compare.h"

namespace tarvok {

const KeyedFileSet& AddressKeyedFileSet() {
  // The function-local static is built once, on the first call, and the same object is returned
  // after that, so callers may keep the reference.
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

int OpenAddressKeyedFile(KeyedFile& file, const std::string& directory,
                         const KeyedFileOptions& options) {
  // Opening through this set keeps the index offsets matching AddressEntry's fixed offsets.
  return OpenKeyedFileSet(file, directory, AddressKeyedFileSet(), options);
}

}  // namespace tarvok
