// tarvok-cli calendar, end to end: the verbs run as the program over a
// temporary installation with one user.
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/file.h"
#include "testing/temp_dir.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

// Each test gets a fresh installation holding one registered user, Ann, who has her own data
// directory, so no test sees another's appointments.
class CalendarVerbsTest : public CliTest {
 protected:
  // The setup uses EXPECT rather than ASSERT because gtest's fatal assertions cannot be used in a
  // constructor; a failed step still marks the test as failed.
  CalendarVerbsTest() {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Ann")));
  }

  // Runs `tarvok-cli --root ROOT --user Ann --today 1996-06-03 calendar ARGS`.
  CliRun Calendar(const std::vector<std::string>& args, bool yes = false) {
    // The fixed --today date keeps every run independent of the clock. Per the week test below,
    // 1996-06-03 is a Monday.
    std::vector<std::string> all = {"--user", "Ann", "--today", "1996-06-03"};
    // --yes is a global option, so it must come before the verb word "calendar". Without it, every
    // question the program asks is answered No.
    if (yes) all.push_back("--yes");
    all.push_back("calendar");
    all.insert(all.end(), args.begin(), args.end());
    return Cli(all);
  }

  // Defaults to the whole of June 1996. A non-zero exit is reported with the program's stderr, and
  // only stdout is returned.
  std::string List(const std::string& from = "1996-06-01", const std::string& to = "1996-06-30") {
    CliRun r = Calendar({"list", "--from", from, "--to", to});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
  }
};

TEST_F(CalendarVerbsTest, AddListAndAClash) {
  CliRun added = Calendar({"add", "--date", "1996-06-04", "--start", "09:00", "--end", "10:30",
                           "--text", "Dentist", "--alarm", "3", "--lead", "15"});
  ASSERT_EQ(added.exit_code, 0) << added.err;
  Calendar({"add", "--date", "1996-06-04", "--start", "08:00", "--text", "Call \"Bo\""});
  // The lines come sorted by start time although 08:00 was added second. The format is
  // day/month/year without padding, every field quoted, and CRLF endings. A missing --end repeats
  // the start time, and missing alarm and lead are empty fields. The quotes inside the text are
  // written as they are, not doubled.
  EXPECT_EQ(List(),
            "\"4/6/1996\",\"08:00\",\"08:00\",\"\",\"\",\"Call \"Bo\"\"\r\n"
            "\"4/6/1996\",\"09:00\",\"10:30\",\"3\",\"15\",\"Dentist\"\r\n");

  // 9:04 lies in the slot of 9:00: refused with the day's free times.
  CliRun clash = Calendar({"add", "--date", "1996-06-04", "--start", "09:04", "--text", "x"});
  EXPECT_EQ(clash.exit_code, 1);
  EXPECT_NE(clash.err.find("Conflicting Appointment"), std::string::npos);
  // The refusal lists the day's free times; the expected text starts at 07:00 and steps by five
  // minutes.
  EXPECT_NE(clash.err.find("Free Time: 07:00 07:05"), std::string::npos);
  // The taken 09:00 slot must not appear among the free times.
  EXPECT_EQ(clash.err.find(" 09:00"), std::string::npos);
  CliRun moved = Calendar({"add", "--date", "1996-06-04", "--start", "09:04", "--text", "x",
                           "--on-clash", "first-free"});
  EXPECT_EQ(moved.exit_code, 0) << moved.err;
  // first-free does not pick the next slot after 09:04; it stores at the earliest free slot of the
  // day, which is 07:00.
  EXPECT_EQ(moved.out, "Stored at 07:00.\n");

  // Narrows the day's hours to 9 to 10, which limits what `free` lists next.
  ASSERT_EQ(Calendar({"hours", "--from", "9", "--to", "10"}).exit_code, 0);
  CliRun free = Calendar({"free", "--date", "1996-06-04"});
  // 09:00 is taken by the Dentist, so the free slots start at 09:05, even though that appointment
  // runs to 10:30.
  EXPECT_EQ(free.out.substr(0, 12), "09:05\n09:10\n");
  // Every line is "HH:MM\n", 6 bytes long. 11 lines means 09:05 to 09:55, so 10:00 is not listed.
  EXPECT_EQ(free.out.size(), 11u * 6);
}

