/*
 * Describes the link keyed file (link.fl, 32-byte records, three 4-byte int32 indexes), opens it,
 * and supplies the key order for link projects kept in the day store.
 */
#include "links/links_layout.h"

#include "common/coding.h"
#include "keyed/keyed_compare.h"

namespace tarvok {

const KeyedFileSet& LinkKeyedFileSet() {
  // A function-local static, built once on the first call; the opener and the closed-file check
  // share this one object.
  static const KeyedFileSet set{"link.fl",
                                kLinkFileRecordSize,
                                {
                                    {1, "link.i1", 4, 4, CompareInt32, false},
                                    {2, "link.i2", 16, 4, CompareInt32, false},
                                    {3, "link.i3", 0, 4, CompareInt32, false},
                                }};
  return set;
}

int OpenLinkKeyedFile(KeyedFile& file, const std::string& directory,
                      const KeyedFileOptions& options) {
  return OpenKeyedFileSet(file, directory, LinkKeyedFileSet(), options);
}

int CompareLinkProject(const uint8_t* existing_key, const uint8_t* fixed) {
  int32_t existing = DecodeInt32(existing_key);
  int32_t added = DecodeInt32(fixed);
  // Equal ids give kSameItem, which kLinkProjectKind's refuse-equal mode turns away.
  if (existing == added) return kSameItem;
  return Ascending(existing, added);
}

}  // namespace tarvok
