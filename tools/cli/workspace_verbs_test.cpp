// The workspace verbs of tarvok-cli, run as a separate process over a
// temporary installation.
#include <array>
#include <fstream>

#include "address/type_table.h"
#include "cli_test_support.h"
#include "common/string_table.h"
#include "daystore/day_directory.h"
#include "platform/file.h"
#include "testing/fresh_user_settings.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// Builds the bytes expected for a run of option-file items. Each id from first through last
// inclusive gives one item of exactly size + 1 bytes: a leading byte, then the text String gives
// for that id, then NUL padding. The resize cuts any text longer than size. For example,
// Items(400, 424, 20) gives 25 items of 21 bytes, 525 bytes in all.
std::string Items(int first, int last, size_t size) {
  std::string items;
  for (int id = first; id <= last; ++id) {
    std::string item(1, '\x01');
    item += String(id);
    item.resize(size + 1, '\0');
    items += item;
  }
  return items;
}

// Every test works on the user Ann, whose data directory is Ann under the temporary root. The
// registry line checked at the end of the first test shows DIR=Ann. File reads one file of that
// directory whole.
class WorkspaceVerbsTest : public CliTest {
 protected:
  std::string File(const std::string& name) { return FileBytes(root_.File("Ann/" + name)); }
};

TEST_F(WorkspaceVerbsTest, AddOpenAndCheckCreateTheFileSetWithItsBytes) {
  ASSERT_EQ(Cli({"add-user", "Ann"}).exit_code, 0);
  // Fixing --today makes the date that open records predictable. Here it becomes
  // LastDate=14-5-1997 in orgusers.ini: day, month and year, with no leading zeros.
  CliRun opened = Cli({"--user", "Ann", "--today", "1997-05-14", "open"});
  ASSERT_EQ(opened.exit_code, 0) << opened.err;
  EXPECT_EQ(opened.err, "");
  CliRun checked = Cli({"--user", "Ann", "check"});
  EXPECT_EQ(checked.exit_code, 0) << checked.out << checked.err;
  EXPECT_EQ(checked.out, "");

  std::vector<uint8_t> directory = EmptyDirectoryBytes();
  EXPECT_TRUE(File("organiz.fl") == std::string(directory.begin(), directory.end()));
  EXPECT_EQ(File("organiz.emp"), std::string(2048, '\0'));
  EXPECT_EQ(File("unique.fl"), std::string(4, '\0'));
  EXPECT_EQ(File("toremin.op"), std::string("\x07\x01\x04\x02", 4) + Items(200, 209, 200));
  EXPECT_EQ(File("task.op"), std::string("\x03\x0b\x0c", 3) + Items(300, 303, 200));
  EXPECT_EQ(File("planner.op"), std::string("\x03\x0b\x0c", 3));
  EXPECT_EQ(File("adress1.op"), Items(400, 424, 20));
  EXPECT_EQ(File("user.mli"), std::string(kFreshUserSettings) + kFreshUndoCapacity);
  std::array<uint8_t, kTypeTableSize> types = TypeTable::DefaultBytes();
  EXPECT_TRUE(File("adress.op") == std::string(types.begin(), types.end()));
  // The keyed stores' data and index files are only required to exist. Their bytes are not
  // compared here.
  for (const char* name : {"link.fl", "link.i1", "link.i2", "link.i3", "adress.fl", "adress.i1",
                           "adress.i2", "adress.i3", "adress.i4"})
    EXPECT_TRUE(LocalFileSystem().Exists(root_.File(std::string("Ann/") + name))) << name;
  // The search uses find rather than equality, so other sections of the shared ini file do not
  // affect the result.
  EXPECT_NE(FileBytes(root_.File("orgusers.ini")).find("[Ann]\nDIR=Ann\nLastDate=14-5-1997\n"),
            std::string::npos);
}

