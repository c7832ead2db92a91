/*
 * Tests the users dialog model against a real temporary install. The fixture adds Ann (empty
 * password) and Bob ("pw") through the new-user form and then makes Bob the default. Each test
 * builds a model over that directory and drives Open, Select, Start, DeleteSelected, BeginNewUser,
 * UserAdded, StartBackground and the help entries. It checks the name list, the enabled flags, the
 * registry afterwards, and the message ids and texts the scripted host recorded. Password prompts
 * are plain functions that return the typed text, or an empty optional for Cancel.
 */
#include "users/users_dialog_model.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/file.h"
#include "platform/profile_file.h"
#include "testing/file_bytes.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/background_reminder.h"
#include "users/new_user_form.h"
#include "users/password_file.h"
#include "users/user_actions.h"
#include "users/user_registry.h"
#include "users/workspace_files.h"

namespace tarvok {
namespace {

// A prompt that answers as if `text` had been typed and confirmed; the lambda keeps its own copy
// of the text.
PasswordPrompt Typed(const std::string& text) {
  return [text] { return std::optional<std::string>(text); };
}
// An empty optional stands for Cancel of the password prompt. The tests expect Start and
// DeleteSelected then to report neither done nor a message.
const PasswordPrompt kCancelled = [] { return std::optional<std::string>(); };

class UsersDialogModelTest : public ::testing::Test {
 protected:
  // The registry is created before the two users are submitted. Bob, who has a password, is then
  // made the default so that the opening test can see Open clear it.
  UsersDialogModelTest() : registry_(root_.path()) {
    EXPECT_TRUE(registry_.CreateIfMissing());
    for (auto [name, password] : {std::pair{"Ann", ""}, {"Bob", "pw"}}) {
      NewUserForm form(root_.path(), fs_, host_);
      EXPECT_TRUE(form.Submit(name, password, password).done);
    }
    EXPECT_TRUE(registry_.SetDefaultUser(1, "Bob"));
  }

  // Holds a user's organiz.fl the way a running copy of the program does.
  OpenResult Hold(const std::string& name) {
    // Opening with read-write sharing keeps the file held while the returned handle lives.
    // IsDatabaseInUse opens without sharing and so meets a sharing violation; resetting the handle
    // ends the hold.
    return fs_.Open(root_.File(name + "/organiz.fl"), Access::kReadWrite, Share::kReadWrite,
                    Disposition::kOpenOrCreate);
  }

