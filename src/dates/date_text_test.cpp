/*
 * Checks that each date-text function puts the day before the month for kDayFirst and the month
 * before the day for kMonthFirst. Each case holds both expected texts and both results, so one
 * loop compares every text family in both orders. OrderDayMonth is then checked on a pair of
 * integers.
 */
#include "dates/date_text.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

constexpr DateOrder kDayFirst = DateOrder::kDayFirst;
constexpr DateOrder kMonthFirst = DateOrder::kMonthFirst;

TEST(DateTextTest, EveryFamilyInBothOrders) {
  const Date march5{1997, 3, 5};
  const Date april12{1997, 4, 12};
  // The got_ fields are filled while the array is built, so every function has run before the loop
  // compares anything.
  struct Case {
    std::string day_first, month_first, got_day_first, got_month_first;
  } cases[] = {
      {"5/3/1997", "3/5/1997", ShortDateText(kDayFirst, march5),
       ShortDateText(kMonthFirst, march5)},
      {"05/03/1997\t", "03/05/1997\t", PaddedDateText(kDayFirst, march5),
       PaddedDateText(kMonthFirst, march5)},
      {"12/04/1997\t", "04/12/1997\t", PaddedDateText(kDayFirst, april12),
       PaddedDateText(kMonthFirst, april12)},
      {"05/10\t", "10/05\t", PaddedDayMonthText(kDayFirst, 5, 10),
       PaddedDayMonthText(kMonthFirst, 5, 10)},
      {"5/3", "3/5", DayMonthText(kDayFirst, 5, 3), DayMonthText(kMonthFirst, 5, 3)},
      {"5 March", "March 5", DayMonthNameText(kDayFirst, 5, 3),
       DayMonthNameText(kMonthFirst, 5, 3)},
      {"5 March - Ann", "March 5 - Ann", DayMonthNameNoteText(kDayFirst, 5, 3, "Ann"),
       DayMonthNameNoteText(kMonthFirst, 5, 3, "Ann")},
      {"5 March 1997 Wednesday", "Wednesday, March 5, 1997", LongDateText(kDayFirst, march5),
       LongDateText(kMonthFirst, march5)},
      {"5/March/1997\n12/April/1997", "March/5/1997\nApril/12/1997",
       TwoDatesText(kDayFirst, march5, april12), TwoDatesText(kMonthFirst, march5, april12)},
      {"      5/3/1997 Dentist    ", "      3/5/1997 Dentist    ",
       ListLineText(kDayFirst, march5, "Dentist"), ListLineText(kMonthFirst, march5, "Dentist")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got_day_first, c.day_first);
    EXPECT_EQ(c.got_month_first, c.month_first);
  }
  // With first 5 and second 3, kDayFirst leaves first at 5, and kMonthFirst swaps the pair to 3
  // and 5.
  int first = 5, second = 3;
  OrderDayMonth(kDayFirst, &first, &second);
  EXPECT_EQ(first, 5);
  OrderDayMonth(kMonthFirst, &first, &second);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 5);
}

}  // namespace
}  // namespace tarvok
