// tarvok-cli planner, end to end: the verbs run as the program over a
// temporary installation with one user.
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/file.h"
#include "testing/temp_dir.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

// Same setup as the other verb tests: one registered user Ann with her directory.
class PlannerVerbsTest : public CliTest {
 protected:
  PlannerVerbsTest() {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Ann")));
  }

  // --today is fixed to 1996-06-03 for every run. --yes is added only where a test confirms a
  // delete.
  CliRun Planner(const std::vector<std::string>& args, bool yes = false) {
    std::vector<std::string> all = {"--user", "Ann", "--today", "1996-06-03"};
    if (yes) all.push_back("--yes");
    all.push_back("planner");
    all.insert(all.end(), args.begin(), args.end());
    return Cli(all);
  }

  // The colour is passed as text so that out-of-range values such as "13" can reach the parser.
  CliRun Add(const std::string& start, const std::string& end, const std::string& colour,
             const std::string& text) {
    return Planner({"add", "--start", start, "--end", end, "--colour", colour, "--text", text});
  }

  // The listing must succeed, and its stdout is returned for an exact comparison.
  std::string List(const std::string& day) {
    CliRun r = Planner({"list", "--day", day});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
  }
};

TEST_F(PlannerVerbsTest, AddListChangeRecolourDelete) {
  // The first project of an empty planner reports row 1.
  CliRun added = Add("1996-06-01", "1996-06-10", "4", "Garden");
  ASSERT_EQ(added.exit_code, 0) << added.err;
  EXPECT_EQ(added.out, "Stored in row 1.\n");
  ASSERT_EQ(Add("1996-06-05", "1996-06-06", "2", "Trip").exit_code, 0);
  // Both projects cover 5 June. Dates are day/month/year without leading zeros, and the colour is
  // a quoted number.
  EXPECT_EQ(List("1996-06-05"),
            "\"5/6/1996\",\"6/6/1996\",\"2\",\"Trip\"\r\n"
            "\"1/6/1996\",\"10/6/1996\",\"4\",\"Garden\"\r\n");

  // Garden is named by 2 June, a day inside its span, not by its start. Its end and text change,
  // while its start and colour stay.
  CliRun changed = Planner({"change", "--day", "1996-06-02", "--colour", "4", "--end", "1996-06-20",
                            "--text", "Big garden"});
  ASSERT_EQ(changed.exit_code, 0) << changed.err;
  // 20 June now finds Garden, which proves the end moved.
  EXPECT_EQ(List("1996-06-20"), "\"1/6/1996\",\"20/6/1996\",\"4\",\"Big garden\"\r\n");

  // The project is named by its new last day and gets colour 9.
  ASSERT_EQ(Planner({"recolour", "--day", "1996-06-20", "--colour", "4", "--to", "9"}).exit_code,
            0);
  EXPECT_EQ(List("1996-06-01"), "\"1/6/1996\",\"20/6/1996\",\"9\",\"Big garden\"\r\n");

  CliRun unconfirmed = Planner({"delete", "--day", "1996-06-01", "--colour", "9"});
  EXPECT_EQ(unconfirmed.exit_code, 1);
  // The refusal shows the delete question on stderr.
  EXPECT_NE(unconfirmed.err.find("Are you sure you want to delete this ?"), std::string::npos);
  ASSERT_EQ(Planner({"delete", "--day", "1996-06-01", "--colour", "9"}, true).exit_code, 0);
  EXPECT_EQ(List("1996-06-01"), "");

  // No --today here, yet the check still passes after the delete.
  CliRun check = Cli({"--user", "Ann", "check"});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
}

// Each case must end with 1 and its message on stderr, and none may change the stored Garden
// project.
TEST_F(PlannerVerbsTest, RefusalsPrintTheOrganizersMessages) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  ASSERT_EQ(Add("1996-06-01", "1996-06-10", "4", "Garden").exit_code, 0);
  // In turn, these are a span from January to July, colour 4 again on 10 June where Garden ends,
  // recolouring Garden to its own colour, colour 13 refused by the parser, and colour 5 with no
  // project on 3 June.
  const Case cases[] = {
      {{"add", "--start", "1996-01-01", "--end", "1996-07-02", "--colour", "1", "--text", "x"},
       "longer than 6 months"},
      {{"add", "--start", "1996-06-10", "--end", "1996-06-12", "--colour", "4", "--text", "x"},
       "It is not possible to have the same colour"},
      {{"recolour", "--day", "1996-06-03", "--colour", "4", "--to", "4"},
       "It is not possible to have the same colour"},
      {{"add", "--start", "1996-06-01", "--end", "1996-06-01", "--colour", "13", "--text", "x"},
       "--colour takes a number from 1 to 12"},
      {{"change", "--day", "1996-06-03", "--colour", "5", "--text", "x"},
       "No project of colour 5 covers 1996-06-03."},
  };
  for (const Case& c : cases) {
    CliRun r = Planner(c.args);
    EXPECT_EQ(r.exit_code, 1) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // Garden is still listed unchanged after all the refusals.
  EXPECT_EQ(List("1996-06-10"), "\"1/6/1996\",\"10/6/1996\",\"4\",\"Garden\"\r\n");
}

TEST_F(PlannerVerbsTest, MarksAreStoredInTheOptions) {
  CliRun shown = Planner({"marks"});
  ASSERT_EQ(shown.exit_code, 0) << shown.err;
  EXPECT_EQ(shown.out, "3|11|12\n");
  ASSERT_EQ(Planner({"marks", "--todo", "9"}).exit_code, 0);
  EXPECT_EQ(Planner({"marks"}).out, "3|9|12\n");
  // The options file in Ann's directory begins with the three marks as single bytes in the printed
  // order: 3, then the changed 9, then 12.
  const std::string op = FileBytes(root_.File("Ann/planner.op"));
  EXPECT_EQ(op.substr(0, 3), std::string("\x03\x09\x0c", 3));
}

}  // namespace
}  // namespace tarvok
