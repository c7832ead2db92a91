/*
 * Checks the appointments of organiz.fl and returns the problems as text; an empty list means none
 * were found. It walks the appointment chain of each day, checks each record's own fields and its
 * date against the day, and notes the first place each item id and series id appears. It also
 * checks that a series keeps one rule and has at most one occurrence a day. Afterwards it reports
 * series ids that are also item ids and checks all ids against unique.fl.
 */
#include "calendar/appointment_check.h"

#include <cinttypes>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "calendar/appointment_kind.h"
#include "calendar/appointment_record.h"
#include "common/coding.h"
#include "common/format.h"
#include "dates/date_text.h"
#include "daystore/chain_list.h"
#include "daystore/id_pool.h"
#include "daystore/record_kind.h"

namespace tarvok {
namespace {

// The first place an id was met: the record's offset and its day.
struct Seen {
  int32_t offset;
  Date date;
};

// A series as first met: the occurrence, its rule, and the day numbers that hold an occurrence.
struct Series {
  Seen first;
  RecurrenceRule rule;
  std::set<int> days;
};

// unique.fl: the next fresh id and the released ids. False when unreadable.
bool ReadPool(FileSystem& fs, const std::string& path, int32_t* next,
              std::unordered_set<int32_t>* released) {
  // The entries are read as consecutive int32 values of kIdEntrySize bytes. The first is the next
  // fresh id and the rest are released ids; trailing kNoId entries are dropped and trailing
  // partial bytes are ignored. For example, entries 40, 7, 9, kNoId give next 40 and released {7,
  // 9}.
  OpenResult opened = fs.Open(path, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) return false;
  int64_t size = opened.file->Size();
  // A file shorter than one entry has no next id, so it counts as unreadable.
  if (size < static_cast<int64_t>(kIdEntrySize)) return false;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!opened.file->ReadAt(0, bytes.data(), bytes.size())) return false;
  std::vector<int32_t> entries;
  for (size_t at = 0; at + kIdEntrySize <= bytes.size(); at += kIdEntrySize) {
    entries.push_back(DecodeInt32(bytes.data() + at));
  }
  size_t count = entries.size();
  while (count > 1 && entries[count - 1] == kNoId) --count;
  *next = entries[0];
  for (size_t i = 1; i < count; ++i) released->insert(entries[i]);
  return true;
}

}  // namespace

std::vector<std::string> CheckAppointments(DayDirectory& directory, FileSystem& fs,
                                           const std::string& id_pool_path) {
  std::vector<std::string> problems;
  // Without an open file nothing can be walked, so this single problem is reported.
  if (directory.file() == nullptr) {
    problems.push_back("organiz.fl is not open");
    return problems;
  }
  ChainList list(kAppointmentKind);
  list.Setup(*directory.file());
  std::unordered_map<int32_t, Seen> items;
  std::map<int32_t, Series> series;
  uint8_t fixed[AppointmentRecord::kEncodedSize];

  for (int day = 0; day < kDayCount; ++day) {
    DaySlot slot;
    // Skips days whose slot cannot be read or whose appointment chain is empty.
    if (directory.ReadSlot(day, &slot) != 1 || slot.appointment_head == kNoRecord) continue;
    Date date;
    if (!DateOfDayNumber(day, &date)) continue;  // reported by the chain check
    int seen = 0;
    for (int r = list.ReadFirst(slot.appointment_head, fixed, nullptr);
         r == 1 && seen <= kSlotsPerDay; r = list.ReadNext(fixed, nullptr), ++seen) {
      const int32_t offset = list.Current();
      const AppointmentRecord record = AppointmentRecord::DecodeFrom(fixed);
      const std::string where = Format("appointment at %" PRId32 " in the chain of %s", offset,
                                       DottedDateText(date).c_str());
      for (const std::string& p : record.Problems()) problems.push_back(where + ": " + p);
      if (!(record.date == date)) {
        problems.push_back(where + ": it is dated " + DottedDateText(record.date));
      }
      // Negative item ids are not tracked.
      if (record.item_id >= 0) {
        auto [it, added] = items.emplace(record.item_id, Seen{offset, date});
        if (!added) {
          problems.push_back(Format("%s: item id %" PRId32 " is also used at %" PRId32 " (%s)",
                                    where.c_str(), record.item_id, it->second.offset,
                                    DottedDateText(it->second.date).c_str()));
        }
      }
      if (record.series_id != kNoSeries) {
        auto [it, added] =
            series.emplace(record.series_id, Series{Seen{offset, date}, record.rule, {}});
        // The first occurrence of a series keeps its rule, and each later one is compared against
        // it.
        if (!added && !(it->second.rule == record.rule)) {
          problems.push_back(Format("%s: its rule differs from that of series %" PRId32
                                    " at %" PRId32 " (%s)",
                                    where.c_str(), record.series_id, it->second.first.offset,
                                    DottedDateText(it->second.first.date).c_str()));
        }
        // A day number already in the series' set means a second occurrence on that day.
        if (!it->second.days.insert(day).second) {
          problems.push_back(Format("%s: series %" PRId32 " has two occurrences on that day",
                                    where.c_str(), record.series_id));
        }
      }
    }
  }

  for (const auto& [id, s] : series) {
    auto item = items.find(id);
    if (item != items.end()) {
      problems.push_back(Format("series id %" PRId32 " (first at %" PRId32
                                ") is also the item id of the appointment at %" PRId32,
                                id, s.first.offset, item->second.offset));
    }
  }

  int32_t next = 0;
  std::unordered_set<int32_t> released;
  // Without the pool, the ids cannot be compared with it, so the check ends here.
  if (!ReadPool(fs, id_pool_path, &next, &released)) {
    problems.push_back("unique.fl cannot be read: the appointments' ids are not checked");
    return problems;
  }
  auto check_id = [&](const char* what, int32_t id, int32_t offset) {
    // An id at or above the next fresh id was never handed out, and an id in the released set must
    // not be in use.
    if (id >= next) {
      problems.push_back(Format("%s %" PRId32 " of the appointment at %" PRId32
                                " was never handed out (next fresh id %" PRId32 ")",
                                what, id, offset, next));
    }
    if (released.count(id)) {
      problems.push_back(Format("%s %" PRId32 " of the appointment at %" PRId32
                                " is waiting among the released ids",
                                what, id, offset));
    }
  };
  // Copying into a std::map reports the item ids in ascending order rather than in the
  // unordered_map's order.
  std::map<int32_t, Seen> sorted_items(items.begin(), items.end());
  for (const auto& [id, s] : sorted_items) check_id("item id", id, s.offset);
  for (const auto& [id, s] : series) check_id("series id", id, s.first.offset);
  return problems;
}

}  // namespace tarvok
