/*
 * Checks the header line, data lines with all fields and with a chosen few, and the length limit.
 * Every appointment is built by Record on one fixed date.
 */
#include "calendar/calendar_export.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

// The end is always one hour after the start. The alarm and lead are passed through unchanged, so
// a test can pick a value that gives empty alarm fields.
AppointmentRecord Record(int hour24, int minute, int alarm, int lead) {
  AppointmentRecord record;
  record.start = From24Hour(hour24, minute);
  record.end = From24Hour(hour24 + 1, minute);
  record.date = {1997, 3, 5};
  record.alarm_sound = alarm;
  record.alarm_lead = lead;
  return record;
}

TEST(CalendarExportTest, DayWithTwoAppointmentsGivesNamesAndTwoLines) {
  const std::vector<std::string> all = CalendarFieldNames();
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(CalendarHeaderLine(all, ',', '"'),
            "\"Date\",\"Start Time\",\"End Time\",\"Alarm Info\",\"Alarm Leadtime\","
            "\"Description\"\r\n");
  NationalSettings national;  // day first, 24 hours
  std::string line;
  ASSERT_TRUE(CalendarDataLine(Record(9, 5, 3, 10), "Dentist", all, ',', '"', national, &line));
  EXPECT_EQ(line, "\"5/3/1997\",\"09:05\",\"10:05\",\"3\",\"10\",\"Dentist\"\r\n");
  // The quotes inside the text are written unescaped, and only the CR of the CR LF becomes a
  // blank.
  ASSERT_TRUE(CalendarDataLine(Record(13, 0, -1, 0), "a \"quoted\"\r\nline", all, ',', '"',
                               national, &line));
  EXPECT_EQ(line, "\"5/3/1997\",\"13:00\",\"14:00\",\"\",\"\",\"a \"quoted\" \nline\"\r\n");
}

TEST(CalendarExportTest, ChosenFieldsKeepTheirOrderAndConventions) {
  NationalSettings national{DateOrder::kMonthFirst, ClockStyle::k12Hour};
  std::string line;
  // The chosen fields are listed out of order, yet they come out as date, start time, description.
  ASSERT_TRUE(CalendarDataLine(Record(12, 5, 0, 0), "x", {"Description", "Date", "Start Time"},
                               '\t', kNoQuote, national, &line));
  EXPECT_EQ(line, "3/5/1997\t12:05pm\tx\r\n");
  ASSERT_TRUE(CalendarDataLine(Record(12, 5, 0, 0), "x", {}, ',', '"', national, &line));
  EXPECT_EQ(line, "");
  // A description of kMaxDataLine bytes plus its two quotes and the CR LF goes past the limit.
  EXPECT_FALSE(CalendarDataLine(Record(12, 5, 0, 0), std::string(kMaxDataLine, 'x'),
                                {"Description"}, ',', '"', national, &line));
}

}  // namespace
}  // namespace tarvok
