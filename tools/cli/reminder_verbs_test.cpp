// tarvok-cli reminder, end to end over a temporary installation.
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/file.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

// One registered user, Ann, with her directory, as the reminder needs a logged-in workspace.
class ReminderVerbsTest : public CliTest {
 protected:
  ReminderVerbsTest() {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Ann")));
  }

  // The args are taken by value so the global options can be put in front without touching the
  // caller's list.
  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--user", "Ann", "--today", "1996-06-03"});
    return Cli(args);
  }
};

TEST_F(ReminderVerbsTest, TheDayOfEveryModuleInItsPanel) {
  // One entry for each module on or around 4 June. The anniversary on 5 June must not show up on
  // that day.
  const std::vector<std::vector<std::string>> adds = {
      {"calendar", "add", "--date", "1996-06-04", "--start", "09:00", "--end", "10:30", "--text",
       "Dentist"},
      {"todo", "add", "--start", "1996-06-03", "--end", "1996-06-07", "--text", "Report"},
      {"planner", "add", "--start", "1996-06-01", "--end", "1996-06-10", "--colour", "3", "--text",
       "Move"},
      {"anniversary", "add", "--day", "4", "--month", "6", "--text", "Bo's birthday"},
      {"anniversary", "add", "--day", "5", "--month", "6", "--text", "Not this day"},
  };
  for (const auto& add : adds) {
    CliRun r = Run(add);
    ASSERT_EQ(r.exit_code, 0) << add[0] << ": " << r.err;
  }
  CliRun day = Run({"reminder", "--date", "1996-06-04"});
  ASSERT_EQ(day.exit_code, 0) << day.err;
  // The heading names the date, since it is not today. The appointment's time and text are
  // separate lines, the To Do's range line carries its own extra indent, and the planner project
  // is listed by the day it covers.
  EXPECT_EQ(day.out,
            "Reminder for 4 June\n"
            "Calendar\n  09:00-10:30\n  Dentist\n"
            "To Do\n  Report\n        3/6/96 to 7/6/96\n"
            "Planner\n  1/6/1996-10/6/1996  Move\n"
            "Anniversary\n  Bo's birthday\n");

  // 3 June is the --today day, so the heading reads "ToDay". --date-order md prints month before
  // day, and panels with nothing show their empty text.
  CliRun empty = Run({"reminder", "--date", "1996-06-03", "--date-order", "md"});
  ASSERT_EQ(empty.exit_code, 0) << empty.err;
  EXPECT_EQ(empty.out,
            "Reminder for ToDay\n"
            "Calendar\n  No appointments for this day\n"
            "To Do\n  Report\n        6/3/96 to 6/7/96\n"
            "Planner\n  6/1/1996-6/10/1996  Move\n"
            "Anniversary\n  No Anniversary for this day\n");
}

}  // namespace
}  // namespace tarvok
