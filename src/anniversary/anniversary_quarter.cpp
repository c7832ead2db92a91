/*
 * Maps a month to the first month of its quarter and steps between quarters, staying put at
 * January and October instead of wrapping.
 */
#include "anniversary/anniversary_quarter.h"

namespace tarvok {

int QuarterFirstMonth(int month) {
  if (month < 1 || month > 12) return kFirstQuarterMonth;
  // Month 8 gives (7 / 3) * 3 + 1 = 7; months outside 1..12 fall back to January's quarter.
  return ((month - 1) / kMonthsPerQuarter) * kMonthsPerQuarter + 1;
}

int NextQuarter(int first_month) {
  const int q = QuarterFirstMonth(first_month);
  return q + kMonthsPerQuarter <= kLastQuarterMonth ? q + kMonthsPerQuarter : q;
}

int PrevQuarter(int first_month) {
  const int q = QuarterFirstMonth(first_month);
  return q - kMonthsPerQuarter >= kFirstQuarterMonth ? q - kMonthsPerQuarter : q;
}

}  // namespace tarvok
