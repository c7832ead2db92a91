#include "daystore/chain_batch.h"

#include <cstring>

#include "common/coding.h"
#include "common/result.h"
#include "daystore/day_record.h"

namespace tarvok {
namespace {

// The records go to the file in writes of about this many bytes.
constexpr size_t kWriteChunk = size_t{1} << 20;

// Slots of changed days closer than this are written in one run, the
// unchanged slots between them with the bytes they already hold.
constexpr int kSlotRunGap = 64;

bool WriteNext(File& file, int32_t record, int32_t next) {
  uint8_t bytes[4];
  EncodeInt32(bytes, next);
  return file.WriteAt(int64_t{record} + kRecordNextOffset, bytes, sizeof bytes);
}

// A run of side-by-side slots as they were and as they become.
struct SlotRun {
  int first_day = 0;
  std::vector<DaySlot> before;
  std::vector<DaySlot> after;
};

// What has been written so far, to be turned back should a later write fail.
class Undo {
 public:
  Undo(DayDirectory& directory, File& file, int64_t end)
      : directory_(directory), file_(file), end_(end) {}

  void Pointer(int32_t record, int32_t old_next) { pointers_.push_back({record, old_next}); }
  void Slots(const SlotRun* run) { runs_.push_back(run); }

  // Best effort: overwriting bytes in place needs no room, and records cut
  // off or left behind unused are no damage once nothing points at them.
  void Run() {
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
      (void)directory_.WriteSlots((*run)->first_day, (*run)->before);
    }
    for (auto p = pointers_.rbegin(); p != pointers_.rend(); ++p) {
      (void)WriteNext(file_, p->first, p->second);
    }
    (void)file_.Truncate(static_cast<uint64_t>(end_));
  }

 private:
  DayDirectory& directory_;
  File& file_;
  int64_t end_;
  std::vector<std::pair<int32_t, int32_t>> pointers_;
  std::vector<const SlotRun*> runs_;
};

// Writes the records one after another from `end`, each pointing at the
// record its place says comes next.
bool AppendRecords(File& file, uint32_t fixed_size, int64_t end,
                   std::span<const DayInsert> records, const std::vector<ChainList::Place>& places) {
  std::vector<uint8_t> chunk;
  chunk.reserve(kWriteChunk + 4096);
  int64_t at = end;
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t start = chunk.size();
    chunk.resize(start + kRecordHeaderSize + fixed_size + records[i].text.size());
    uint8_t* record = chunk.data() + start;
    EncodeInt32(record + kRecordNextOffset, places[i].next);
    EncodeFixed32(record + kRecordTextLengthOffset, static_cast<uint32_t>(records[i].text.size()));
    std::memcpy(record + kRecordHeaderSize, records[i].fixed, fixed_size);
    if (!records[i].text.empty()) {
      std::memcpy(record + kRecordHeaderSize + fixed_size, records[i].text.data(),
                  records[i].text.size());
    }
    if (chunk.size() >= kWriteChunk || i + 1 == records.size()) {
      if (!file.WriteAt(static_cast<uint64_t>(at), chunk.data(), chunk.size())) return false;
      at += static_cast<int64_t>(chunk.size());
      chunk.clear();
    }
  }
  return true;
}

// The slots to rewrite: the days whose new record becomes the head, in runs
// of nearby days.
bool SlotRunsFor(DayDirectory& directory, SlotField field, std::span<const DayInsert> records,
                 const std::vector<ChainList::Place>& places, const std::vector<int32_t>& offsets,
                 std::vector<SlotRun>* runs) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (places[i].previous != -1) continue;
    const int day = records[i].day;
    if (runs->empty() ||
        day - (runs->back().first_day + static_cast<int>(runs->back().before.size())) >=
            kSlotRunGap) {
      runs->push_back(SlotRun{day, {}, {}});
    }
    SlotRun& run = runs->back();
    // The unchanged days between the last one of the run and this one.
    for (int d = run.first_day + static_cast<int>(run.before.size()); d <= day; ++d) {
      DaySlot slot;
      if (directory.ReadSlot(d, &slot) != kOk) return false;
      run.before.push_back(slot);
      run.after.push_back(slot);
    }
    run.after.back().Head(field) = offsets[i];
  }
  return true;
}

}  // namespace

int InsertOnDays(DayDirectory& directory, ChainList& list, SlotField field, InsertMode mode,
                 std::span<const DayInsert> records, std::vector<int32_t>* offsets,
                 size_t* refused) {
  File* file = directory.file();
  if (file == nullptr || !list.is_open()) return kFail;
  offsets->clear();
  if (records.empty()) return kOk;

  // Every place first: nothing is written for a damaged chain or a refused
  // duplicate.
  std::vector<ChainList::Place> places(records.size());
  int previous_day = -1;
  for (size_t i = 0; i < records.size(); ++i) {
    const int day = records[i].day;
    DaySlot slot;
    if (day <= previous_day || directory.ReadSlot(day, &slot) != kOk) return kFail;
    previous_day = day;
    const int found = list.FindPlace(slot.Head(field), records[i].fixed, mode, &places[i]);
    if (found == kDuplicate && refused != nullptr) *refused = i;
    if (found != kOk) return found;
  }

  const int64_t end = file->Size();
  if (end < kDirectorySize) return kFail;
  std::vector<int32_t> at(records.size());
  int64_t next = end;
  for (size_t i = 0; i < records.size(); ++i) {
    const int64_t size = kRecordHeaderSize + int64_t{list.fixed_size()} +
                         static_cast<int64_t>(records[i].text.size());
    if (size > kMaxRecordEnd - next) return kFail;
    at[i] = static_cast<int32_t>(next);
    next += size;
  }

  Undo undo(directory, *file, end);
  if (!AppendRecords(*file, list.fixed_size(), end, records, places)) {
    undo.Run();
    return kFail;
  }
  for (size_t i = 0; i < records.size(); ++i) {
    if (places[i].previous == -1) continue;
    // Noted first: a write that fails may still have changed something.
    undo.Pointer(places[i].previous, places[i].next);
    if (!WriteNext(*file, places[i].previous, at[i])) {
      undo.Run();
      return kFail;
    }
  }
  std::vector<SlotRun> runs;
  if (!SlotRunsFor(directory, field, records, places, at, &runs)) {
    undo.Run();
    return kFail;
  }
  for (const SlotRun& run : runs) {
    undo.Slots(&run);
    if (directory.WriteSlots(run.first_day, run.after) != kOk) {
      undo.Run();
      return kFail;
    }
  }
  *offsets = std::move(at);
  return kOk;
}

}  // namespace tarvok
