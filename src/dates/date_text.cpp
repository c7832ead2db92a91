/*
 * Formats dates, day-and-month pairs and list lines, swapping the day and the month (or month
 * name) when the national order puts the month first. Number forms go through OrderDayMonth; the
 * forms with names pick between two Format patterns themselves, and the names come from MonthName
 * and Weekday in date.cpp.
 */
#include "dates/date_text.h"

#include <string>
#include <utility>

#include "common/format.h"

namespace tarvok {
namespace {

// Any order other than kMonthFirst is treated as day first.
bool MonthFirst(DateOrder order) { return order == DateOrder::kMonthFirst; }

}  // namespace

std::string DottedDateText(const Date& date) {
  return Format("%d.%d.%d", date.day, date.month, date.year);
}

void OrderDayMonth(DateOrder order, int* first, int* second) {
  // E.g. day 5 and month 3 become first 3 and second 5, giving "3/5".
  if (MonthFirst(order)) std::swap(*first, *second);
}

std::string ShortDateText(DateOrder order, const Date& date) {
  int a = date.day, b = date.month;
  OrderDayMonth(order, &a, &b);
  return Format("%d/%d/%d", a, b, date.year);
}

std::string PaddedDateText(DateOrder order, const Date& date) {
  int a = date.day, b = date.month;
  OrderDayMonth(order, &a, &b);
  // %02d pads only the day and month; the year is printed as it is.
  return Format("%02d/%02d/%d\t", a, b, date.year);
}

std::string PaddedDayMonthText(DateOrder order, int day, int month) {
  OrderDayMonth(order, &day, &month);
  return Format("%02d/%02d\t", day, month);
}

std::string DayMonthText(DateOrder order, int day, int month) {
  OrderDayMonth(order, &day, &month);
  return Format("%d/%d", day, month);
}

std::string DayMonthNameText(DateOrder order, int day, int month) {
  // An invalid month gives an empty name, so the text keeps only the day.
  std::string name = MonthName(month);
  if (MonthFirst(order)) return Format("%s %d", name.c_str(), day);
  return Format("%d %s", day, name.c_str());
}

std::string DayMonthNameNoteText(DateOrder order, int day, int month, std::string_view text) {
  std::string name = MonthName(month);
  // Copied so that c_str gives a terminated string for %s; a string_view need not end in a
  // terminator.
  std::string note(text);
  if (MonthFirst(order)) return Format("%s %d - %s", name.c_str(), day, note.c_str());
  return Format("%d %s - %s", day, name.c_str(), note.c_str());
}

std::string LongDateText(DateOrder order, const Date& date) {
  std::string month = MonthName(date.month);
  // Stays empty for an invalid date, since Weekday writes the name only for a valid one.
  std::string weekday;
  if (Weekday(date.year, date.month, date.day, &weekday) < 0) weekday.clear();
  if (MonthFirst(order)) {
    return Format("%s, %s %d, %d", weekday.c_str(), month.c_str(), date.day, date.year);
  }
  return Format("%d %s %d %s", date.day, month.c_str(), date.year, weekday.c_str());
}

std::string TwoDatesText(DateOrder order, const Date& first, const Date& second) {
  std::string name1 = MonthName(first.month);
  std::string name2 = MonthName(second.month);
  // Each date goes on its own line, separated by "\n".
  if (MonthFirst(order)) {
    return Format("%s/%d/%d\n%s/%d/%d", name1.c_str(), first.day, first.year, name2.c_str(),
                  second.day, second.year);
  }
  return Format("%d/%s/%d\n%d/%s/%d", first.day, name1.c_str(), first.year, second.day,
                name2.c_str(), second.year);
}

std::string ListLineText(DateOrder order, const Date& date, std::string_view text) {
  int a = date.day, b = date.month;
  OrderDayMonth(order, &a, &b);
  std::string line(text);
  // The fixed blanks around the date and text are part of the list line's layout.
  return Format("      %d/%d/%d %s    ", a, b, date.year, line.c_str());
}

}  // namespace tarvok
