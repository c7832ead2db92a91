#include "programs/program_start.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <thread>

#include "platform/file.h"
#include "platform/process_start.h"
#include "programs/command_line.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLineTest, WordsAreCutLikeAShellCutsThemAndNothingIsExpanded) {
  struct Case {
    const char* line;
    std::optional<Words> words;
  } cases[] = {
      {"gimp", Words{"gimp"}},
      {"  gedit   --new-window\tnotes.txt ", Words{"gedit", "--new-window", "notes.txt"}},
      {"\"/opt/My Tools/run\" 'a b' c\\ d", Words{"/opt/My Tools/run", "a b", "c d"}},
      {"say \"it's \\\"here\\\"\" 'and \"there\"'", Words{"say", "it's \"here\"", "and \"there\""}},
      {"x \"a\\nb\" ''", Words{"x", "a\\nb", ""}},
      {"echo $HOME ~ *.txt; rm -rf / | cat", Words{"echo", "$HOME", "~", "*.txt;", "rm", "-rf", "/",
                                                   "|", "cat"}},
      {"ab'cd'\"ef\"", Words{"abcdef"}},
      {"", Words{}},
      {"open 'unclosed", std::nullopt},
      {"open \"unclosed", std::nullopt},
      {"trailing\\", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

// Starts nothing; records what it was asked to start.
class FakeLauncher : public ProgramLauncher {
 public:
  bool Start(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    return startable.contains(argv.front());
  }
  bool Found(const std::string& name) override { return startable.contains(name); }
  bool DocumentExists(const std::string& path) override { return documents.contains(path); }

  std::set<std::string> startable{kDesktopOpener};
  std::set<std::string> documents;
  std::vector<Words> started;
};

TEST(ProgramStartTest, TargetsAreStartedOpenedOrRefusedAsTheirKindRequires) {
  struct Case {
    const char* target;
    bool www;
    std::set<std::string> startable;
    std::set<std::string> documents;
    std::vector<Words> started;
    int result;
    int beeps;
    bool cannot_program_file;
  } cases[] = {
      // A command line: its words, no shell.
      {"\"/opt/My Editor/edit\" 'my notes.txt'", false, {"/opt/My Editor/edit"}, {},
       {{"/opt/My Editor/edit", "my notes.txt"}}, 1, 0, false},
      // A web page goes to the opener, with a scheme when it has none.
      {"www.example.org", true, {kDesktopOpener}, {},
       {{kDesktopOpener, "http://www.example.org"}}, 1, 0, false},
      {"https://example.org/a b", true, {kDesktopOpener}, {},
       {{kDesktopOpener, "https://example.org/a b"}}, 1, 0, false},
      // A document that cannot be started is opened by the program of its type.
      {"/home/ann/My Letter.odt", false, {kDesktopOpener}, {"/home/ann/My Letter.odt"},
       {{"/home/ann/My", "Letter.odt"}, {kDesktopOpener, "/home/ann/My Letter.odt"}}, 1, 0, false},
      // So is a path made one word with backslashes.
      {"/home/ann/My\\ Letter.odt", false, {kDesktopOpener}, {"/home/ann/My Letter.odt"},
       {{"/home/ann/My Letter.odt"}, {kDesktopOpener, "/home/ann/My Letter.odt"}}, 1, 0, false},
      // A name ending in .com is taken for a web address...
      {"example.com", false, {kDesktopOpener}, {},
       {{"example.com"}, {kDesktopOpener, "http://example.com"}}, 1, 0, false},
      // ... but only from nine characters on.
      {"cmd.com", false, {kDesktopOpener}, {}, {{"cmd.com"}}, -1, 0, true},
      // A missing document: told, and the opener is not bothered.
      {"/nowhere/file.txt", false, {kDesktopOpener}, {}, {{"/nowhere/file.txt"}}, -1, 0, true},
      // No opener at all: a beep.
      {"/home/ann/a.pdf", false, {}, {"/home/ann/a.pdf"}, {{"/home/ann/a.pdf"}}, -1, 1, false},
      {"www.example.org", true, {}, {}, {}, -1, 1, true},
      // A line the shell could not cut is taken for a document name.
      {"/home/ann/it's.txt", false, {kDesktopOpener}, {"/home/ann/it's.txt"},
       {{kDesktopOpener, "/home/ann/it's.txt"}}, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    FakeLauncher launcher;
    launcher.startable = c.startable;
    launcher.documents = c.documents;
    ScriptedHost host;
    EXPECT_EQ(StartProgramTarget(c.target, c.www, launcher, host), c.result);
    EXPECT_EQ(launcher.started, c.started);
    EXPECT_EQ(host.beeps(), c.beeps);
    EXPECT_EQ(!host.messages().empty() && host.messages().back().text == kCannotProgramFile,
              c.cannot_program_file);
  }
}

TEST(ProgramStartTest, AnItemWithoutATargetIsMessage1046) {
  TempDir dir;
  ProfileFile file(dir.File("user.mli"));
  ASSERT_TRUE(file.Write(kUserProgramSection, "3_name", "New"));
  ASSERT_TRUE(file.Write(kUserProgramSection, "3", ""));
  UserPrograms programs(file);
  FakeLauncher launcher;
  ScriptedHost host;
  EXPECT_EQ(StartUserProgram(programs, 3, launcher, host), -1);
  EXPECT_EQ(StartUserProgram(programs, 7, launcher, host), -1);
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[0].id, kStrNoUserProgram);
  EXPECT_EQ(host.messages()[1].id, kStrNoUserProgram);
  EXPECT_TRUE(launcher.started.empty());
}

// The real start: blanks, quotes and shell syntax in a target reach the
// program as the words they are, and no shell ever interprets them.
TEST(ProgramStartTest, TheSystemLauncherStartsTheWordsWithoutAShell) {
  TempDir dir;
  const std::string odd = dir.File("it's a \"file\"; touch pwned");
  const std::string target = "touch '" + dir.File("plain") + "' \"" + dir.File("it's a \\\"file\\\"; touch pwned") +
                             "\" '" + dir.File("$HOME") + "'";
  SystemLauncher launcher;
  ScriptedHost host;
  ASSERT_EQ(StartProgramTarget(target, false, launcher, host), 1);
  // The program runs on its own: wait for its files.
  for (int i = 0; i < 200 && !LocalFileSystem().Exists(dir.File("$HOME")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(LocalFileSystem().Exists(dir.File("plain")));
  EXPECT_TRUE(LocalFileSystem().Exists(odd));
  EXPECT_TRUE(LocalFileSystem().Exists(dir.File("$HOME")));
  EXPECT_FALSE(LocalFileSystem().Exists("pwned"));
  EXPECT_FALSE(LocalFileSystem().Exists(dir.File("pwned")));

  EXPECT_FALSE(StartDetachedProcess({dir.File("no such program")}));
  EXPECT_FALSE(StartDetachedProcess({}));
  EXPECT_TRUE(ProgramCanBeFound("touch"));
  EXPECT_FALSE(ProgramCanBeFound("no-such-program-anywhere"));
}

}  // namespace
}  // namespace tarvok
