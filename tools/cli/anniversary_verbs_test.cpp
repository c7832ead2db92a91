// tarvok-cli anniversary, end to end: the verbs run as the program over a
// temporary installation with one user.
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/file.h"
#include "testing/temp_dir.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

// The setup is the same as in the address tests: user 1, "Ann", with her directory under the
// temporary root.
class AnniversaryVerbsTest : public CliTest {
 protected:
  AnniversaryVerbsTest() {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Ann")));
  }

  // Runs `tarvok-cli --root ROOT --user Ann --today 1997-06-03 anniversary ARGS`.
  CliRun Anniversary(const std::vector<std::string>& args, bool yes = false) {
    std::vector<std::string> all = {"--user", "Ann", "--today", "1997-06-03"};
    if (yes) all.push_back("--yes");
    all.push_back("anniversary");
    all.insert(all.end(), args.begin(), args.end());
    return Cli(all);
  }

  // Runs "list" with any extra arguments and returns stdout, failing the test on a non-zero exit.
  std::string List(const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"list"};
    args.insert(args.end(), more.begin(), more.end());
    CliRun r = Anniversary(args);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
  }
};

TEST_F(AnniversaryVerbsTest, AddFromTheSuggestionsAndListMonthsInOrder) {
  // The suggestion is named in lower case and is still found. Christmas becomes the only row of
  // December.
  CliRun christmas = Anniversary({"add", "--suggestion", "christmas"});
  ASSERT_EQ(christmas.exit_code, 0) << christmas.err;
  EXPECT_EQ(christmas.out, "Stored as anniversary:12#1.\n");
  ASSERT_EQ(Anniversary({"add", "--day", "29", "--month", "2", "--category", "1007", "--text",
                         "Leap \"kid\""})
                .exit_code,
            0);
  ASSERT_EQ(Anniversary({"add", "--day", "3", "--month", "2", "--text", "first"}).exit_code, 0);
  // Two anniversaries on the same date keep the order they were added in, so the second is row 2.
  CliRun again = Anniversary({"add", "--day", "3", "--month", "2", "--text", "second"});
  EXPECT_EQ(again.out, "Stored as anniversary:2#2.\n");
  // Months print in order, and days in order within a month. A category not given is 1001, and
  // quotes inside a text are written without doubling.
  EXPECT_EQ(List(),
            "\"3/2/1997\",\"1001\",\"first\"\r\n"
            "\"3/2/1997\",\"1001\",\"second\"\r\n"
            "\"29/2/1997\",\"1007\",\"Leap \"kid\"\"\r\n"
            "\"25/12/1997\",\"1001\",\"Christmas\"\r\n");
  EXPECT_EQ(List({"--month", "12"}), "\"25/12/1997\",\"1001\",\"Christmas\"\r\n");
  // --date-order is a global option, so it comes before the verb.
  CliRun md = Cli({"--user", "Ann", "--today", "1997-06-03", "--date-order", "md", "anniversary",
                   "list", "--month", "12"});
  EXPECT_EQ(md.out, "\"12/25/1997\",\"1001\",\"Christmas\"\r\n");

  CliRun suggestions = Anniversary({"suggestions"});
  EXPECT_EQ(suggestions.exit_code, 0);
  EXPECT_NE(suggestions.out.find("2|Christmas|25|12\n"), std::string::npos) << suggestions.out;
}

TEST_F(AnniversaryVerbsTest, ChangeAndDeleteByRow) {
  Anniversary({"add", "--day", "1", "--month", "5", "--text", "a"});
  Anniversary({"add", "--day", "1", "--month", "5", "--text", "b"});
  // Only the category: the row stays where it is.
  CliRun category = Anniversary({"change", "--month", "5", "--index", "1", "--category", "1004"});
  ASSERT_EQ(category.exit_code, 0) << category.err;
  EXPECT_EQ(category.out, "Changed: now anniversary:5#1.\n");
  // A second --month moves it.
  CliRun moved =
      Anniversary({"change", "--month", "5", "--index", "2", "--month", "6", "--day", "30"});
  ASSERT_EQ(moved.exit_code, 0) << moved.err;
  EXPECT_EQ(moved.out, "Changed: now anniversary:6#1.\n");
  // "a" keeps its new category 1004 in May, and "b" is alone in June.
  EXPECT_EQ(List(), "\"1/5/1997\",\"1004\",\"a\"\r\n\"30/6/1997\",\"1001\",\"b\"\r\n");

  // Without --yes the host prints the question answered "No", and nothing is deleted.
  CliRun unasked = Anniversary({"delete", "--month", "5", "--index", "1"});
  EXPECT_EQ(unasked.exit_code, 1);
  EXPECT_EQ(unasked.err, "Are you sure you want to delete this Anniversary ? No\n");
  CliRun deleted = Anniversary({"delete", "--month", "5", "--index", "1"}, /*yes=*/true);
  EXPECT_EQ(deleted.exit_code, 0) << deleted.err;
  EXPECT_EQ(List(), "\"30/6/1997\",\"1001\",\"b\"\r\n");

  // The check verb must still pass after the change and the delete.
  CliRun check = Cli({"--user", "Ann", "--today", "1997-06-03", "check"});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
}

TEST_F(AnniversaryVerbsTest, RefusalsChangeNothing) {
  Anniversary({"add", "--day", "1", "--month", "5", "--text", "a"});
  // Each case pairs arguments with part of the expected stderr.
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"add", "--day", "30", "--month", "2", "--text", "x"}, "30/2 is not a day of the year.\n"},
      {{"add", "--day", "3", "--month", "2"}, "--text is needed.\n"},
      {{"add", "--suggestion", "Easter"},
       "No suggestion is named \"Easter\" (see anniversary suggestions).\n"},
      {{"add", "--day", "1", "--month", "1", "--category", "1008", "--text", "x"},
       "--category takes a number from 1001 to 1007, not \"1008\".\n"},
      {{"change", "--month", "5", "--index", "2", "--text", "x"},
       "May has no anniversary in row 2 (it has 1).\n"},
      {{"change", "--month", "5", "--index", "1", "--day", "31", "--month", "4"},
       "31/4 is not a day of the year.\n"},
      {{"change", "--month", "5", "--index", "1"},
       "Nothing to change: give --day, a second --month, --category or --text.\n"},
  };
  // Every refusal exits 1, and the list afterwards holds only the row added first.
  for (const Case& c : cases) {
    CliRun r = Anniversary(c.args);
    EXPECT_EQ(r.exit_code, 1) << c.args[0];
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
  EXPECT_EQ(List(), "\"1/5/1997\",\"1001\",\"a\"\r\n");
}

}  // namespace
}  // namespace tarvok
