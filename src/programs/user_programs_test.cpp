/*
 * Tests UserPrograms against a real temporary file reached through FaultyFileSystem, which a test
 * can make fail. The fixture replaces the whole settings text with WriteSettings. The tests then
 * check reading, how numbers are handed out, changing and deleting, and that a failed write leaves
 * the file exactly as it was.
 */
#include "programs/user_programs.h"

#include <gtest/gtest.h>

#include "platform/profile_file.h"
#include "testing/faulty_file_system.h"
#include "testing/fresh_user_settings.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

class UserProgramsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: dir_ and fs_ before file_, and file_ before programs_,
  // which keeps a reference to it.
  UserProgramsTest() : file_(dir_.File("user.mli"), fs_), programs_(file_) {}

  void WriteSettings(const std::string& text) {
    ASSERT_TRUE(file_.Update([&](ProfileText& t) {
      // Replaces the whole text, so each call starts the file afresh.
      t = ProfileText(text);
      return true;
    }));
  }

  TempDir dir_;
  FaultyFileSystem fs_;
  ProfileFile file_;
  UserPrograms programs_;
};

TEST_F(UserProgramsTest, ItemsAreReadFromTheirKeysInNumberOrder) {
  // Keys stand out of order and number 2 has no name, to show that items come in number order and
  // only named numbers count.
  WriteSettings(
      "[User_Program]\n4_name=Web\n4=www.example.com\n4_www=1\n"
      "1=pbrush.exe\n1_name=Paint Brush       \n"
      "2=orphan target without a name\n"
      "9_name=New\n");
  const auto items = programs_.List();
  ASSERT_TRUE(items.has_value());
  EXPECT_EQ(*items, (std::vector<UserProgram>{
                        {1, "Paint Brush", "pbrush.exe", false},  // blanks go on reading
                        {4, "Web", "www.example.com", true},
                        {9, "New", "", false},
                    }));
  EXPECT_EQ(programs_.Find(4)->target, "www.example.com");
  EXPECT_FALSE(programs_.Find(2).has_value());  // no name: no item
  EXPECT_FALSE(programs_.Find(50).has_value());
}

TEST_F(UserProgramsTest, NewItemsTakeTheLowestFreeNumberAndNothingIsAddedAt49) {
  // Number 3 has a stale target and flag but no name, so it is free; Add must take it, write an
  // empty target and drop the old flag.
  WriteSettings("[User_Program]\n1_name=a\n2_name=b\n4_name=d\n3=old\n3_www=1\n");
  EXPECT_EQ(programs_.Add("Third"), 3);
  EXPECT_EQ(*programs_.Find(3), (UserProgram{3, "Third", "", false}));  // nothing left of before
  EXPECT_EQ(programs_.Add("Fifth"), 5);
  EXPECT_EQ(file_.Get(kUserProgramSection, "3_name"), "Third");
  EXPECT_EQ(file_.Get(kUserProgramSection, "3"), "");

  std::string full = "[User_Program]\n";
  for (int n = 1; n <= 49; ++n) full += std::to_string(n) + "_name=x\n";
  WriteSettings(full);
  // With all 49 names present Add returns 0, and no 50th key is written.
  EXPECT_EQ(programs_.Add("Fiftieth"), 0);
  EXPECT_EQ(programs_.List()->size(), 49u);
  EXPECT_FALSE(file_.Get(kUserProgramSection, "50_name").has_value());
}

TEST_F(UserProgramsTest, ChangeAndDeleteTouchOnlyTheirItem) {
  // The fresh settings hold other sections, such as Sound, which must survive the edits below.
  WriteSettings(std::string(kFreshUserSettings));
  ASSERT_TRUE(programs_.Change({2, "Editor", "gedit --new-window", false}));
  ASSERT_TRUE(programs_.Change({1, "Home page", "https://example.org", true}));
  EXPECT_EQ(*programs_.Find(2), (UserProgram{2, "Editor", "gedit --new-window", false}));
  EXPECT_EQ(file_.Get(kUserProgramSection, "1_www"), "1");
  // Values that reading would strip of quotes or blanks come back whole.
  for (const std::string target : {"'/opt/a b/run' '--x y'", "\"quoted\"", " padded "}) {
    // Each target and the name " Name " begin and end with a quote or a blank, so StoredValue
    // wraps them in double quotes before writing.
    ASSERT_TRUE(programs_.Change({3, " Name ", target, false}));
    EXPECT_EQ(*programs_.Find(3), (UserProgram{3, " Name ", target, false}));
  }
  ASSERT_TRUE(programs_.Delete(3));
  ASSERT_TRUE(programs_.Delete(1));
  EXPECT_FALSE(file_.Get(kUserProgramSection, "1").has_value());
  EXPECT_FALSE(file_.Get(kUserProgramSection, "1_www").has_value());
  EXPECT_EQ(programs_.List()->size(), 1u);
  EXPECT_EQ(file_.Get("Sound", "sound"), "1");  // the rest of the file stays
  // Only item 2 is left after deleting 3 and 1, so the lowest free number is 1 again.
  EXPECT_EQ(programs_.Add("Again"), 1);
}

TEST_F(UserProgramsTest, AFailedWriteChangesNothingAndSaysSo) {
  WriteSettings("[User_Program]\n1_name=a\n1=first\n");
  const std::string before = file_.Read()->ToString();
  for (int step = 1; step <= 3; ++step) {
    // The failure is armed before each call, and fired() below confirms that the call really hit
    // it.
    fs_.FailAt(1);
    switch (step) {
      case 1:
        EXPECT_EQ(programs_.Add("b"), -1);
        break;
      case 2:
        EXPECT_FALSE(programs_.Change({1, "a", "changed", false}));
        break;
      case 3:
        EXPECT_FALSE(programs_.Delete(1));
        break;
    }
    EXPECT_TRUE(fs_.fired()) << step;
    fs_.Disarm();
    // The text is compared whole, so any partial write from the step would show here.
    EXPECT_EQ(file_.Read()->ToString(), before) << step;
  }
}

TEST(UserProgramTextTest, NamesAndTargetsThatCannotBeStoredAreNamed) {
  EXPECT_EQ(UserProgramNameProblem("Editor"), "");
  EXPECT_NE(UserProgramNameProblem("   "), "");
  EXPECT_NE(UserProgramNameProblem(std::string(81, 'n')), "");
  // 80 characters is exactly the limit and passes, while 81 fails.
  EXPECT_EQ(UserProgramNameProblem(std::string(80, 'n')), "");
  EXPECT_NE(UserProgramNameProblem("two\nlines"), "");
  // An empty target is allowed, since a new item has none.
  EXPECT_EQ(UserProgramTargetProblem(""), "");
  EXPECT_NE(UserProgramTargetProblem(std::string(261, 't')), "");
  // Stored, this text would start a new [Sound] line in the file, so the line break is refused.
  EXPECT_NE(UserProgramTargetProblem("gedit\r\n[Sound]"), "");
}

}  // namespace
}  // namespace tarvok