// Exercises the repeating options and the scopes past and future for change and delete.
TEST_F(CalendarVerbsTest, SeriesChangeAndDeleteByScope) {
  CliRun added =
      Calendar({"add", "--date", "1996-06-03", "--start", "08:00", "--text", "Walk", "--repeat",
                "weekly", "--weekdays", "mon,wed,sat", "--no-weekends", "--until", "1996-06-14"});
  ASSERT_EQ(added.exit_code, 0) << added.err;
  // 8 June is a Saturday, and --no-weekends removes it although sat is among the weekdays. 15 June
  // falls after --until.
  EXPECT_EQ(added.out, "Stored 4 occurrences.\n");  // 3, 5, 10 and 12 June

  // With scope future, the change covers the named 5 June occurrence and every later one; 3 June
  // keeps "Walk" at 08:00.
  CliRun changed = Calendar({"change", "--date", "1996-06-05", "--start", "08:00", "--new-start",
                             "07:30", "--text", "Run", "--scope", "future"});
  ASSERT_EQ(changed.exit_code, 0) << changed.err;
  EXPECT_EQ(List(),
            "\"3/6/1996\",\"08:00\",\"08:00\",\"\",\"\",\"Walk\"\r\n"
            "\"5/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n"
            "\"10/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n"
            "\"12/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n");

  // The occurrence is now found by its new start time, 07:30.
  CliRun deleted =
      Calendar({"delete", "--date", "1996-06-10", "--start", "07:30", "--scope", "past"});
  ASSERT_EQ(deleted.exit_code, 0) << deleted.err;
  // Scope past removed 3 and 5 June, both before 10 June, but not the named 10 June occurrence
  // itself, as the list below shows.
  EXPECT_EQ(deleted.out, "Deleted 2 appointments.\n");
  EXPECT_EQ(List(),
            "\"10/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n"
            "\"12/6/1996\",\"07:30\",\"07:30\",\"\",\"\",\"Run\"\r\n");

  // A single appointment is deleted only when the question is answered Yes.
  Calendar({"add", "--date", "1996-06-20", "--start", "12:00", "--text", "Lunch"});
  // Without --yes the question is answered No, the run exits 1 and nothing is deleted.
  EXPECT_EQ(Calendar({"delete", "--date", "1996-06-20", "--start", "12:00"}).exit_code, 1);
  EXPECT_EQ(Calendar({"delete", "--date", "1996-06-20", "--start", "12:00"}, true).exit_code, 0);
  // An empty list for that day proves the second run deleted it.
  EXPECT_EQ(List("1996-06-20", "1996-06-20"), "");
}

TEST_F(CalendarVerbsTest, BadInputIsRefusedAndStoresNothing) {
  // Each case breaks one rule: an hour or a time that cannot be read, a date out of range or
  // nonexistent, empty text, an end before its start, an alarm value, a repeat range, missing
  // weekdays, an interval, an unknown colour, and a change without anything new.
  const std::vector<std::vector<std::string>> cases = {
      {"add", "--date", "1996-06-04", "--start", "24:00", "--text", "x"},
      {"add", "--date", "1996-06-04", "--start", "9:7x", "--text", "x"},
      {"add", "--date", "1993-12-31", "--start", "09:00", "--text", "x"},
      {"add", "--date", "1996-02-30", "--start", "09:00", "--text", "x"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", ""},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--end", "08:00", "--text", "x"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--alarm", "2"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--repeat", "daily",
       "--until", "1996-06-04"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--repeat", "weekly",
       "--until", "1996-06-30"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--repeat", "yearly",
       "--every", "11", "--until", "2000-06-30"},
      {"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x", "--color", "red"},
      {"change", "--date", "1996-06-04", "--start", "09:00", "--text", "y"},
  };
  for (const auto& args : cases) {
    CliRun r = Calendar(args);
    // args[4] is the --start value, which tags which case failed.
    EXPECT_EQ(r.exit_code, 1) << args[4];
    EXPECT_FALSE(r.err.empty()) << args[4];
  }
  // No case may have stored anything anywhere in the years searched.
  EXPECT_EQ(List("1994-01-01", "2000-12-31"), "");
  // The weekly case without --weekdays is run again to check its exact message.
  CliRun weekly = Calendar({"add", "--date", "1996-06-04", "--start", "09:00", "--text", "x",
                            "--repeat", "weekly", "--until", "1996-06-30"});
  EXPECT_NE(weekly.err.find("Please select at least one of the week days."), std::string::npos);
}