  TempDir root_;
  FileSystem& fs_ = LocalFileSystem();
  ScriptedHost host_;
  UserRegistry registry_;
};

// Bob is the default before Open, and Open must clear the mark. Only a Start with the box checked
// sets it again.
TEST_F(UsersDialogModelTest, OpeningListsUsersSelectsTheFirstAndClearsTheDefault) {
  ASSERT_EQ(registry_.FindDefaultUser(), "Bob");
  UsersDialogModel model(root_.path(), fs_, host_);
  ASSERT_TRUE(model.Open());
  EXPECT_EQ(model.names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(model.selection(), 0u);
  EXPECT_FALSE(model.new_user_at_once());
  EXPECT_TRUE(model.start_enabled() && model.delete_enabled() && model.password_enabled());
  EXPECT_EQ(registry_.FindDefaultUser(), std::nullopt);
  EXPECT_FALSE(registry_.file().Get("Bob", "default"));

  // Start with the box checked makes the started user the default.
  model.Select(1);
  // set_default is true, so Bob becomes the default again, and a right password shows no message
  // at all.
  DialogOutcome started = model.Start(Typed("pw"), true);
  EXPECT_TRUE(started.done);
  EXPECT_EQ(model.user().name, "Bob");
  EXPECT_EQ(model.user().directory, root_.File("Bob"));
  EXPECT_EQ(registry_.FindDefaultUser(), "Bob");
  EXPECT_TRUE(host_.messages().empty());
}

TEST_F(UsersDialogModelTest, GettingStartedFollowsTheSelectedUsersTipSetting) {
  ASSERT_TRUE(ProfileFile(root_.File("Bob/user.mli")).Write("Tip", "State", "0"));
  UsersDialogModel model(root_.path(), fs_, host_);
  ASSERT_TRUE(model.Open());
  EXPECT_TRUE(model.getting_started_visible());
  model.Select(1);
  EXPECT_FALSE(model.getting_started_visible());
}

// Three wrong passwords in a row each give 1050, and the right one still works afterwards, so
// there is no lockout. A Start without the box checked leaves no default.
TEST_F(UsersDialogModelTest, StartRefusesDataInUseAndWrongPasswordsWithoutLockingOut) {
  UsersDialogModel model(root_.path(), fs_, host_);
  ASSERT_TRUE(model.Open());
  model.Select(1);
  for (int attempt = 0; attempt < 3; ++attempt)
    EXPECT_EQ(model.Start(Typed("PW"), false).message, 1050);
  DialogOutcome cancelled = model.Start(kCancelled, false);
  EXPECT_FALSE(cancelled.done);
  EXPECT_EQ(cancelled.message, 0);
  EXPECT_TRUE(model.Start(Typed("pw"), false).done);
  EXPECT_EQ(registry_.FindDefaultUser(), std::nullopt);

  // While Ann's organiz.fl is held, Start reports 1052 and Delete reports 1054, each shown once.
  // Ann's directory is left in place.
  OpenResult held = Hold("Ann");
  ASSERT_EQ(held.status, OpenStatus::kOk);
  model.Select(0);
  host_.ClearMessages();
  EXPECT_EQ(model.Start(nullptr, false).message, 1052);
  EXPECT_EQ(model.DeleteSelected(nullptr).message, 1054);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1052, 1054}));
  EXPECT_TRUE(fs_.IsDirectory(root_.File("Ann")));
  // Releasing the handle ends the in-use state, so the same Start now succeeds.
  held.file.reset();
  EXPECT_TRUE(model.Start(nullptr, false).done);
}

// The password is checked before question 1143 is asked. A wrong one stops at 1050, Cancel shows
// nothing, and a No answer leaves Bob's files.
TEST_F(UsersDialogModelTest, DeleteAsksThePasswordThenTheQuestion) {
  UsersDialogModel model(root_.path(), fs_, host_);
  ASSERT_TRUE(model.Open());
  model.Select(1);
  EXPECT_EQ(model.DeleteSelected(Typed("nope")).message, 1050);
  EXPECT_FALSE(model.DeleteSelected(kCancelled).done);
  host_.AnswerNext(false);
  EXPECT_FALSE(model.DeleteSelected(Typed("pw")).done);
  EXPECT_TRUE(fs_.Exists(root_.File("Bob/org.fl")));
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1050, 1143}));

  // After a Yes, the list is refilled with nothing selected, so every user button is disabled. The
  // registry's last user drops to 1.
  host_.AnswerNext(true);
  EXPECT_TRUE(model.DeleteSelected(Typed("pw")).done);
  EXPECT_EQ(model.names(), std::vector<std::string>{"Ann"});
  EXPECT_FALSE(model.start_enabled() || model.delete_enabled() || model.password_enabled());
  EXPECT_FALSE(fs_.Exists(root_.File("Bob")));
  EXPECT_EQ(registry_.LastUser(), 1);
}

