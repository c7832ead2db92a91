/*
 * Sums the unused bytes of a workspace from two files, each opened for reading while sharing with
 * other writers. From the free extent table it adds the size of every extent slot in each whole
 * block, reading until a short read. From the address empty-record list it adds one address
 * record's size for each entry whose flag byte is non-zero, reading in pieces of whole entries.
 */
#include "daystore/wasted_space.h"

#include <cstddef>
#include <vector>

#include "daystore/free_extent_table.h"
#include "keyed/empty_record_list.h"

namespace tarvok {
namespace {

// Twenty 5-byte entries per read, so a piece boundary never splits an entry.
constexpr size_t kAddressPieceSize = 20 * kEmptyEntrySize;

}  // namespace

int64_t WastedSpace(FileSystem& fs, const std::string& free_extent_path,
                    const std::string& address_empty_list_path, int64_t address_record_size) {
  OpenResult extents =
      fs.Open(free_extent_path, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting);
  if (extents.status != OpenStatus::kOk) return -1;
  OpenResult addresses = fs.Open(address_empty_list_path, Access::kRead, Share::kReadWrite,
                                 Disposition::kOpenExisting);
  if (addresses.status != OpenStatus::kOk) return -1;

  int64_t total = 0;
  std::vector<uint8_t> block(kFreeExtentBlockSize);
  for (uint64_t offset = 0;; offset += kFreeExtentBlockSize) {
    if (extents.file->ReadUpTo(offset, block.data(), block.size()) !=
        static_cast<int64_t>(block.size())) {
      break;  // only whole blocks count
    }
    for (size_t i = 0; i < kFreeExtentsPerBlock; ++i) {
      // Each slot is added as it decodes, with no check of whether it is in use; a zeroed slot
      // adds nothing.
      total += FreeExtent::DecodeFrom(block.data() + i * FreeExtent::kEncodedSize).size;
    }
  }

  uint8_t piece[kAddressPieceSize];
  for (uint64_t offset = 0;; offset += kAddressPieceSize) {
    int64_t got = addresses.file->ReadUpTo(offset, piece, sizeof piece);
    if (got <= 0) break;
    // A tail of fewer than 5 bytes at the end of the file is not counted.
    for (size_t at = 0; at + kEmptyEntrySize <= static_cast<size_t>(got); at += kEmptyEntrySize) {
      // Any non-zero flag counts, not only 1.
      if (piece[at + kEmptyEntryFlagOffset] != 0) total += address_record_size;
    }
    // A short piece means the end of the file; a full one may be followed by more.
    if (got < static_cast<int64_t>(sizeof piece)) break;
  }
  return total;
}

}  // namespace tarvok
