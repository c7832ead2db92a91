// The data opening and closing of a workspace with every module.
#include <gtest/gtest.h>

#include "address/address_layout.h"
#include "address/address_module.h"
#include "anniversary/anniversary_module.h"
#include "calendar/calendar_module.h"
#include "common/string_table.h"
#include "daystore/day_directory.h"
#include "keyed/keyed_file_check.h"
#include "links/links_layout.h"
#include "notes/notes_module.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "shell/module_list.h"
#include "testing/file_bytes.h"
#include "testing/fresh_user_settings.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/workspace.h"
#include "users/workspace_files.h"

namespace tarvok {
namespace {

// Builds one option-file item: a 0x01 lead byte, the text of the string id, then zero padding.
// resize counts the lead byte, so each item is size + 1 bytes, e.g. Item(200, 200) is 201 bytes. A
// longer text would be cut to fit.
std::string Item(int string_id, size_t size) {
  std::string item(1, '\x01');
  item += String(string_id);
  item.resize(size + 1, '\0');
  return item;
}

// A workspace with every module of the module list.
struct FullWorkspace : Workspace {
  // AddModules runs after the Workspace base is built, so every module is present before any test
  // calls Open.
  FullWorkspace(const CurrentUser& user, FileSystem& fs, Host& host, Today& today)
      : Workspace(user, fs, host, today) {
    AddModules(*this);
  }
};

class WorkspaceOpeningTest : public ::testing::Test {
 protected:
  // The fixed clock pins today to 14 May 1997 at 9:30. The expected dates, quarter month and
  // registry times below all follow from it.
  WorkspaceOpeningTest()
      : clock_(LocalDateTime{1997, 5, 14, 9, 30, 0}),
        today_(clock_),
        user_(MakeCurrentUser(root_.path(), "Ann")) {
    fs_.MakeDirectory(user_.directory);
  }

  std::string File(const std::string& name) { return user_.directory + "/" + name; }

  // Returns the id carried by the fatal error Open raised, or 0 when Open completed, so each test
  // can compare one number.
  int FatalOf(Workspace& workspace) {
    try {
      workspace.Open();
    } catch (const FatalErrorRaised& e) {
      return e.id();
    }
    return 0;
  }

