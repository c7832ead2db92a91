/*
 * Drives LoginFlow against a real temporary directory, a scripted host and a scripted LoginUi. The
 * tests cover a first run, the sample user, direct and password starts, fallback to the users
 * dialog and the fatal error for an unusable root. Users are added through NewUserForm, and the
 * default user is set straight in the registry.
 */
#include "users/login_flow.h"

#include <gtest/gtest.h>

#include <deque>

#include "common/string_table.h"
#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/new_user_form.h"
#include "users/user_registry.h"
#include "users/users_options_model.h"

namespace tarvok {
namespace {

// Answers the password dialog from a script and records what was shown.
class ScriptedLoginUi : public LoginUi {
 public:
  // Consumed front to back, one answer per password dialog shown.
  std::deque<PasswordAnswer> answers;
  // Every caption passed in, so a test can count how many times the password dialog appeared.
  std::vector<std::string> captions;
  int users_dialogs = 0;
  // When false, the users dialog always ends as Cancel.
  bool start_in_users_dialog = false;

  PasswordAnswer AskDefaultUserPassword(const std::string& caption) override {
    captions.push_back(caption);
    PasswordAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  bool RunUsersDialog(UsersDialogModel& model) override {
    ++users_dialogs;
    // Ends with Start only when the model's Start reports done; each call is counted either way.
    return start_in_users_dialog && model.Start(nullptr, false).done;
  }
};

using Choice = LoginUi::PasswordAnswer::Choice;

class LoginFlowTest : public ::testing::Test {
 protected:
  void AddUser(const std::string& name, const std::string& password = "") {
    // The registry must exist before NewUserForm can register a user.
    ASSERT_TRUE(UserRegistry(root_.path()).CreateIfMissing());
    // The password doubles as the confirmation, so the form never refuses on a mismatch.
    ASSERT_TRUE(NewUserForm(root_.path(), fs_, host_).Submit(name, password, password).done);
  }

  TempDir root_;
  FileSystem& fs_ = LocalFileSystem();
  ScriptedHost host_;
};

TEST_F(LoginFlowTest, AFirstRunCreatesAnEmptyRegistryAndShowsTheUsersDialog) {
  LoginFlow flow(root_.path(), fs_, host_);
  EXPECT_EQ(flow.Begin(), LoginFlow::Decision::kShowUsersDialog);
  UserRegistry registry(root_.path());
  EXPECT_TRUE(registry.Readable());
  EXPECT_EQ(registry.CountUsers(), 0);
  std::string contents;
  ASSERT_TRUE(ReadWholeFile(fs_, registry.path(), &contents));
  // A freshly created registry is an empty file, not one holding an empty section.
  EXPECT_EQ(contents, "");
}

TEST_F(LoginFlowTest, AFirstRunWithAnExampleDirectoryRegistersTheSampleUser) {
  ASSERT_TRUE(fs_.MakeDirectory(root_.File("Example")));
  LoginFlow flow(root_.path(), fs_, host_);
  EXPECT_EQ(flow.Begin(), LoginFlow::Decision::kShowUsersDialog);
  std::string contents;
  ASSERT_TRUE(ReadWholeFile(fs_, root_.File("orgusers.ini"), &contents));
  // When an Example directory exists, the first run writes the sample user's list entry and its
  // own section.
  EXPECT_EQ(contents, "[USERS]\nLASTUSER=1\n1=Example\n[Example]\nDIR=Example\n");
  // A second start registers nothing more.
  EXPECT_EQ(LoginFlow(root_.path(), fs_, host_).Begin(), LoginFlow::Decision::kShowUsersDialog);
  EXPECT_EQ(UserRegistry(root_.path()).CountUsers(), 1);
}

TEST_F(LoginFlowTest, TheDefaultUserWithoutPasswordStartsWithoutAnyDialog) {
  AddUser("Ann");
  AddUser("Bob");
  ASSERT_TRUE(UserRegistry(root_.path()).SetDefaultUser(1, "Bob"));
  ScriptedLoginUi ui;
  LoginFlow flow(root_.path(), fs_, host_);
  EXPECT_EQ(flow.Login(ui), 1);
  EXPECT_EQ(flow.user().name, "Bob");
  EXPECT_EQ(flow.user().directory, root_.File("Bob"));
  EXPECT_EQ(flow.user().registry_path, root_.File("orgusers.ini"));
  EXPECT_EQ(ui.users_dialogs, 0);
  EXPECT_TRUE(ui.captions.empty());

  // "More than one user" brings the users dialog back at the next start.
  UsersOptionsModel options(flow.user());
  EXPECT_TRUE(options.only_one_user());
  EXPECT_EQ(options.Text(), std::string(String(500)));
  options.Choose(UsersOptionsModel::kMoreThanOneUser);
  EXPECT_EQ(options.Text(), std::string(String(501)));
  EXPECT_TRUE(options.Ok());
  ScriptedLoginUi again;
  // After the choice is saved, the next start opens the users dialog. The scripted UI cancels it,
  // so Login returns 0.
  EXPECT_EQ(LoginFlow(root_.path(), fs_, host_).Login(again), 0);
  EXPECT_EQ(again.users_dialogs, 1);
  // Cancel in the users dialog leaves no default user.
  EXPECT_EQ(UserRegistry(root_.path()).FindDefaultUser(), std::nullopt);
}

TEST_F(LoginFlowTest, TheDefaultUsersPasswordIsAskedUntilRightOrGivenUp) {
  AddUser("Ann", "pw");
  ASSERT_TRUE(UserRegistry(root_.path()).SetDefaultUser(1, "Ann"));
  ScriptedLoginUi ui;
  // "x" and "PW" are both wrong (case counts), which gives two 1050 messages before "pw" succeeds
  // on the third dialog.
  ui.answers = {{Choice::kOk, "x"}, {Choice::kOk, "PW"}, {Choice::kOk, "pw"}};
  LoginFlow flow(root_.path(), fs_, host_);
  EXPECT_EQ(flow.Login(ui), 1);
  EXPECT_EQ(ui.captions, std::vector<std::string>(3, "User - Ann - "));
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1050, 1050}));

