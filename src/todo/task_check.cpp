/*
 * Walks the To Do day chain and month chain of every day slot and decodes the fixed part of each
 * stored copy. It groups the copies by selfOffset into activities, reporting bad fields, two
 * copies in one chain, and copies that disagree with their own selfOffset. Then it compares each
 * activity's chains with those its primary copy's span and months call for. It also checks item
 * ids against each other and against the id pool file, whose first entry is the next id and whose
 * remaining entries are released ids. Each problem is one line of text, and an empty result means
 * nothing was found.
 */
#include "todo/task_check.h"

#include <cinttypes>
#include <map>
#include <set>
#include <unordered_set>

#include "common/coding.h"
#include "common/format.h"
#include "daystore/chain_list.h"
#include "daystore/id_pool.h"
#include "todo/task_record.h"
#include "todo/task_store.h"
#include "todo/todo_layout.h"

namespace tarvok {
namespace {

// A chain that holds a copy: its slot and whether it is a month chain.
using Place = std::pair<int, bool>;

// The copies found under one selfOffset: the decoded primary copy, if one was read, and every
// chain place a copy turned up in.
struct Activity {
  TaskRecord primary;
  bool primary_seen = false;
  std::set<Place> places;
};

// Fails if the pool file cannot be opened, is shorter than one entry, or cannot be read in full; a
// trailing partial entry is ignored.
bool ReadPool(FileSystem& fs, const std::string& path, int32_t* next,
              std::unordered_set<int32_t>* released) {
  OpenResult opened = fs.Open(path, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) return false;
  const int64_t size = opened.file->Size();
  if (size < static_cast<int64_t>(kIdEntrySize)) return false;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!opened.file->ReadAt(0, bytes.data(), bytes.size())) return false;
  std::vector<int32_t> entries;
  for (size_t at = 0; at + kIdEntrySize <= bytes.size(); at += kIdEntrySize) {
    entries.push_back(DecodeInt32(bytes.data() + at));
  }
  // Trailing kNoId entries are dropped, but the count never drops below one, so entries[0] exists;
  // e.g. entries {7, 3, kNoId, kNoId} give next 7 and released {3}.
  size_t count = entries.size();
  while (count > 1 && entries[count - 1] == kNoId) --count;
  *next = entries[0];
  for (size_t i = 1; i < count; ++i) released->insert(entries[i]);
  return true;
}

// The chains an activity's copies belong in.
std::set<Place> ExpectedPlaces(const TaskRecord& r) {
  // Every day from start through end gets a day-chain place. Each month from the start's month
  // onwards gets a month-chain place while its MonthSlot does not pass MonthSlot(end). Both loops
  // also stop on a negative number.
  std::set<Place> out;
  Date day = r.start;
  const int last = DayNumber(r.end);
  // NextDay advances day and yields its number, so n follows day.
  for (int n = DayNumber(day); n >= 0 && n <= last; n = NextDay(&day)) out.insert({n, false});
  Date month{r.start.year, r.start.month, 1};
  for (int n = MonthSlot(month); n >= 0 && n <= MonthSlot(r.end);) {
    out.insert({n, true});
    month.month += 1;
    // December rolls over to January of the next year before the next slot is taken.
    if (month.month > 12) month = {month.year + 1, 1, 1};
    n = MonthSlot(month);
  }
  return out;
}

// A slot with no calendar date is named by its number alone.
std::string PlaceName(const Place& place) {
  Date date;
  if (!DateOfDayNumber(place.first, &date)) return "slot " + std::to_string(place.first);
  return Format("the %s chain of %d-%02d-%02d", place.second ? "month" : "day", date.year,
                date.month, date.day);
}

}  // namespace

