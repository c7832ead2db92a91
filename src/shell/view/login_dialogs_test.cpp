// The login drawn with the real dialogs, driven as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/view/control_id.h"
#include "platform/file.h"
#include "shell/view/new_user_dialog.h"
#include "shell/view/password_change_dialog.h"
#include "shell/view/password_dialogs.h"
#include "shell/view/qt_login_ui.h"
#include "shell/view/users_dialog.h"
#include "shell/view/users_options_dialog.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/modal_driver.h"
#include "users/password_file.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

// Sets the text directly, with no key events. ASSERT_NE returns only from this helper, so the
// calling test goes on after a missing control.
void Type(QWidget* dialog, int edit, const QString& text) {
  QLineEdit* line = FindControl<QLineEdit>(dialog, edit);
  ASSERT_NE(line, nullptr) << edit;
  line->setText(text);
}

// A click on a disabled button does nothing, so the enabled check turns a silently ignored click
// into a failure.
void Click(QWidget* dialog, int button) {
  QPushButton* push = FindControl<QPushButton>(dialog, button);
  ASSERT_NE(push, nullptr) << button;
  ASSERT_TRUE(push->isEnabled()) << button;
  push->click();
}

// Each test gets a fresh temporary users root, the local file system and a scripted host that
// records messages, opened help and started programs.
class LoginDialogsTest : public ::testing::Test {
 protected:
  // Registers `name` as user 1 with its directory; the default user when
  // `is_default`.
  void AddUser(const std::string& name, bool is_default) {
    // Every test here calls AddUser at most once, since it always registers id 1.
    UserRegistry registry(dir_.path());
    ASSERT_TRUE(registry.CreateIfMissing());
    ASSERT_TRUE(registry.AddUser(1, name));
    if (is_default) {
      EXPECT_TRUE(registry.SetDefaultUser(1, name));
    }
    // The user also gets a folder under the root, which SetPassword and PasswordChangeDialog reach
    // through dir_.File(name).
    ASSERT_TRUE(fs_.MakeDirectory(dir_.File(name)));
  }

  TempDir dir_;
  FileSystem& fs_ = LocalFileSystem();
  ScriptedHost host_;
};

TEST_F(LoginDialogsTest, FirstRunOpensTheNewUserDialogAtOnceThenStartsTheNewUser) {
  QtLoginUi ui(dir_.path(), fs_, host_);
  LoginFlow flow(dir_.path(), fs_, host_);
  ModalDriver driver;
  // The driver runs each handler when a modal dialog with that object name comes up. served()
  // lists the names in the order they were served.
  driver.Expect("IME", [](QWidget* dialog) {
    // Control 103 is the name edit and 1 is OK, the same ids the refused-user test types into.
    Type(dialog, 103, "Ann");
    Click(dialog, 1);
  });
  driver.Expect("Upis", [](QWidget* dialog) {
    auto* list = FindControl<QListWidget>(dialog, 101);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Ann");
    // After a new user nothing is selected yet.
    EXPECT_FALSE(FindControl<QPushButton>(dialog, 1)->isEnabled());
    // OK stays disabled until a row is current, so the row is chosen first; otherwise Click's
    // enabled check would fail.
    list->setCurrentRow(0);
    Click(dialog, 1);
  });
  // Login gives 1 here after starting Ann, and 0 after Cancel in a later test.
  EXPECT_EQ(flow.Login(ui), 1);
  EXPECT_EQ(flow.user().name, "Ann");
  // The new-user dialog came first: nothing was done in the users dialog.
  EXPECT_EQ(driver.served(), (std::vector<QString>{"IME", "Upis"}));
  EXPECT_EQ(driver.unexpected(), 0);
  EXPECT_TRUE(fs_.IsDirectory(dir_.File("Ann")));
  EXPECT_TRUE(host_.messages().empty());
}

TEST_F(LoginDialogsTest, WrongPasswordsShow1050AndNeverLockOut) {
  AddUser("Ann", true);
  ASSERT_TRUE(SetPassword(fs_, host_, dir_.File("Ann"), "secret"));
  QtLoginUi ui(dir_.path(), fs_, host_);
  LoginFlow flow(dir_.path(), fs_, host_);
  ModalDriver driver;
  // Four password prompts are queued. The first three tries ("nope", "Secret" with another case,
  // and empty) each bring message 1050 and a new prompt, and the fourth logs in.
  for (const char* attempt : {"nope", "Secret", "", "secret"}) {
    driver.Expect("DLG_LOZ2", [attempt](QWidget* dialog) {
      // The title carries the default user's name between the dashes.
      EXPECT_EQ(dialog->windowTitle(), "User - Ann - ");
      Type(dialog, 100, attempt);
      Click(dialog, 1);
    });
  }
  EXPECT_EQ(flow.Login(ui), 1);
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1050, 1050, 1050}));
}

