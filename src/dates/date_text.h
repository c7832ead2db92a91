// The texts of dates in the user's national order.
//
// Every date text exists in two orders: with DateOrder::kDayFirst the day comes
// first, with DateOrder::kMonthFirst the day and the month (or month name)
// swap places. "Padded" means a number below 10 gets a leading "0". Month and
// weekday names come from the string table.
#ifndef TARVOK_DATES_DATE_TEXT_H_
#define TARVOK_DATES_DATE_TEXT_H_

#include <string>
#include <string_view>

#include "dates/date.h"
#include "platform/national_settings.h"

namespace tarvok {

// "5/3/1997" (day first) or "3/5/1997" (month first).
[[nodiscard]] std::string ShortDateText(DateOrder order, const Date& date);

// "05/03/1997\t": day and month padded, a tab at the end.
[[nodiscard]] std::string PaddedDateText(DateOrder order, const Date& date);

// "05/03\t": padded day and month, a tab at the end.
[[nodiscard]] std::string PaddedDayMonthText(DateOrder order, int day, int month);

// "5/3".
[[nodiscard]] std::string DayMonthText(DateOrder order, int day, int month);

// "5 March" or "March 5".
[[nodiscard]] std::string DayMonthNameText(DateOrder order, int day, int month);

// "5 March - text" or "March 5 - text".
[[nodiscard]] std::string DayMonthNameNoteText(DateOrder order, int day, int month,
                                               std::string_view text);

// "5 March 1997 Wednesday" or "Wednesday, March 5, 1997".
[[nodiscard]] std::string LongDateText(DateOrder order, const Date& date);

// "5/March/1997\n9/April/1997" or "March/5/1997\nApril/9/1997".
[[nodiscard]] std::string TwoDatesText(DateOrder order, const Date& first, const Date& second);

// "      5/3/1997 text    ": six blanks, the date, a blank, the text, four
// blanks.
[[nodiscard]] std::string ListLineText(DateOrder order, const Date& date, std::string_view text);

// "5.3.1997" whatever the national order: the form of check's reports and of
// the program's own messages about stored records.
[[nodiscard]] std::string DottedDateText(const Date& date);

// For texts in the caller's own format: the first two numbers are used as
// given (day first) or swapped (month first).
void OrderDayMonth(DateOrder order, int* first, int* second);

}  // namespace tarvok

#endif  // TARVOK_DATES_DATE_TEXT_H_
