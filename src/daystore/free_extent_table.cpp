#include "daystore/free_extent_table.h"

#include <algorithm>
#include <vector>

#include "common/coding.h"
#include "common/string_ids.h"
#include "daystore/day_directory.h"
#include "keyed/empty_record_list.h"

namespace tarvok {

void FreeExtent::EncodeTo(uint8_t* dst) const {
  EncodeFixed32(dst + kSizeOffset, size);
  EncodeFixed32(dst + kOffsetOffset, offset);
}

FreeExtent FreeExtent::DecodeFrom(const uint8_t* src) {
  FreeExtent extent;
  extent.size = DecodeFixed32(src + kSizeOffset);
  extent.offset = DecodeFixed32(src + kOffsetOffset);
  return extent;
}

std::string FreeExtentPath(const std::string& day_store_path) {
  // The same naming rule as a keyed file's list of deleted records.
  return EmptyRecordListName(day_store_path);
}

int FreeExtentTable::Open(FileSystem& fs, const std::string& path, Host& host) {
  Close();
  if (!fs.Exists(path) && !ReplaceWholeFile(fs, path, std::string(kFreeExtentBlockSize, '\0'))) {
    // Created whole or not at all.
    host.Fatal(kMessageErrorCreatingDatabase);
  }
  OpenResult opened = fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting);
  // The first file a workspace holds alone: another copy that opened the same
  // user's data a moment before holds it, and that is the reason to give.
  if (opened.status == OpenStatus::kSharingViolation) host.Fatal(kStrDatabaseInUse);
  if (opened.status != OpenStatus::kOk) host.Fatal(kMessageErrorCreatingDatabase);
  File& file = *opened.file;
  std::vector<uint8_t> block(kFreeExtentBlockSize, 0);
  int64_t got = file.ReadUpTo(0, block.data(), block.size());
  if (got < 0) host.Fatal(kMessageErrorCreatingDatabase);
  if (got < static_cast<int64_t>(kFreeExtentBlockSize)) {
    // New, or cut short: the rest of the block is empty entries.
    if (!file.WriteAt(got, block.data() + got, kFreeExtentBlockSize - got)) {
      host.Fatal(kMessageErrorCreatingDatabase);
    }
  }
  for (size_t i = 0; i < kFreeExtentsPerBlock; ++i) {
    first_block_[i] = FreeExtent::DecodeFrom(block.data() + i * FreeExtent::kEncodedSize);
  }
  file_ = std::move(opened.file);
  return 1;
}

void FreeExtentTable::Close() {
  file_.reset();
  first_block_ = FreeExtentBlock{};
}

}  // namespace tarvok
