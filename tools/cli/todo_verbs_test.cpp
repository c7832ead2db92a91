// tarvok-cli todo, end to end: the verbs run as the program over a temporary
// installation with one user.
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/file.h"
#include "testing/temp_dir.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

class TodoVerbsTest : public CliTest {
 protected:
  TodoVerbsTest() {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Ann")));
  }

  CliRun Todo(const std::vector<std::string>& args, bool yes = false) {
    std::vector<std::string> all = {"--user", "Ann", "--today", "1997-01-30"};
    if (yes) all.push_back("--yes");
    all.push_back("todo");
    all.insert(all.end(), args.begin(), args.end());
    return Cli(all);
  }

  std::string List(const std::string& which, const std::string& when) {
    CliRun r = Todo({"list", which, when});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
  }
};

// Each row reads start, end, finish date (empty while open), priority, text, with d/m/yyyy dates
// and CRLF line ends; a task added without --priority shows priority 1.
TEST_F(TodoVerbsTest, AddListFinishReturnDelete) {
  ASSERT_EQ(Todo({"add", "--start", "1997-01-30", "--end", "1997-02-02", "--priority", "3",
                  "--text", "Stocktaking"})
                .exit_code,
            0);
  ASSERT_EQ(
      Todo({"add", "--start", "1997-02-01", "--end", "1997-02-01", "--text", "Call"}).exit_code, 0);
  // The January month lists only Stocktaking, which runs from 30/1 to 2/2; Call, on 1/2 alone,
  // does not reach January.
  EXPECT_EQ(List("--month", "1997-01"),
            "\"30/1/1997\",\"2/2/1997\",\"\",\"3\",\"Stocktaking\"\r\n");
  // On 1 February both tasks overlap the day, and Call (priority 1) is listed before Stocktaking
  // (priority 3) even though it starts later.
  EXPECT_EQ(List("--day", "1997-02-01"),
            "\"1/2/1997\",\"1/2/1997\",\"\",\"1\",\"Call\"\r\n"
            "\"30/1/1997\",\"2/2/1997\",\"\",\"3\",\"Stocktaking\"\r\n");

  // Finishing asks: without --yes nothing happens.
  EXPECT_EQ(Todo({"finish", "--day", "1997-02-01", "--index", "2"}).exit_code, 1);
  // Index 2 counts rows of the 1 February listing above, so it names Stocktaking.
  ASSERT_EQ(Todo({"finish", "--day", "1997-02-01", "--index", "2"}, true).exit_code, 0);
  // Finishing on 1 February moves both its start and end to that day and records it as the finish
  // date, so 30 January is left empty; the priority column then reads Finished.
  EXPECT_EQ(List("--day", "1997-01-30"), "");
  EXPECT_EQ(List("--day", "1997-02-01"),
            "\"1/2/1997\",\"1/2/1997\",\"\",\"1\",\"Call\"\r\n"
            "\"1/2/1997\",\"1/2/1997\",\"1/2/1997\",\"Finished\",\"Stocktaking\"\r\n");

  // A finished task refuses a priority change with exit 1, and the error names the reason.
  CliRun refused = Todo({"change", "--day", "1997-02-01", "--index", "2", "--priority", "4"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.err.find("cannot change the priority level"), std::string::npos);

  // Return clears the finish date but keeps the moved dates; the priority comes back as 9, not the
  // 3 it had before.
  ASSERT_EQ(Todo({"return", "--day", "1997-02-01", "--index", "2"}, true).exit_code, 0);
  EXPECT_EQ(List("--day", "1997-02-01"),
            "\"1/2/1997\",\"1/2/1997\",\"\",\"1\",\"Call\"\r\n"
            "\"1/2/1997\",\"1/2/1997\",\"\",\"9\",\"Stocktaking\"\r\n");

  // Index 1 of the 1 February listing is Call, so only Stocktaking is left in February.
  ASSERT_EQ(Todo({"delete", "--day", "1997-02-01", "--index", "1"}, true).exit_code, 0);
  EXPECT_EQ(List("--month", "1997-02"), "\"1/2/1997\",\"1/2/1997\",\"\",\"9\",\"Stocktaking\"\r\n");

  CliRun check = Cli({"--user", "Ann", "check"});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
}

TEST_F(TodoVerbsTest, ChangesAndRefusals) {
  ASSERT_EQ(
      Todo({"add", "--start", "1997-01-30", "--end", "1997-01-30", "--text", "Plan"}).exit_code, 0);
  // One change can move the end date, the priority and the text together; listing 3 February shows
  // the row, proving the new end was stored.
  ASSERT_EQ(Todo({"change", "--day", "1997-01-30", "--index", "1", "--end", "1997-02-03",
                  "--priority", "2", "--text", "Plan more"})
                .exit_code,
            0);
  EXPECT_EQ(List("--day", "1997-02-03"), "\"30/1/1997\",\"3/2/1997\",\"\",\"2\",\"Plan more\"\r\n");

  // A span from 30 January to 1 August is refused, and the error mentions six months.
  CliRun too_long = Todo({"change", "--day", "1997-01-30", "--index", "1", "--end", "1997-08-01"});
  EXPECT_EQ(too_long.exit_code, 1);
  EXPECT_NE(too_long.err.find("six months"), std::string::npos);
  // With one row on 30 January, index 2 is refused even though --yes is given.
  CliRun no_row = Todo({"delete", "--day", "1997-01-30", "--index", "2"}, true);
  EXPECT_EQ(no_row.exit_code, 1);
  EXPECT_NE(no_row.err.find("there is no row 2"), std::string::npos);
  // Month 13 is rejected as a malformed month.
  EXPECT_EQ(Todo({"list", "--month", "1997-13"}).exit_code, 1);
  // None of the refused calls above changed the stored row.
  EXPECT_EQ(List("--month", "1997-02"), "\"30/1/1997\",\"3/2/1997\",\"\",\"2\",\"Plan more\"\r\n");

  // With the same --past and --now, colours refuses 16 for --future but accepts 4.
  EXPECT_EQ(Todo({"colours", "--past", "1", "--now", "2", "--future", "16"}).exit_code, 1);
  EXPECT_EQ(Todo({"colours", "--past", "1", "--now", "2", "--future", "4"}).exit_code, 0);
}

}  // namespace
}  // namespace tarvok
