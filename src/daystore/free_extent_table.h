// FreeExtentTable: organiz.emp, the record of free extents of organiz.fl.
//
// A sequence of 2048-byte blocks, each of 256 entries (little-endian):
//
//   OFFSET  SIZE  CONTENT
//        0     4  size of a free extent of organiz.fl; 0 = empty entry
//        4     4  offset of the extent in organiz.fl
//
// A new file holds one block of zeros. New records always go to the end of
// organiz.fl; deleted space is regained only when the store is compacted, so
// the table is read by WastedSpace and rewritten by compaction.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_DAYSTORE_FREE_EXTENT_TABLE_H_
#define TARVOK_DAYSTORE_FREE_EXTENT_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/host.h"
#include "platform/file.h"

namespace tarvok {

inline constexpr size_t kFreeExtentBlockSize = 2048;
inline constexpr size_t kFreeExtentsPerBlock = 256;

struct FreeExtent {
  static constexpr size_t kSizeOffset = 0;
  static constexpr size_t kOffsetOffset = 4;
  static constexpr size_t kEncodedSize = 8;

  uint32_t size = 0;  // 0: the entry is empty
  uint32_t offset = 0;

  void EncodeTo(uint8_t* dst) const;
  [[nodiscard]] static FreeExtent DecodeFrom(const uint8_t* src);
};
static_assert(FreeExtent::kEncodedSize * kFreeExtentsPerBlock == kFreeExtentBlockSize);

using FreeExtentBlock = std::array<FreeExtent, kFreeExtentsPerBlock>;

// The path of organiz.emp beside organiz.fl: the extension replaced by
// ".emp" (added when there is none).
[[nodiscard]] std::string FreeExtentPath(const std::string& day_store_path);

class FreeExtentTable {
 public:
  // Opens the file for reading and writing without sharing and reads its first
  // block. A missing file is created holding one zero block (written whole
  // and renamed into place); a file shorter than one block is completed with
  // zeros. A file held by another copy is the fatal error 1052 (the data is
  // in use); one that can neither be opened nor created is the fatal error
  // 1110. Returns 1.
  [[nodiscard]] int Open(FileSystem& fs, const std::string& path, Host& host);
  void Close();
  [[nodiscard]] bool is_open() const { return file_ != nullptr; }

  [[nodiscard]] const FreeExtentBlock& first_block() const { return first_block_; }

 private:
  std::unique_ptr<File> file_;
  FreeExtentBlock first_block_{};
};

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_FREE_EXTENT_TABLE_H_