  TempDir root_;
  FileSystem& fs_ = LocalFileSystem();
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  CurrentUser user_;
};

TEST_F(WorkspaceOpeningTest, AFirstOpeningCreatesEveryStoreWithItsExactBytes) {
  FullWorkspace workspace(user_, fs_, host_, today_);
  EXPECT_EQ(workspace.Path(WorkspaceFile::kOrganizFl), File("organiz.fl"));
  EXPECT_EQ(workspace.Path(WorkspaceFile::kNotesTem), File("notes.tem"));
  workspace.Open();
  ASSERT_TRUE(workspace.is_open());
  EXPECT_TRUE(host_.messages().empty());

  std::vector<uint8_t> empty_directory = EmptyDirectoryBytes();
  EXPECT_TRUE(FileBytes(File("organiz.fl")) ==
              std::string(empty_directory.begin(), empty_directory.end()));
  // The day store has 29 bytes per day for 366 days in each of kYearCount years.
  EXPECT_EQ(empty_directory.size(), 29u * 366u * kYearCount);
  EXPECT_EQ(FileBytes(File("unique.fl")), std::string(4, '\0'));

  // The calendar option file is a four-byte header followed by ten 201-byte items for string ids
  // 200..209.
  std::string calendar("\x07\x01\x04\x02", 4);
  for (int id = 200; id <= 209; ++id) calendar += Item(id, 200);
  EXPECT_EQ(FileBytes(File("toremin.op")), calendar);
  std::string todo("\x03\x0b\x0c", 3);
  for (int id = 300; id <= 303; ++id) todo += Item(id, 200);
  EXPECT_EQ(FileBytes(File("task.op")), todo);
  // The planner file has the same three-byte header as the to-do file but no items.
  EXPECT_EQ(FileBytes(File("planner.op")), std::string("\x03\x0b\x0c", 3));
  std::string address;
  // The address option file has no header, only 25 items for ids 400..424 of 21 bytes each.
  for (int id = 400; id <= 424; ++id) address += Item(id, 20);
  EXPECT_EQ(FileBytes(File("adress1.op")), address);

  EXPECT_EQ(FileBytes(File("user.mli")), std::string(kFreshUserSettings) + kFreshUndoCapacity);
  // The undo capacity of 20 is the value the fresh settings file carries.
  EXPECT_EQ(workspace.undo_capacity(), 20);

  // Every dated module starts on today; the anniversaries at its quarter.
  EXPECT_EQ(workspace.opened_on(), (Date{1997, 5, 14}));
  EXPECT_EQ(workspace.Find<CalendarModule>()->date(), (Date{1997, 5, 14}));
  EXPECT_EQ(workspace.Find<AnniversaryModule>()->date(), (Date{1997, 5, 14}));
  // May falls in the quarter that starts in April, matching QuarterFirstMonth(5) == 4 in the table
  // test at the end.
  EXPECT_EQ(workspace.Find<AnniversaryModule>()->quarter_month(), 4);
  EXPECT_TRUE(workspace.Find<CalendarModule>()->list().is_open());
  EXPECT_TRUE(workspace.Find<NotesModule>()->list().is_open());

  // The data is in use while open, and free again after the close.
  EXPECT_TRUE(IsDatabaseInUse(fs_, user_.directory));
  workspace.Close();
  EXPECT_FALSE(workspace.is_open());
  EXPECT_FALSE(workspace.Find<CalendarModule>()->list().is_open());
  EXPECT_FALSE(IsDatabaseInUse(fs_, user_.directory));
  // The free-extent table is held without sharing while open.
  EXPECT_TRUE(FileBytes(File("organiz.emp")) == std::string(2048, '\0'));

  // The keyed file sets and the address types exist and are sound.
  for (const char* name : {"link.fl", "link.i1", "link.i2", "link.i3", "adress.fl", "adress.i1",
                           "adress.i2", "adress.i3", "adress.i4"})
    EXPECT_TRUE(fs_.Exists(File(name))) << name;
  // An empty problem list means the check found the newly created keyed file set sound.
  EXPECT_TRUE(CheckKeyedFile(fs_, user_.directory, LinkKeyedFileSet()).empty());
  EXPECT_TRUE(CheckKeyedFile(fs_, user_.directory, AddressKeyedFileSet()).empty());
  auto types = TypeTable::DefaultBytes();
  EXPECT_TRUE(FileBytes(File("adress.op")) == std::string(types.begin(), types.end()));
}

TEST_F(WorkspaceOpeningTest, ReopeningKeepsWhatIsThere) {
  {
    FullWorkspace workspace(user_, fs_, host_, today_);
    workspace.Open();
    EXPECT_EQ(workspace.id_pool().NewId(), 0);
    ASSERT_TRUE(workspace.settings().SetSound(false));
  }
  // This is written between the two openings, so the second opening must take 7 from the file
  // rather than any held value.
  ASSERT_TRUE(ProfileFile(File("user.mli")).Write("Undo", "nm", "7"));
  FullWorkspace workspace(user_, fs_, host_, today_);
  workspace.Open();
  // The first opening drew id 0. Getting 1 now shows the pool's counter was saved to unique.fl and
  // read back.
  EXPECT_EQ(workspace.id_pool().NewId(), 1);
  EXPECT_FALSE(workspace.settings().SoundOn());
  EXPECT_EQ(workspace.undo_capacity(), 7);
}

TEST_F(WorkspaceOpeningTest, TodayOutsideTheCalendarIsFatal1114NamingTheRealEnd) {
  // This is the first moment after the calendar's last year. The refusal must happen before any
  // store is created, and its message must name kLastYear.
  clock_.Set(LocalDateTime{kLastYear + 1, 1, 1, 0, 0, 0});
  FullWorkspace late(user_, fs_, host_, today_);
  EXPECT_EQ(FatalOf(late), 1114);
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].text, Message1114Text());
  EXPECT_NE(host_.messages()[0].text.find(std::to_string(kLastYear)), std::string::npos);
  EXPECT_FALSE(fs_.Exists(File("organiz.fl")));

  // A fixed today before the calendar is refused the same way.
  clock_.Set(LocalDateTime{1997, 1, 1, 0, 0, 0});
  // The test requires SetFixed to return 1 before relying on the fixed early date.
  ASSERT_EQ(today_.SetFixed(Date{1990, 1, 1}), 1);
  FullWorkspace early(user_, fs_, host_, today_);
  EXPECT_EQ(FatalOf(early), 1114);
}