std::vector<std::string> CheckTasks(DayDirectory& directory, FileSystem& fs,
                                    const std::string& id_pool_path) {
  std::vector<std::string> problems;
  // Without the open day file nothing else can be read, so this is the only problem reported.
  if (directory.file() == nullptr) return {"organiz.fl is not open"};
  ChainList list(kTodoDayKind);
  list.Setup(*directory.file());
  // An ordered map, so the second pass reports activities in increasing offset order.
  std::map<int32_t, Activity> activities;  // by selfOffset
  uint8_t fixed[TaskRecord::kEncodedSize];
  for (int n = 0; n < kDayCount; ++n) {
    DaySlot slot;
    // A slot that does not read back as 1 is skipped without a report.
    if (directory.ReadSlot(n, &slot) != 1) continue;
    for (bool month : {false, true}) {
      const int32_t head = month ? slot.todo_month_head : slot.todo_day_head;
      if (head == kNoRecord) continue;
      const Place place{n, month};
      // Only the fixed part of each copy is read into fixed; the variable part is not requested.
      for (int r = list.ReadFirst(head, fixed, nullptr, 0); r == 1;
           r = list.ReadNext(fixed, nullptr, 0)) {
        const int32_t at = list.Current();
        const TaskRecord record = TaskRecord::DecodeFrom(fixed);
        const std::string where =
            Format("To Do copy at %" PRId32 " in %s", at, PlaceName(place).c_str());
        for (const std::string& p : record.Problems()) problems.push_back(where + ": " + p);
        // Keyed by selfOffset, so every copy of one activity meets in one entry, even a copy whose
        // primary_offset is wrong.
        Activity& activity = activities[record.self_offset];
        if (!activity.places.insert(place).second) {
          problems.push_back(where + ": the activity has two copies in this chain");
        }
        // A primary copy must sit at its own selfOffset; every other copy must point at that same
        // offset through primary_offset.
        if (record.primary()) {
          if (at != record.self_offset) {
            problems.push_back(where + ": a primary copy whose selfOffset is " +
                               std::to_string(record.self_offset));
          }
          // If two primary copies share a selfOffset, the one read later replaces the earlier.
          activity.primary = record;
          activity.primary_seen = true;
        } else if (record.primary_offset != record.self_offset) {
          problems.push_back(Format("%s: it points at %" PRId32 " but its selfOffset is %" PRId32,
                                    where.c_str(), record.primary_offset, record.self_offset));
        }
      }
    }
  }
  int32_t next = 0;
  std::unordered_set<int32_t> released;
  // Without the pool, only the two checks against next and the released ids are skipped; the
  // uniqueness check still runs.
  const bool pool = ReadPool(fs, id_pool_path, &next, &released);
  if (!pool) problems.push_back("unique.fl cannot be read: the To Do ids are not checked");
  std::map<int32_t, int32_t> ids;
  for (const auto& [self, activity] : activities) {
    if (!activity.primary_seen) {
      problems.push_back(Format("To Do copies of %" PRId32 " have no primary copy", self));
      continue;
    }
    const TaskRecord& r = activity.primary;
    // A primary copy with bad fields was reported in the first pass and gives no reliable expected
    // places, so its placement and id are not checked.
    if (!r.Problems().empty()) continue;  // already reported
    for (const Place& p : ExpectedPlaces(r)) {
      if (!activity.places.count(p)) {
        problems.push_back(Format("the To Do activity at %" PRId32 " has no copy in %s", self,
                                  PlaceName(p).c_str()));
      }
    }
    const std::set<Place> expected = ExpectedPlaces(r);
    for (const Place& p : activity.places) {
      if (!expected.count(p)) {
        problems.push_back(Format("the To Do activity at %" PRId32 " has a stray copy in %s", self,
                                  PlaceName(p).c_str()));
      }
    }
    // The first activity to claim an item id keeps it in ids, so the message names that one and
    // the later one.
    auto [it, added] = ids.emplace(r.item_id, self);
    if (!added) {
      problems.push_back(Format("the To Do activities at %" PRId32 " and %" PRId32
                                " share item id %" PRId32,
                                it->second, self, r.item_id));
    }
    // Ids in use must lie in 0..next-1; e.g. with next 7, an id of 7 or -1 is reported.
    if (pool && (r.item_id < 0 || r.item_id >= next)) {
      problems.push_back(Format("item id %" PRId32 " of the To Do activity at %" PRId32
                                " was never handed out",
                                r.item_id, self));
    }
    if (pool && released.count(r.item_id)) {
      problems.push_back(Format("item id %" PRId32 " of the To Do activity at %" PRId32
                                " is waiting among the released ids",
                                r.item_id, self));
    }
  }
  return problems;
}

}  // namespace tarvok
