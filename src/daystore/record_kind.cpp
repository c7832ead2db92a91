/*
 * Maps each kind's slot set to the DayNumbers of the day directory whose field may head one of its
 * chains, with the fixed anchor days computed from DayNumber. The note folder and link project
 * functions return -1 for an argument outside their range. SlotsOf lists every slot of the chosen
 * set in calendar order.
 */
#include "daystore/record_kind.h"

#include "dates/date.h"

namespace tarvok {
namespace {

constexpr int kAnniversaryYear = 1996;  // a leap year: every day of a year has a slot

}  // namespace

// There is no range check here: the month goes to DayNumber as it is.
int AnniversaryAnchorSlot(int month) { return DayNumber(kAnniversaryYear, month, 1); }

int NoteFolderAnchorSlot(int folder) {
  if (folder < 0 || folder >= kNoteFolderCount) return -1;
  // Folder f takes day f+1 of January 1997, so folders 0..9 take 1997-1-1 to 1997-1-10.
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
      // Every DayNumber from 0 to kDayCount-1, in order.
      for (int n = 0; n < kDayCount; ++n) slots.push_back(n);
      break;
    case SlotSet::kFirstOfMonth:
      // Twelve slots a year from kYearBase through kLastYear, so slot 12 is 1 January of the
      // second year.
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