// Only names of the fixed set are removed, in the directory and in its backup. Cy's directory
// keeps its own file, yet the call still returns true, because no file of the set failed to go.
TEST_F(UsersDialogModelTest, DeleteWorkspaceRemovesTheFileSetAndBackupButKeepsStrangers) {
  std::string dir = root_.File("Ann");
  ASSERT_TRUE(fs_.MakeDirectory(dir + "/backup"));
  for (const char* name : {"organiz.fl", "user.mli", "undo.fl", "backup/notes.tem"}) {
    WriteFileBytes(dir + "/" + name, "");
  }
  EXPECT_TRUE(DeleteWorkspace(fs_, dir));
  EXPECT_FALSE(fs_.Exists(dir));

  ASSERT_TRUE(fs_.MakeDirectory(root_.File("Cy")));
  WriteFileBytes(root_.File("Cy/mine.txt"), "");
  EXPECT_TRUE(DeleteWorkspace(fs_, root_.File("Cy")));
  EXPECT_TRUE(fs_.Exists(root_.File("Cy/mine.txt")));
}

// With both users deleted the list is empty, so the dialog would run New User at once. UserAdded
// refills the list but selects nothing, so Start stays disabled.
TEST_F(UsersDialogModelTest, NewUserAtOnceWhenNobodyIsRegistered) {
  host_.AnswerNext(true);
  ASSERT_TRUE(DeleteUser(fs_, host_, root_.path(), "Ann", nullptr).done);
  host_.AnswerNext(true);
  ASSERT_TRUE(DeleteUser(fs_, host_, root_.path(), "Bob", Typed("pw")).done);
  UsersDialogModel model(root_.path(), fs_, host_);
  ASSERT_TRUE(model.Open());
  EXPECT_TRUE(model.new_user_at_once());
  EXPECT_FALSE(model.start_enabled());
  EXPECT_TRUE(model.BeginNewUser());
  NewUserForm form(root_.path(), fs_, host_);
  ASSERT_TRUE(form.Submit("Cy", "", "").done);
  model.UserAdded();
  EXPECT_EQ(model.names(), std::vector<std::string>{"Cy"});
  EXPECT_FALSE(model.start_enabled());
}

// Removing the registry file makes Open fail, and the host shows message 1051 with its text.
TEST_F(UsersDialogModelTest, WithoutARegistryTheDialogEndsWithMessage1051) {
  fs_.Remove(registry_.path());
  UsersDialogModel model(root_.path(), fs_, host_);
  EXPECT_FALSE(model.Open());
  EXPECT_EQ(host_.message_ids(), std::vector<int>{1051});
  EXPECT_EQ(host_.messages()[0].text, "\"Ini\" file does not exist.");
}

TEST_F(UsersDialogModelTest, BackgroundAndGettingStarted) {
  // The autostart entry goes to a folder of the test's own.
  TempDir config;
  // Pointing XDG_CONFIG_HOME at a private folder keeps the autostart entry out of the real
  // configuration; it is unset before the help checks.
  ASSERT_EQ(setenv("XDG_CONFIG_HOME", config.path().c_str(), 1), 0);
  UsersDialogModel model(root_.path(), fs_, host_);
  ASSERT_TRUE(model.Open(/*reminder_autostarts=*/false));
  // The host is scripted to fail program starts. The model must then show the box, keep Background
  // enabled and register nothing.
  host_.set_programs_start(false);
  model.StartBackground();
  EXPECT_TRUE(model.background_enabled());
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].text, "Cannot find Reminder.exe");
  EXPECT_FALSE(IsBackgroundReminderRegistered());
  host_.set_programs_start(true);
  model.StartBackground();
  EXPECT_FALSE(model.background_enabled());
  EXPECT_EQ(host_.started_programs().back(), "tarvok-reminder");
  EXPECT_TRUE(IsBackgroundReminderRegistered());
  ASSERT_EQ(unsetenv("XDG_CONFIG_HOME"), 0);

  // 97, 98 and 99 are kHelpNewUser, kHelpBackground and kHelpWhatIs, each opening its help file at
  // its topic.
  for (int topic : {97, 98, 99}) model.OpenGettingStartedHelp(topic);
  EXPECT_EQ(host_.help_opened(),
            (std::vector<std::string>{"getstart.hlp#Getstart (1)", "Back.hlp#Background",
                                      "Whatis.hlp#Tarvok"}));
}

}  // namespace
}  // namespace tarvok
