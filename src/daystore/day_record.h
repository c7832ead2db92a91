// StoredRecord: a record of a chain, anywhere behind the day directory of
// organiz.fl, at an offset that never changes while it exists:
//
//   OFFSET  SIZE  CONTENT
//        0     4  offset of the next record of the same chain, -1 for the last
//        4     4  length V of the variable part in bytes
//        8     F  fixed part; its first K bytes are the key (F, K per kind)
//    8 + F     V  variable part (text)
//
// New records always go to the current end of the file. Offsets are stored as
// signed 32-bit numbers, so the file never grows past 2^31 - 1 bytes.
//
// Every offset and length read from the file is checked before use: a record
// must lie behind the directory and inside the file, and a damaged record is
// reported as a failure (-1), never followed.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_DAYSTORE_DAY_RECORD_H_
#define TARVOK_DAYSTORE_DAY_RECORD_H_

#include <cstdint>
#include <string>

#include "platform/file.h"

namespace tarvok {

inline constexpr int64_t kRecordNextOffset = 0;
inline constexpr int64_t kRecordTextLengthOffset = 4;
inline constexpr int64_t kRecordHeaderSize = 8;
inline constexpr int64_t kMaxRecordEnd = INT32_MAX;  // the file's largest size

// A text length of -1 reads the stored length V.
inline constexpr int32_t kWholeText = -1;

// The offset at which the next record of `total_size` bytes (8 + F + V) will be
// written: the file's size. -1 when the file is unreadable, shorter than the
// directory, or the record would pass kMaxRecordEnd.
[[nodiscard]] int32_t NextRecordOffset(File& file, uint32_t total_size);

// V of the record at `offset`; -1 when the record is not inside the file.
[[nodiscard]] int64_t ReadTextLength(File& file, int32_t offset);

// The variable part of the record at `offset` with fixed size `fixed_size`:
// `length` bytes of it (never more than V), or V bytes for kWholeText. 1, or
// -1 for a damaged record or a failed read.
[[nodiscard]] int ReadText(File& file, int32_t offset, uint32_t fixed_size, std::string* text,
                           int32_t length = kWholeText);

// Direct access to the fixed part of the record at `offset` (for example to
// change a LinkCount in place, or to write a fixed part again once the
// record's own offset is known). 1, or -1 when the record is not inside the
// file or the transfer fails.
[[nodiscard]] int ReadFixedAt(File& file, int32_t offset, uint32_t fixed_size, uint8_t* fixed);
[[nodiscard]] int WriteFixedAt(File& file, int32_t offset, uint32_t fixed_size,
                               const uint8_t* fixed);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_DAY_RECORD_H_