TEST_F(LoginDialogsTest, ChooseUserLeadsToTheUsersDialogWhereAPasswordIsAskedOnStart) {
  AddUser("Ann", true);
  ASSERT_TRUE(SetPassword(fs_, host_, dir_.File("Ann"), "secret"));
  QtLoginUi ui(dir_.path(), fs_, host_);
  LoginFlow flow(dir_.path(), fs_, host_);
  ModalDriver driver;
  // Button 101 of the password prompt leads to the users dialog instead of taking a password.
  driver.Expect("DLG_LOZ2", [](QWidget* dialog) { Click(dialog, 101); });
  QPointer<QWidget> users;
  driver.Expect("Upis", [&](QWidget* dialog) {
    // A QPointer keeps the users dialog for the later Cancel and turns null if that dialog is
    // destroyed.
    users = dialog;
    // Opening the users dialog clears the default mark.
    EXPECT_FALSE(UserRegistry(dir_.path()).FindDefaultUser().has_value());
    FindControl<QCheckBox>(dialog, 110)->setChecked(true);
    Click(dialog, 1);  // asks the password
  });
  driver.Expect("LOZINKA", [&](QWidget* dialog) {
    Type(dialog, 101, "wrong");
    Click(dialog, 1);
    // The users dialog stays; leave it with Cancel.
    QTimer::singleShot(0, [&] { Click(users, 2); });
  });
  // Cancel ends the login with 0, and only the single 1050 from the wrong password is shown.
  EXPECT_EQ(flow.Login(ui), 0);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1050}));
  EXPECT_EQ(driver.unexpected(), 0);
  EXPECT_TRUE(driver.done());
  // Cancel leaves no default user.
  EXPECT_FALSE(UserRegistry(dir_.path()).FindDefaultUser().has_value());
}

TEST_F(LoginDialogsTest, EveryEditHoldsItsLimit) {
  AddUser("Ann", false);
  NewUserDialog new_user(dir_.path(), fs_, host_);
  DefaultUserPasswordDialog default_password("User - Ann - ");
  PasswordPromptDialog prompt("Ann");
  PasswordChangeDialog change(dir_.File("Ann"), fs_, host_);
  struct Case {
    QWidget* dialog;
    int edit;
    int limit;
  };
  // Each case gives a dialog, an edit id and its maximum length: 8 for the new user's name and 19
  // for every password edit.
  const Case cases[] = {{&new_user, 103, 8},          {&new_user, 101, 19}, {&new_user, 102, 19},
                        {&default_password, 100, 19}, {&prompt, 101, 19},   {&change, 102, 19},
                        {&change, 104, 19},           {&change, 101, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog->objectName().toStdString() + " " + std::to_string(c.edit));
    QLineEdit* edit = FindControl<QLineEdit>(c.dialog, c.edit);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->maxLength(), c.limit);
    // Some edits start disabled, such as the old-password edit of a user without one, and a
    // disabled edit takes no typed keys. Enabling it lets the overflow check run.
    edit->setEnabled(true);
    // Five characters past the limit are typed, 24 for a limit of 19, and the text must stop at
    // 19.
    QTest::keyClicks(edit, QString(c.limit + 5, QChar('x')));
    EXPECT_EQ(edit->text().size(), c.limit);
  }
}

TEST_F(LoginDialogsTest, RefusedNewUsersKeepTheDialogOpenAndChangeNothing) {
  AddUser("Ann", false);
  struct Case {
    const char* name;
    const char* password;
    const char* confirmation;
    int message;
    int focus;
  };
  const Case cases[] = {
      {"", "", "", 1056, 103}, {"ann", "", "", 1057, 103}, {"Bob", "pw", "pW", 1058, 102}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The previous case's messages are cleared, so each case checks only its own message.
    host_.ClearMessages();
    NewUserDialog dialog(dir_.path(), fs_, host_);
    dialog.show();
    Type(&dialog, 103, c.name);
    Type(&dialog, 101, c.password);
    Type(&dialog, 102, c.confirmation);
    Click(&dialog, 1);
    EXPECT_EQ(host_.message_ids(), std::vector<int>{c.message});
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_NE(dialog.focusWidget(), nullptr);
    EXPECT_EQ(dialog.focusWidget()->objectName(), ControlName(c.focus));
    // The registry still holds only Ann after each refusal, and below, no folder was made for Bob.
    EXPECT_EQ(UserRegistry(dir_.path()).CountUsers(), 1);
  }
  EXPECT_FALSE(fs_.IsDirectory(dir_.File("Bob")));
}

