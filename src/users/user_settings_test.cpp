/*
 * Checks UserSettings on a real user.mli in a temporary directory: the exact bytes of a new file,
 * caching of the animation and sound values, the compaction mapping, the general-options path with
 * its refusals, frame placement, the help tip and undo rules, and damaged or unwritable files.
 * Tests write the file's bytes directly and read back through UserSettings or its ProfileFile.
 */
#include "users/user_settings.h"

#include <gtest/gtest.h>

#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/fresh_user_settings.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/general_options.h"

namespace tarvok {
namespace {

// path_ only names user.mli in a fresh directory, so each test starts with no file unless it
// writes one; host_ records the messages shown.
class UserSettingsTest : public ::testing::Test {
 protected:
  UserSettingsTest() : path_(dir_.File("user.mli")) {}

  TempDir dir_;
  std::string path_;
  ScriptedHost host_;
};

TEST_F(UserSettingsTest, CreationWritesTheKeysInOrderOnceOnly) {
  UserSettings settings(path_);
  ASSERT_TRUE(settings.CreateOrLoad());
  EXPECT_EQ(FileBytes(path_), kFreshUserSettings);
  EXPECT_TRUE(settings.AnimationOn());
  EXPECT_EQ(settings.AnimationSpeed(), 3);
  EXPECT_TRUE(settings.SoundOn());
  EXPECT_EQ(settings.CompactChoice(), kCompactOften);
  EXPECT_EQ(settings.CompactThreshold(), 200 * 1024);
  EXPECT_TRUE(settings.HelpMenuAutoShow());
  FramePlacement placement;
  // The new file holds x..y1 but no zoomed key, so no placement is saved.
  EXPECT_EQ(settings.ReadFramePlacement(&placement), -1);

  ASSERT_TRUE(settings.SetSound(false));
  // A second object finds the file readable and must not recreate it, so the sound=0 just written
  // survives.
  UserSettings again(path_);
  ASSERT_TRUE(again.CreateOrLoad());
  EXPECT_FALSE(again.SoundOn());
}

TEST_F(UserSettingsTest, AMissingSpeedReadsThreeAndIsWrittenBack) {
  WriteFileBytes(path_, "[Animate]\nanimate=0\n");
  UserSettings settings(path_);
  ASSERT_TRUE(settings.CreateOrLoad());
  EXPECT_FALSE(settings.AnimationOn());
  EXPECT_EQ(settings.AnimationSpeed(), 3);
  EXPECT_EQ(FileBytes(path_), "[Animate]\nanimate=0\nspeed=3\n");
  // Values are held in memory once read.
  WriteFileBytes(path_, "[Animate]\nanimate=1\nspeed=9\n");
  EXPECT_FALSE(settings.AnimationOn());
  EXPECT_EQ(settings.AnimationSpeed(), 3);
  ASSERT_TRUE(settings.SetAnimation(true));
  EXPECT_TRUE(settings.AnimationOn());
}

TEST_F(UserSettingsTest, CompactionChoicesMapToThresholds) {
  UserSettings settings(path_);
  struct Case {
    const char* value;
    int choice;
    int64_t threshold;
  } cases[] = {{"100", 10, 102400},   {"200", 11, 204800}, {"500", 12, 512000},
               {"1000", 13, 1024000}, {"-1", 14, -1},      {"300", 14, 300 * 1024}};
  for (const Case& c : cases) {
    WriteFileBytes(path_, std::string("[EmptySize]\nEmptySize=") + c.value + "\n");
    EXPECT_EQ(settings.CompactChoice(), c.choice) << c.value;
    EXPECT_EQ(settings.CompactThreshold(), c.threshold) << c.value;
  }
  for (auto [choice, value] : {std::pair{10, "100"}, {13, "1000"}, {14, "-1"}, {99, "-1"}}) {
    ASSERT_TRUE(settings.SetCompactChoice(choice));
    EXPECT_EQ(settings.file().Get("EmptySize", "EmptySize"), value) << choice;
  }
}

TEST_F(UserSettingsTest, GeneralOptionsStoreTheRestBeforeRefusingTheSpeed) {
  UserSettings settings(path_);
  ASSERT_TRUE(settings.CreateOrLoad());
  GeneralOptions options = LoadGeneralOptions(settings);
  EXPECT_EQ(options.compact_choice, kCompactOften);
  EXPECT_EQ(options.speed_text, "3");

  options.compact_choice = kCompactNever;
  options.sound = false;
  options.animation = false;
  // Each text is refused: too large, zero, empty, not a number, beyond an int, trailing text.
  for (const char* speed : {"11", "0", "", "abc", "4294967297", "5x"}) {
    options.speed_text = speed;
    EXPECT_FALSE(ApplyGeneralOptions(settings, host_, options)) << speed;
  }
  EXPECT_EQ(host_.message_ids(), std::vector<int>(6, 1049));
  EXPECT_EQ(host_.messages()[0].text, "The speed of animation must be betwwen 1 and 10.");
  // A fresh object reads the file: the other options were stored although the speed was refused,
  // and the speed stayed 3.
  UserSettings reread(path_);
  EXPECT_EQ(reread.CompactChoice(), kCompactNever);
  EXPECT_FALSE(reread.SoundOn());
  EXPECT_FALSE(reread.AnimationOn());
  EXPECT_EQ(reread.AnimationSpeed(), 3);

  // A leading space is accepted, and 10 is the upper bound that passes.
  options.speed_text = " 10";
  EXPECT_TRUE(ApplyGeneralOptions(settings, host_, options));
  EXPECT_EQ(UserSettings(path_).AnimationSpeed(), 10);
}

TEST_F(UserSettingsTest, FramePlacementSurvivesAMaximisedCloseAndIgnoresAMinimisedOne) {
  UserSettings settings(path_);
  ASSERT_TRUE(settings.CreateOrLoad());
  FramePlacement normal{FramePlacement::State::kNormal, 29, 14, 698, 508};
  ASSERT_TRUE(settings.SaveFramePlacement(normal));
  FramePlacement read;
  EXPECT_EQ(settings.ReadFramePlacement(&read), 0);
  EXPECT_EQ(read, normal);

  // The coordinates given are ignored for a maximised frame: only zoomed changes and x1 keeps 698.
  ASSERT_TRUE(settings.SaveFramePlacement({FramePlacement::State::kMaximised, 0, 0, 1, 1}));
  EXPECT_EQ(settings.ReadFramePlacement(&read), 1);
  EXPECT_EQ(settings.file().Get("Coord", "zoomed"), "1");
  EXPECT_EQ(settings.file().Get("Coord", "x1"), "698");

  // A minimised close writes nothing, so the file still says maximised.
  ASSERT_TRUE(settings.SaveFramePlacement({FramePlacement::State::kMinimised, 5, 5, 6, 6}));
  EXPECT_EQ(settings.ReadFramePlacement(&read), 1);
  ASSERT_TRUE(settings.SaveChildZoom(true));
  EXPECT_EQ(settings.file().Get("Coord", "zoomedchld"), "1");

  // A normal state with a coordinate missing is no saved placement.
  ASSERT_TRUE(settings.file().Write("Coord", "zoomed", "0"));
  ASSERT_TRUE(settings.file().DeleteKey("Coord", "y1"));
  EXPECT_EQ(settings.ReadFramePlacement(&read), -1);
}

TEST_F(UserSettingsTest, HelpMenuAndUndoCapacityRules) {
  UserSettings settings(path_);
  for (auto [value, on] : {std::pair{"1", true}, {"0", false}, {"2", false}, {"x", false}}) {
    // Resetting to on first shows each read comes from the value just written, not a leftover.
    ASSERT_TRUE(settings.SetHelpMenuAutoShow(true));
    ASSERT_TRUE(settings.file().Write("Tip", "State", value));
    EXPECT_EQ(settings.HelpMenuAutoShow(), on) << value;
  }
  ASSERT_TRUE(settings.SetHelpMenuAutoShow(true));
  EXPECT_EQ(settings.file().Get("Tip", "State"), "1");

  EXPECT_EQ(settings.ReadUndoCapacity(), 20);
  EXPECT_EQ(settings.file().Get("Undo", "nm"), "20");
  for (auto [value, capacity] : {std::pair{"1", 1}, {"50", 50}, {"0", 20}, {"51", 20}}) {
    ASSERT_TRUE(settings.file().Write("Undo", "nm", value));
    EXPECT_EQ(settings.ReadUndoCapacity(), capacity) << value;
    // Out-of-range values read as 20 but the file keeps them unchanged.
    EXPECT_EQ(settings.file().Get("Undo", "nm"), value);
  }
}

TEST_F(UserSettingsTest, AnUnreadableOrDamagedFileReadsAsDefaults) {
  WriteFileBytes(path_, std::string("\0\xff[Animate\nspeed\n=\n[Sound]sound=0\n\xfe", 34));
  UserSettings settings(path_);
  ASSERT_TRUE(settings.CreateOrLoad());
  // Whatever the damaged bytes parse as, sound still reads as on and the threshold as 200 KB.
  EXPECT_TRUE(settings.SoundOn());
  EXPECT_EQ(settings.CompactThreshold(), 200 * 1024);

  // The missing directory stops the file being created: CreateOrLoad fails and the getters answer
  // from the creation values in memory and the absent-key defaults.
  UserSettings nowhere(dir_.File("missing/user.mli"));
  EXPECT_FALSE(nowhere.CreateOrLoad());
  EXPECT_EQ(nowhere.AnimationSpeed(), 3);
  EXPECT_TRUE(nowhere.AnimationOn());
  EXPECT_EQ(nowhere.ReadUndoCapacity(), 20);
}

}  // namespace
}  // namespace tarvok
