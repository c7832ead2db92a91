/*
 * Looks for a cut tail. For each kind given, it walks the chain of every slot the kind uses. It
 * returns a message naming the first head or record whose header, fixed part or text does not lie
 * inside the file. Each message names the list by kind and by date, or by slot number when the
 * slot has no date.
 */
#include "daystore/day_store_damage.h"

#include <cinttypes>

#include "common/coding.h"
#include "common/format.h"
#include "dates/date_text.h"
#include "daystore/day_record.h"
#include "daystore/record_kind.h"

namespace tarvok {
namespace {

std::string Where(int slot, const RecordKind& kind) {
  Date date;
  if (DateOfDayNumber(slot, &date)) {
    return Format("the %s list of %s", kind.name, DottedDateText(date).c_str());
  }
  return Format("the %s list of slot %d", kind.name, slot);
}

// The first record of the chain from `head` that does not fit in the file.
std::optional<std::string> WalkChain(File& file, int64_t file_size, int slot,
                                     const RecordKind& kind, int32_t head) {
  const int64_t fixed_end = kRecordHeaderSize + kind.fixed_size;
  // Bounds the walk: with F = 12 (20-byte records at least) and 100 bytes behind the directory,
  // max_steps is 6, so at most 7 headers are read and a cycle ends the loop with nullopt.
  const int64_t max_steps = (file_size - kDirectorySize) / fixed_end + 1;
  int32_t at = head;
  for (int64_t step = 0; at != kNoRecord && step <= max_steps; ++step) {
    // A record needs room for its header and fixed part; a head equal to the file's size already
    // fails here.
    if (at < kDirectorySize || at > file_size - fixed_end) {
      return Format("%s: a record at %d lies outside the file of %" PRId64 " bytes",
                    Where(slot, kind).c_str(), at, file_size);
    }
    uint8_t header[kRecordHeaderSize];
    if (!file.ReadAt(at, header, sizeof header)) {
      return Format("%s: the record at %d cannot be read", Where(slot, kind).c_str(), at);
    }
    // V is unsigned, so as int64 it is never negative, and the test below catches any text that
    // reaches past the end.
    const int64_t text_length = DecodeFixed32(header + kRecordTextLengthOffset);
    if (text_length > file_size - at - fixed_end) {
      return Format("%s: the record at %d runs past the end of the file", Where(slot, kind).c_str(),
                    at);
    }
    at = DecodeInt32(header + kRecordNextOffset);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindCutTail(DayDirectory& directory,
                                       const std::vector<const RecordKind*>& kinds) {
  File* file = directory.file();
  if (file == nullptr) return std::nullopt;
  const int64_t file_size = file->Size();
  // A file shorter than the directory holds no records at all, so it is reported before any chain
  // is walked.
  if (file_size < kDirectorySize) return Format("the file is shorter than its directory");
  for (const RecordKind* kind : kinds) {
    for (int slot : SlotsOf(*kind)) {
      const int32_t head = directory.Head(slot, kind->field);
      if (head == kNoRecord) continue;
      // A link project marker is a number, not an offset (its slot is not
      // in the kind's set), so every head walked here is an offset.
      if (auto damage = WalkChain(*file, file_size, slot, *kind, head)) return damage;
    }
  }
  return std::nullopt;
}

}  // namespace tarvok