TEST_F(WorkspaceOpeningTest, DamagedStoresEndInAFatalErrorOrAreReadAsTheyAre) {
  // A cut-short day directory cannot be used: fatal 1110, nothing written.
  WriteFileBytes(File("organiz.fl"), std::string(1000, '\xff'));
  FullWorkspace cut(user_, fs_, host_, today_);
  EXPECT_EQ(FatalOf(cut), 1110);
  // The refused store keeps its 1000 bytes; Open neither extends nor rebuilds it.
  EXPECT_EQ(fs_.FileSize(File("organiz.fl")), 1000);
  // Removing it lets the next opening create a fresh day store and get as far as the other damaged
  // files.
  fs_.Remove(File("organiz.fl"));

  // An id pool of a partial entry, option files and settings of garbage.
  WriteFileBytes(File("unique.fl"), std::string("\x05\x00\x00", 3));
  WriteFileBytes(File("toremin.op"), "\x07");
  WriteFileBytes(File("user.mli"), std::string("\0\0[Undo]\nnm=abc\n", 16));
  FullWorkspace damaged(user_, fs_, host_, today_);
  // Open completes despite the garbage. The unreadable "abc" leaves the undo capacity at its
  // default of 20, the one-byte option file stays untouched, and the pool still hands out a
  // non-negative id.
  EXPECT_EQ(FatalOf(damaged), 0);
  EXPECT_EQ(damaged.undo_capacity(), 20);
  EXPECT_EQ(FileBytes(File("toremin.op")), "\x07");
  EXPECT_GE(damaged.id_pool().NewId(), 0);
}

TEST_F(WorkspaceOpeningTest, KeyedFilesHeldElsewhereAreTheDataInUse) {
  // Another copy holding the address book: the data is in use (1052).
  OpenResult held =
      fs_.Open(File("adress.fl"), Access::kReadWrite, Share::kNone, Disposition::kOpenOrCreate);
  // An exclusive open with Share::kNone stands in for another program holding the file, so the
  // workspace's own open of it fails.
  ASSERT_EQ(held.status, OpenStatus::kOk);
  {
    FullWorkspace workspace(user_, fs_, host_, today_);
    EXPECT_EQ(FatalOf(workspace), 1052);
  }
  // adress.fl is released first so the next opening gets past the address set and stops at the
  // held link index instead, with the distinct code 1111.
  held.file.reset();
  held = fs_.Open(File("link.i2"), Access::kReadWrite, Share::kNone, Disposition::kOpenOrCreate);
  FullWorkspace again(user_, fs_, host_, today_);
  EXPECT_EQ(FatalOf(again), 1111);
}

TEST_F(WorkspaceOpeningTest, TheUserDirectoryGoneIsFatal1110) {
  // A missing user directory ends in the same fatal 1110 as the cut-short day store.
  ASSERT_TRUE(fs_.RemoveDirectory(user_.directory));
  FullWorkspace workspace(user_, fs_, host_, today_);
  EXPECT_EQ(FatalOf(workspace), 1110);
}

TEST_F(WorkspaceOpeningTest, TheEndOfTheRunIsRecordedInTheRegistry) {
  FullWorkspace workspace(user_, fs_, host_, today_);
  workspace.Open();
  workspace.Close();
  // The record goes to orgusers.ini in the root directory under a section named for the user. The
  // date is written day-month-year without leading zeros and the time as hours:minutes, both from
  // the fixed clock.
  ASSERT_TRUE(workspace.RecordLastMoment());
  ProfileFile registry(root_.File("orgusers.ini"));
  EXPECT_EQ(registry.Get("Ann", "LastDate"), "14-5-1997");
  EXPECT_EQ(registry.Get("Ann", "LastTime"), "9:30");
}

TEST(QuarterTest, FirstMonthOfTheQuarter) {
  // Each month maps to the first month of its quarter: 1–3 to 1, 4–6 to 4, 7–9 to 7, 10–12 to 10.
  const int expected[] = {1, 1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10};
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(QuarterFirstMonth(month), expected[month - 1]) << month;
}

}  // namespace
}  // namespace tarvok
