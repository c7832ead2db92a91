/*
 * Runs GeneralOptionsDialog against a settings file in a temporary folder and a scripted host that
 * records messages and help requests. Controls are looked up by their numeric ids, the way the
 * dialog numbers them. The tests cover the values shown on opening, a rejected speed that still
 * stores the other fields, and an accepted speed that closes the dialog.
 */
#include "shell/view/general_options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/view/control_id.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

class GeneralOptionsDialogTest : public ::testing::Test {
 protected:
  // A new settings file per test; its defaults are the ones the first test expects: Often, sound
  // and animation on, speed 3.
  GeneralOptionsDialogTest() : settings_(dir_.File("user.mli")) {
    EXPECT_TRUE(settings_.CreateOrLoad());
  }

  TempDir dir_;
  UserSettings settings_;
  ScriptedHost host_;
};

TEST_F(GeneralOptionsDialogTest, OpensOnTheStoredSettings) {
  GeneralOptionsDialog dialog(settings_, host_);
  EXPECT_TRUE(FindControl<QRadioButton>(&dialog, 11)->isChecked());  // 200 KB: "Often"
  EXPECT_TRUE(FindControl<QCheckBox>(&dialog, 16)->isChecked());
  EXPECT_TRUE(FindControl<QCheckBox>(&dialog, 17)->isChecked());
  EXPECT_EQ(FindControl<QLineEdit>(&dialog, 15)->text(), "3");
  EXPECT_EQ(FindControl<QLineEdit>(&dialog, 15)->maxLength(), 10);
  EXPECT_FALSE(FindControl<QPushButton>(&dialog, 20)->isEnabled());
}

TEST_F(GeneralOptionsDialogTest, SpeedOutOfRangeStoresTheRestShows1049AndStaysOpen) {
  // Above the range, zero, not a number, and negative.
  for (const char* speed : {"11", "0", "abc", "-2"}) {
    SCOPED_TRACE(speed);
    host_.ClearMessages();
    // A new dialog each round, so every round starts from what the previous one stored.
    GeneralOptionsDialog dialog(settings_, host_);
    dialog.show();
    FindControl<QRadioButton>(&dialog, 13)->setChecked(true);
    FindControl<QCheckBox>(&dialog, 16)->setChecked(false);
    FindControl<QCheckBox>(&dialog, 17)->setChecked(false);
    FindControl<QLineEdit>(&dialog, 15)->setText(speed);
    FindControl<QPushButton>(&dialog, 1)->click();
    EXPECT_EQ(host_.message_ids(), std::vector<int>{1049});
    EXPECT_TRUE(dialog.isVisible());
    // Compaction, sound and animation are stored although the speed was rejected, and the speed
    // keeps its old value 3.
    EXPECT_EQ(settings_.CompactChoice(), 13);
    EXPECT_FALSE(settings_.SoundOn());
    EXPECT_FALSE(settings_.AnimationOn());
    EXPECT_EQ(settings_.AnimationSpeed(), 3);
  }
  // Reading the file again shows that the values were written to it, not only kept in memory.
  UserSettings reread(dir_.File("user.mli"));
  EXPECT_EQ(reread.AnimationSpeed(), 3);
  EXPECT_FALSE(reread.SoundOn());
}

TEST_F(GeneralOptionsDialogTest, ValidSpeedIsStoredAndTheDialogCloses) {
  GeneralOptionsDialog dialog(settings_, host_);
  dialog.show();
  FindControl<QRadioButton>(&dialog, 14)->setChecked(true);
  FindControl<QLineEdit>(&dialog, 15)->setText("10");
  FindControl<QPushButton>(&dialog, 1)->click();
  EXPECT_TRUE(host_.messages().empty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(settings_.AnimationSpeed(), 10);
  // The No Compact choice stores a threshold of -1.
  EXPECT_EQ(settings_.CompactThreshold(), -1);
  // 4321 is the id the Help button carries; it opens the main help file at the dialog's topic.
  FindControl<QPushButton>(&dialog, 4321)->click();
  EXPECT_EQ(host_.help_opened(), std::vector<std::string>{"tarvok.hlp#General Options"});
}

}  // namespace
}  // namespace tarvok
