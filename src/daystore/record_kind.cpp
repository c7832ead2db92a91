#include "daystore/record_kind.h"

#include "common/coding.h"
#include "dates/date.h"
#include "dates/time_slot.h"

namespace tarvok {
namespace {

constexpr size_t kNoteTitleSize = 21;
constexpr int kAnniversaryYear = 1996;  // a leap year: every day of a year has a slot

// kSortsBefore when the new value is smaller, else kSortsAfter (a tie too).
template <typename T>
int Ascending(T existing, T added) {
  return added < existing ? kSortsBefore : kSortsAfter;
}

uint8_t FoldCase(uint8_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c + 32) : c; }

}  // namespace

int CompareAppointment(const uint8_t* existing_key, const uint8_t* fixed) {
  int existing = TimeSlot(existing_key[0], existing_key[1], existing_key[2]);
  int added = TimeSlot(fixed[0], fixed[1], fixed[2]);
  if (existing == added) return kSameItem;
  return Ascending(existing, added);
}

int CompareTodo(const uint8_t* existing_key, const uint8_t* fixed) {
  if (DecodeFixed32(existing_key) == DecodeFixed32(fixed)) return kSameItem;
  if (existing_key[4] != fixed[4]) return Ascending(existing_key[4], fixed[4]);
  auto start = [](const uint8_t* p) {
    return DayNumber(DecodeInt32(p + 5), DecodeInt32(p + 9), DecodeInt32(p + 13));
  };
  return Ascending(start(existing_key), start(fixed));
}

int ComparePlanner(const uint8_t* existing_key, const uint8_t* fixed) {
  uint32_t existing = DecodeFixed32(existing_key);
  uint32_t added = DecodeFixed32(fixed);
  if (existing == added) return kSameItem;
  return added > existing ? kSortsBefore : kSortsAfter;
}

int CompareAnniversary(const uint8_t* existing_key, const uint8_t* fixed) {
  if (DecodeFixed32(existing_key) == DecodeFixed32(fixed)) return kSameItem;
  auto day = [](const uint8_t* p) {
    return DayNumber(kAnniversaryYear, DecodeInt32(p + 4), DecodeInt32(p + 8));
  };
  return Ascending(day(existing_key), day(fixed));
}

int CompareNoteText(const uint8_t* existing_key, const uint8_t* fixed) {
  for (size_t i = 0; i < kNoteTitleSize; ++i) {
    uint8_t a = FoldCase(existing_key[i]);
    uint8_t b = FoldCase(fixed[i]);
    if (a != b) return Ascending(a, b);
    if (a == 0) break;
  }
  return kSameItem;
}

int CompareLinkProject(const uint8_t* existing_key, const uint8_t* fixed) {
  int32_t existing = DecodeInt32(existing_key);
  int32_t added = DecodeInt32(fixed);
  if (existing == added) return kSameItem;
  return Ascending(existing, added);
}

int AnniversaryAnchorSlot(int month) { return DayNumber(kAnniversaryYear, month, 1); }

int NoteFolderAnchorSlot(int folder) {
  if (folder < 0 || folder >= kNoteFolderCount) return -1;
  return DayNumber(1997, 1, folder + 1);
}

int LinkProjectAnchorSlot() { return DayNumber(1999, 1, 1); }

int LinkProjectMarkerSlot(int project) {
  if (project < 0 || project >= kLinkProjectCount) return -1;
  // 1999-1-2 plus up to 99 days stays inside 1999, where DayNumbers run on.
  return DayNumber(1999, 1, 2) + project;
}

std::vector<int> SlotsOf(const RecordKind& kind) {
  std::vector<int> slots;
  switch (kind.slot_set) {
    case SlotSet::kEveryDay:
      for (int n = 0; n < kDayCount; ++n) slots.push_back(n);
      break;
    case SlotSet::kFirstOfMonth:
      for (int year = kYearBase; year <= kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) slots.push_back(DayNumber(year, month, 1));
      }
      break;
    case SlotSet::kAnniversaryAnchors:
      for (int month = 1; month <= 12; ++month) slots.push_back(AnniversaryAnchorSlot(month));
      break;
    case SlotSet::kNoteFolderAnchors:
      for (int folder = 0; folder < kNoteFolderCount; ++folder) {
        slots.push_back(NoteFolderAnchorSlot(folder));
      }
      break;
    case SlotSet::kLinkProjectAnchor:
      slots.push_back(LinkProjectAnchorSlot());
      break;
  }
  return slots;
}

}  // namespace tarvok