TEST_F(LoginDialogsTest, PasswordDialogWithoutAnOldPassword) {
  AddUser("Ann", false);
  PasswordChangeDialog dialog(dir_.File("Ann"), fs_, host_);
  dialog.show();
  // Without an old password, edit 101 and button 106 are disabled.
  EXPECT_FALSE(FindControl<QLineEdit>(&dialog, 101)->isEnabled());
  EXPECT_FALSE(FindControl<QPushButton>(&dialog, 106)->isEnabled());
  bool label_found = false;
  for (QLabel* label : dialog.findChildren<QLabel*>())
    label_found |= label->text() == "User has no Old Password";
  EXPECT_TRUE(label_found);

  // An empty new password is refused with 1060, and the dialog stays open.
  Click(&dialog, 1);  // an empty new password
  EXPECT_EQ(host_.message_ids(), std::vector<int>{1060});
  EXPECT_TRUE(dialog.isVisible());
  Type(&dialog, 102, "new");
  Type(&dialog, 104, "new");
  Click(&dialog, 1);
  // Matching new passwords accept the dialog, and the stored password then checks as "new".
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(CheckPassword(fs_, host_, dir_.File("Ann"), "new"));
}

TEST_F(LoginDialogsTest, UsersOptionsShowTheTextOfTheCheckedChoiceAndSetTheDefault) {
  AddUser("Ann", false);
  UsersOptionsDialog dialog(MakeCurrentUser(dir_.path(), "Ann"), host_);
  auto* one = FindControl<QAbstractButton>(&dialog, 101);
  auto* many = FindControl<QAbstractButton>(&dialog, 102);
  auto* text = FindControl<QLabel>(&dialog, 2125);
  // The dialog opens with "More than one user" (102) checked, and label 2125 shows the text of
  // whichever choice is checked.
  EXPECT_TRUE(many->isChecked());
  EXPECT_TRUE(text->text().startsWith("More than one user"));
  one->click();
  EXPECT_TRUE(text->text().startsWith("Only one user"));
  // Button 4321 opens help; the host records the file and key joined by '#'.
  Click(&dialog, 4321);
  EXPECT_EQ(host_.help_opened(), std::vector<std::string>{"tarvok.hlp#Users"});
  Click(&dialog, 1);
  // Accepting with "Only one user" checked makes Ann the default user.
  EXPECT_EQ(UserRegistry(dir_.path()).FindDefaultUser(), std::optional<std::string>("Ann"));
}

TEST_F(LoginDialogsTest, GettingStartedAndBackgroundOfTheUsersDialog) {
  AddUser("Ann", false);
  UsersDialogModel model(dir_.path(), fs_, host_);
  ASSERT_TRUE(model.Open());
  UsersDialog dialog(model, dir_.path(), fs_, host_);
  // Triggers Getting Started actions 97, 98 and 99 by their command object names, and each opens
  // its help file at its key.
  for (int topic : {97, 98, 99})
    dialog.getting_started_menu()->findChild<QAction*>(CommandName(topic))->trigger();
  EXPECT_EQ(host_.help_opened(),
            (std::vector<std::string>{"getstart.hlp#Getstart (1)", "Back.hlp#Background",
                                      "Whatis.hlp#Tarvok"}));

  // When the program cannot be started, button 120 shows one message and stays enabled for another
  // try.
  host_.set_programs_start(false);
  Click(&dialog, 120);
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].text, "Cannot find Reminder.exe");
  EXPECT_TRUE(FindControl<QPushButton>(&dialog, 120)->isEnabled());
  TempDir config;  // the autostart entry goes there
  // XDG_CONFIG_HOME points at the temporary folder only around the click and is unset again before
  // the checks.
  ASSERT_EQ(setenv("XDG_CONFIG_HOME", config.path().c_str(), 1), 0);
  host_.set_programs_start(true);
  Click(&dialog, 120);
  ASSERT_EQ(unsetenv("XDG_CONFIG_HOME"), 0);
  EXPECT_EQ(host_.started_programs().back(), "tarvok-reminder");
  // After a successful start, button 120 is disabled.
  EXPECT_FALSE(FindControl<QPushButton>(&dialog, 120)->isEnabled());
}

}  // namespace
}  // namespace tarvok