TEST_F(WorkspaceVerbsTest, LoginRefusalsAndDamageAreReportedNeverCrashed) {
  ASSERT_EQ(Cli({"add-user", "Ann", "--password", "pw"}).exit_code, 0);
  CliRun wrong = Cli({"--user", "Ann", "--password", "nope", "open"});
  EXPECT_EQ(wrong.exit_code, 1);
  EXPECT_EQ(wrong.err, "Incorrect Password.\n");
  ASSERT_EQ(Cli({"--user", "Ann", "--password", "pw", "open"}).exit_code, 0);

  // Data held by a running copy is in use.
  {
    // The handle lives only inside this block. Once it closes, the later runs can open Ann's data
    // again.
    OpenResult held = LocalFileSystem().Open(root_.File("Ann/organiz.fl"), Access::kReadWrite,
                                             Share::kReadWrite, Disposition::kOpenExisting);
    ASSERT_EQ(held.status, OpenStatus::kOk);
    CliRun busy = Cli({"--user", "Ann", "--password", "pw", "open"});
    EXPECT_EQ(busy.exit_code, 1);
    EXPECT_EQ(busy.err, "This database has already been opened.\n");
    // Deleting the user is refused with the same message, followed by a sentence saying that
    // deletion is not possible.
    CliRun undeletable = Cli({"--yes", "delete-user", "Ann", "--password", "pw"});
    EXPECT_EQ(undeletable.err,
              "This database has already been opened. It is not possible to delete it.\n");
  }

  // A damaged option file and id pool are reported line by line.
  {
    // Each ofstream is a temporary, so it is flushed and closed at the end of its statement,
    // before the next tarvok-cli run reads the file. The two extra bytes in task.op form the
    // partial item that check reports.
    std::ofstream(root_.File("Ann/task.op"), std::ios::app) << "xy";
    std::ofstream(root_.File("Ann/unique.fl"), std::ios::app) << "z";
  }
  CliRun damaged = Cli({"--user", "Ann", "--password", "pw", "check"});
  EXPECT_EQ(damaged.exit_code, 1);
  EXPECT_NE(damaged.out.find("task.op: 2 bytes of a partial item at the end\n"), std::string::npos)
      << damaged.out;
  EXPECT_NE(damaged.out.find("unique.fl"), std::string::npos) << damaged.out;

  // A day store cut short is reported without being opened or changed.
  std::ofstream(root_.File("Ann/organiz.fl"), std::ios::trunc) << "short";
  CliRun cut = Cli({"--user", "Ann", "--password", "pw", "check"});
  EXPECT_EQ(cut.exit_code, 1);
  EXPECT_NE(cut.out.find("organiz.fl: 5 bytes"), std::string::npos) << cut.out;
  CliRun fatal = Cli({"--user", "Ann", "--password", "pw", "open"});
  EXPECT_EQ(fatal.exit_code, 1);
  EXPECT_EQ(fatal.err, "Error in creating a database.\n");
  EXPECT_EQ(File("organiz.fl"), "short");
}

TEST_F(WorkspaceVerbsTest, CheckNamesADamagedIndexAndRebuildMendsIt) {
  ASSERT_EQ(Cli({"add-user", "Ann"}).exit_code, 0);
  ASSERT_EQ(Cli({"--user", "Ann", "open"}).exit_code, 0);
  // Replacing adress.i2 with 100 arbitrary bytes damages one index while its data file stays
  // intact.
  std::ofstream(root_.File("Ann/adress.i2"), std::ios::trunc) << std::string(100, '\x07');
  CliRun damaged = Cli({"--user", "Ann", "check"});
  EXPECT_EQ(damaged.exit_code, 1);
  EXPECT_NE(damaged.out.find("adress.i2"), std::string::npos) << damaged.out;
  // rebuild-indexes logs in but never opens the workspace. It then rebuilds the indexes of both
  // keyed stores from their data files.
  ASSERT_EQ(Cli({"--user", "Ann", "rebuild-indexes"}).exit_code, 0);
  CliRun mended = Cli({"--user", "Ann", "check"});
  EXPECT_EQ(mended.exit_code, 0) << mended.out << mended.err;
  // After the rebuild the index has its 512-byte size again, not the 100 bytes written above.
  EXPECT_EQ(File("adress.i2").size(), 512u);
}

TEST_F(WorkspaceVerbsTest, TodayOutsideTheCalendarEndsTheRun) {
  ASSERT_EQ(Cli({"add-user", "Ann"}).exit_code, 0);
  CliRun early = Cli({"--user", "Ann", "--today", "1993-12-31", "open"});
  EXPECT_EQ(early.exit_code, 1);
  // Using rfind with position 0 tests only for this prefix. The message goes on with the
  // calendar's upper limit, which the test does not fix.
  EXPECT_EQ(
      early.err.rfind("Set the date on your computer?\nThe date must be between 1.1.1994. and ", 0),
      0u)
      << early.err;
}

}  // namespace
}  // namespace tarvok
