// The quarters the Anniversary view steps through. They are counted inside
// the one year the anniversaries are filed under, so January's quarter and
// October's are the ends: a step past them stays where it is.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_QUARTER_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_QUARTER_H_

namespace tarvok {

inline constexpr int kMonthsPerQuarter = 3;
inline constexpr int kFirstQuarterMonth = 1;
inline constexpr int kLastQuarterMonth = 10;

// The first month of the quarter of `month` (1..12): 1, 4, 7 or 10.
int QuarterFirstMonth(int month);
// The first month of the next or previous quarter; `first_month` itself at
// the ends.
int NextQuarter(int first_month);
int PrevQuarter(int first_month);

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_QUARTER_H_
