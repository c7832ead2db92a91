/*
 * Encodes and decodes free-extent entries at fixed offsets, derives the table's path from the day
 * store's path, and opens the table. Open reads the first block into memory and pads a short file
 * with zero bytes up to one block. Close drops both the file and the in-memory block.
 */
#include "store/free_extent_table.h"

#include <algorithm>
#include <vector>

#include "common/coding.h"
#include "store/day_directory.h"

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

// "a/day.dat" gives "a/day.emp", while "a.d/day" has its dot before the slash and gives
// "a.d/day.emp".
std::string FreeExtentPath(const std::string& day_store_path) {
  size_t slash = day_store_path.find_last_of('/');
  size_t dot = day_store_path.find_last_of('.');
  bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (has_extension ? day_store_path.substr(0, dot) : day_store_path) + ".emp";
}

int FreeExtentTable::Open(FileSystem& fs, const std::string& path, Host& host) {
  // Closing first means a reopen keeps nothing from the previous file.
  Close();
  OpenResult opened = fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kOpenOrCreate);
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
  // The buffer started zeroed, so entries past `got` decode from zeros just as the padded file
  // holds them.
  for (size_t i = 0; i < kFreeExtentsPerBlock; ++i) {
    first_block_[i] = FreeExtent::DecodeFrom(block.data() + i * FreeExtent::kEncodedSize);
  }
  // The file is kept only once the block is loaded.
  file_ = std::move(opened.file);
  return 1;
}

void FreeExtentTable::Close() {
  file_.reset();
  first_block_ = FreeExtentBlock{};
}

}  // namespace tarvok