  ScriptedLoginUi cancel;
  cancel.answers = {{Choice::kOk, "x"}, {Choice::kCancel, ""}};
  EXPECT_EQ(LoginFlow(root_.path(), fs_, host_).Login(cancel), 0);

  ScriptedLoginUi choose;
  choose.answers = {{Choice::kChooseUser, ""}};
  EXPECT_EQ(LoginFlow(root_.path(), fs_, host_).Login(choose), 0);
  EXPECT_EQ(choose.users_dialogs, 1);
}

TEST_F(LoginFlowTest, AStoredEmptyPasswordLetsTheEmptyTextIn) {
  AddUser("Ann", "pw");
  ASSERT_TRUE(UserRegistry(root_.path()).SetDefaultUser(1, "Ann"));
  // Twenty zero bytes replace the password file, which makes the stored password empty.
  WriteFileBytes(root_.File("Ann/org.fl"), std::string(20, '\0'));
  ScriptedLoginUi ui;
  // The Cancel is never reached when the empty text opens the file.
  ui.answers = {{Choice::kOk, "pw"}, {Choice::kOk, ""}, {Choice::kCancel, ""}};
  LoginFlow flow(root_.path(), fs_, host_);
  EXPECT_EQ(flow.Login(ui), 1);
  EXPECT_EQ(ui.captions.size(), 2u);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{1050});
}

TEST_F(LoginFlowTest, AMissingOrBusyDefaultUserFallsBackToTheUsersDialog) {
  AddUser("Ann");
  AddUser("Bob");
  ASSERT_TRUE(UserRegistry(root_.path()).SetDefaultUser(1, "Bob"));
  // With Bob's data file held open read-write, Begin does not start Bob directly.
  OpenResult held = fs_.Open(root_.File("Bob/organiz.fl"), Access::kReadWrite, Share::kReadWrite,
                             Disposition::kOpenOrCreate);
  ASSERT_EQ(held.status, OpenStatus::kOk);
  EXPECT_EQ(LoginFlow(root_.path(), fs_, host_).Begin(), LoginFlow::Decision::kShowUsersDialog);
  held.file.reset();

  ASSERT_TRUE(UserRegistry(root_.path()).SetDefaultUser(1, "Ann"));
  // Ann is the default user but her directory is gone, so Login must fall back to the users
  // dialog.
  ASSERT_TRUE(fs_.RemoveDirectory(root_.File("Ann")));
  ScriptedLoginUi ui;
  ui.start_in_users_dialog = true;  // Start on the first name: Ann
  LoginFlow flow(root_.path(), fs_, host_);
  EXPECT_EQ(flow.Login(ui), 1);
  EXPECT_EQ(ui.users_dialogs, 1);
  EXPECT_EQ(flow.user().name, "Ann");
}

TEST_F(LoginFlowTest, AnUnusableRootIsFatal1119) {
  // A root that does not exist makes the program directory unusable. The scripted host raises
  // Fatal as a FatalErrorRaised exception.
  LoginFlow flow(root_.File("missing"), fs_, host_);
  try {
    (void)flow.Begin();
    FAIL() << "no fatal error";
  } catch (const FatalErrorRaised& e) {
    EXPECT_EQ(e.id(), 1119);
  }
}

}  // namespace
}  // namespace tarvok
