// tarvok-cli tools, end to end: the verbs run as the program over a temporary
// installation with one user.
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/file.h"
#include "testing/temp_dir.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

// Fixture that gives each test a fresh user Ann with an empty directory; her Tools menu already
// lists two programs, numbers 1 and 2.
class ToolsVerbsTest : public CliTest {
 protected:
  ToolsVerbsTest() {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Ann")));
  }

  // Runs `tools` as Ann, putting --yes before the verb when `yes` is set so the delete question is
  // answered.
  CliRun Tools(const std::vector<std::string>& args, bool yes = false) {
    std::vector<std::string> all = {"--user", "Ann", "--today", "1996-06-03"};
    if (yes) all.push_back("--yes");
    all.push_back("tools");
    all.insert(all.end(), args.begin(), args.end());
    return Cli(all);
  }
};

TEST_F(ToolsVerbsTest, ProgramsAreListedAddedChangedAndDeleted) {
  CliRun list = Tools({"list"});
  ASSERT_EQ(list.exit_code, 0) << list.err;
  EXPECT_EQ(list.out,
            "1|Paint Brush|pbrush.exe|0\n"
            "2|Word Pad|write.exe|0\n");

  // The target, with its space and quotes, is one argument and is stored and listed verbatim.
  CliRun add = Tools({"add", "Editor", "--target", "gedit \"my notes.txt\""});
  ASSERT_EQ(add.exit_code, 0) << add.err;
  EXPECT_EQ(add.out, "3\n");
  EXPECT_EQ(Tools({"add", "Home", "--target", "example.org", "--www"}).out, "4\n");
  // Deleting 1 frees the lowest number, so the next add takes 1 rather than 5.
  ASSERT_EQ(Tools({"delete", "1"}, true).exit_code, 0);
  EXPECT_EQ(Tools({"add", "Image"}).out, "1\n");  // the lowest free number again
  // --no-www clears the flag set by the earlier --www add; the second change sets the target and
  // www on the new program 1.
  ASSERT_EQ(Tools({"change", "4", "--name", "Start page", "--no-www"}).exit_code, 0);
  ASSERT_EQ(Tools({"change", "1", "--target", "gimp", "--www"}).exit_code, 0);

  EXPECT_EQ(Tools({"list"}).out,
            "1|Image|gimp|1\n"
            "2|Word Pad|write.exe|0\n"
            "3|Editor|gedit \"my notes.txt\"|0\n"
            "4|Start page|example.org|0\n");
}

TEST_F(ToolsVerbsTest, RefusalsChangeNothing) {
  const std::string before = Tools({"list"}).out;
  // An empty `err` checks only that some message was written.
  struct Case {
    std::vector<std::string> args;
    bool yes;
    std::string err;
  } cases[] = {
      {{"delete", "2"}, false, "Are you sure you want to delete this ? No\n"},
      {{"delete", "7"}, true, "There is no program number 7 in the Tools menu.\n"},
      {{"change", "9", "--name", "x"}, false, "There is no program number 9 in the Tools menu.\n"},
      {{"add", std::string(81, 'n')}, false, ""},
      {{"add", "Two", "--target", "a\nb"}, false, ""},
      {{"change", "1", "--www", "--no-www"}, false, ""},
      {{"change", "50"}, false, ""},
      {{"add"}, false, ""},
  };
  // Every case must exit 1 with something on stderr, and the listing taken afterwards must equal
  // the one taken before.
  for (const Case& c : cases) {
    CliRun run = Tools(c.args, c.yes);
    EXPECT_EQ(run.exit_code, 1) << c.args[0];
    if (!c.err.empty()) {
      EXPECT_EQ(run.err, c.err);
    }
    EXPECT_FALSE(run.err.empty());
  }
  EXPECT_EQ(Tools({"list"}).out, before);
}

TEST_F(ToolsVerbsTest, NothingIsAddedWhenAll49AreInUse) {
  // Numbers 3 to 49 add 47 programs to the two already there, filling all 49 places.
  for (int n = 3; n <= 49; ++n) ASSERT_EQ(Tools({"add", "P" + std::to_string(n)}).exit_code, 0);
  CliRun full = Tools({"add", "One more"});
  EXPECT_EQ(full.exit_code, 1);
  EXPECT_EQ(full.err, "All 49 places of the Tools menu are in use.\n");
  const std::string list = Tools({"list"}).out;
  // One line per program: exactly 49.
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 49);
  EXPECT_EQ(list.find("One more"), std::string::npos);
}

}  // namespace
}  // namespace tarvok