TEST_F(CalendarVerbsTest, AlarmsAreShownOnceFromTheLastRunOnAndTheMomentIsRecorded) {
  // Two appointments with the same alarm and lead, and with text holding a newline.
  for (const char* start : {"09:00", "10:00"}) {
    ASSERT_EQ(Calendar({"add", "--date", "1996-06-04", "--start", start, "--text",
                        std::string("Meet\nat ") + start, "--alarm", "4", "--lead", "15"})
                  .exit_code,
              0);
  }
  // No moment recorded yet: the check covers today only.
  CliRun first = Calendar({"alarms", "--now", "1996-06-04T08:45"});
  ASSERT_EQ(first.exit_code, 0) << first.err;
  // Only 09:00 is due: its alarm fires 15 minutes before, at 08:45, while 10:00 is not due yet.
  // The newline in the text is printed as a space.
  EXPECT_EQ(first.out, "- 4/6/1996 - [ 09:00 ]\tMeet at 09:00\n");
  UserRegistry registry(root_.path());
  // The recorded moment uses day-month-year with dashes, and an hour without a leading zero.
  EXPECT_EQ(registry.LastDate("Ann"), "4-6-1996");
  EXPECT_EQ(registry.LastTime("Ann"), "8:45");

  // The next run begins at the recorded day: yesterday's 10:00 is still due.
  CliRun next = Calendar({"alarms", "--now", "1996-06-05T07:00"});
  ASSERT_EQ(next.exit_code, 0) << next.err;
  EXPECT_EQ(next.out, "- 4/6/1996 - [ 10:00 ]\tMeet at 10:00\n");
  // One minute later nothing is printed, so each alarm is shown only once.
  EXPECT_EQ(Calendar({"alarms", "--now", "1996-06-05T07:01"}).out, "");
  // Shown alarms are cleared from the stored appointments, so no line keeps the "4","15" fields.
  EXPECT_EQ(List().find("\"4\",\"15\""), std::string::npos);  // both alarms cleared

  // A space in place of the T is refused with exit 1.
  CliRun wrong = Calendar({"alarms", "--now", "1996-06-05 07:00"});
  EXPECT_EQ(wrong.exit_code, 1);
  EXPECT_NE(wrong.err.find("--now takes a moment"), std::string::npos);
}

TEST_F(CalendarVerbsTest, WeekAndMonthPagesPrintEachDayWithItsLines) {
  // The later appointment is added first, to check that each day's lines are sorted.
  ASSERT_EQ(Calendar({"add", "--date", "1996-06-09", "--start", "18:00", "--text", "Concert"})
                .exit_code,
            0);
  ASSERT_EQ(Calendar({"add", "--date", "1996-06-09", "--start", "08:30", "--text", "Run"})
                .exit_code,
            0);
  // A Sunday's week runs from the Monday before it. Days without appointments print only their
  // name and number.
  CliRun week = Calendar({"week", "--date", "1996-06-09"});  // a Sunday
  ASSERT_EQ(week.exit_code, 0) << week.err;
  EXPECT_EQ(week.out,
            "3 June - 9 June 1996\nMonday 3\nTuesday 4\nWednesday 5\nThursday 6\nFriday 7\n"
            "Saturday 8\nSunday 9\n  08:30 Run\n  18:00 Concert\n");
  CliRun month = Calendar({"month", "--date", "1996-06-20"});
  ASSERT_EQ(month.exit_code, 0) << month.err;
  // The month page starts with its title and then day 1, whatever day --date names.
  EXPECT_EQ(month.out.substr(0, 12), "June 1996\n1\n");
  EXPECT_NE(month.out.find("\n9\n  08:30 Run\n  18:00 Concert\n10\n"), std::string::npos);
  // The last day, 30, has no appointments, so the page ends with its bare number.
  EXPECT_EQ(month.out.substr(month.out.size() - 4), "\n30\n");
}

}  // namespace
}  // namespace tarvok
