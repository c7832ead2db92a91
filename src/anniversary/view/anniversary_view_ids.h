// The numbered controls and commands of the Anniversary view.
#ifndef TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_VIEW_IDS_H_
#define TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_VIEW_IDS_H_

namespace tarvok {

// Controls; each is also the command it sends.
inline constexpr int kAnniversaryMonthList1 = 1;  // the quarter's first month
inline constexpr int kAnniversaryMonthList2 = 2;
inline constexpr int kAnniversaryMonthList3 = 3;
inline constexpr int kAnniversaryText = 4;
inline constexpr int kAnniversaryOk = 5;
inline constexpr int kAnniversaryReset = 6;
inline constexpr int kAnniversaryDelete = 7;
inline constexpr int kAnniversaryDate = 8;
inline constexpr int kAnniversarySuggestions = 9;
// The category buttons are numbered by their categories, 1001..1007.

// The date label and the year in the corner carry no number of their own.
inline constexpr char kAnniversaryDateLabelName[] = "date_label";
inline constexpr char kAnniversaryYearLabelName[] = "year_label";

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_VIEW_IDS_H_
