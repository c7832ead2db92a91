/*
 * Exercises NewUserForm against a real temporary directory and a scripted host. The tests cover
 * number assignment and the registry's last-user value across adds and deletes, and each refusal
 * with its message and focus. They also cover name normalisation, reuse of an existing directory,
 * the stored password file and the limit of five users. Numbers() renders the registry as
 * "number=name" pairs followed by the last-user value, so one string comparison checks the whole
 * list.
 */
#include "users/new_user_form.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/password_file.h"
#include "users/user_actions.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

class NewUserFormTest : public ::testing::Test {
 protected:
  NewUserFormTest() : registry_(root_.path()) { EXPECT_TRUE(registry_.CreateIfMissing()); }

  NewUserForm::Outcome Add(const std::string& name, const std::string& password = "",
                           const std::string& confirmation = "") {
    NewUserForm form(root_.path(), fs_, host_);
    return form.Submit(name, password, confirmation);
  }
  void Delete(const std::string& name) {
    // Answers yes to the next question the host is asked during DeleteUser.
    host_.AnswerNext(true);
    ASSERT_TRUE(DeleteUser(fs_, host_, root_.path(), name, nullptr).done) << name;
  }
  std::string Numbers() {
    std::string out;
    for (const RegisteredUser& u : registry_.Users())
      out += std::to_string(u.number) + "=" + u.name + " ";
    // -1 stands for a missing last-user value, so it cannot be confused with the 0 the registry
    // holds once it is empty.
    return out + "last=" + std::to_string(registry_.LastUser().value_or(-1));
  }

  TempDir root_;
  FileSystem& fs_ = LocalFileSystem();
  ScriptedHost host_;
  UserRegistry registry_;
};

TEST_F(NewUserFormTest, NumbersFillGapsAndLastUserFollowsTheHighestNumber) {
  for (const char* name : {"Ann", "Bob", "Cy"}) ASSERT_TRUE(Add(name).done) << name;
  EXPECT_EQ(Numbers(), "1=Ann 2=Bob 3=Cy last=3");
  EXPECT_EQ(registry_.file().GetString("Bob", "DIR"), "Bob");
  EXPECT_TRUE(fs_.IsDirectory(root_.File("Bob")));

  Delete("Bob");
  // Deleting Bob leaves a gap at 2, while last stays 3 because Cy still holds the highest number.
  EXPECT_EQ(Numbers(), "1=Ann 3=Cy last=3");
  EXPECT_FALSE(registry_.file().HasSection("Bob"));
  EXPECT_FALSE(fs_.Exists(root_.File("Bob")));

  ASSERT_TRUE(Add("Dan").done);
  // The new user Dan fills the lowest free number, 2, rather than taking 4.
  EXPECT_EQ(Numbers(), "1=Ann 2=Dan 3=Cy last=3");

  Delete("Cy");
  // Removing the highest number, 3, lowers last to the highest remaining number, 2.
  EXPECT_EQ(Numbers(), "1=Ann 2=Dan last=2");
  Delete("Ann");
  Delete("Dan");
  EXPECT_EQ(Numbers(), "last=0");
  EXPECT_EQ(registry_.CountUsers(), 0);
  // Each of the four deletions showed message 1143.
  EXPECT_TRUE(host_.message_ids() == std::vector<int>(4, 1143));
}

TEST_F(NewUserFormTest, RefusalsNameTheMessageAndTheFieldAndChangeNothing) {
  ASSERT_TRUE(Add("Ann").done);
  struct Case {
    const char* name;
    const char* password;
    const char* confirmation;
    int message;
    int focus;
  } cases[] = {
      {"", "", "", 1056, NewUserForm::kNameEdit},
      {" ", "", "", 1056, NewUserForm::kNameEdit},
      {"ann", "", "", 1057, NewUserForm::kNameEdit},
      {"A nn", "", "", 1057, NewUserForm::kNameEdit},
      {"Eve", "secret", "Secret", 1058, NewUserForm::kConfirmationEdit},
      {"Eve", "secret", "", 1058, NewUserForm::kConfirmationEdit},
      {"a/b", "", "", 1059, NewUserForm::kNameEdit},
      {"..", "", "", 1059, NewUserForm::kNameEdit},
      {"users", "", "", 1059, NewUserForm::kNameEdit},
      {"[x]", "", "", 1059, NewUserForm::kNameEdit},
  };
  for (const Case& c : cases) {
    host_.ClearMessages();
    NewUserForm::Outcome outcome = Add(c.name, c.password, c.confirmation);
    EXPECT_FALSE(outcome.done) << c.name;
    EXPECT_EQ(outcome.message, c.message) << c.name;
    EXPECT_EQ(outcome.focus, c.focus) << c.name;
    EXPECT_EQ(host_.message_ids(), std::vector<int>{c.message}) << c.name;
  }
  // None of the refusals added a user or left a directory behind.
  EXPECT_EQ(Numbers(), "1=Ann last=1");
  EXPECT_FALSE(fs_.Exists(root_.File("Eve")));
}

TEST_F(NewUserFormTest, OnlyTheFirstBlankIsRemovedAndNamesAreCutToEightBytes) {
  ASSERT_TRUE(Add("A B C").done);
  ASSERT_TRUE(Add("Abcdefghij").done);
  // "A B C" loses only its first blank and becomes "AB C". "Abcdefghij" is cut to its first eight
  // bytes.
  EXPECT_EQ(Numbers(), "1=AB C 2=Abcdefgh last=2");
  EXPECT_TRUE(fs_.IsDirectory(root_.File("AB C")));
  EXPECT_TRUE(fs_.IsDirectory(root_.File("Abcdefgh")));
}

TEST_F(NewUserFormTest, AnExistingDirectoryIsReusedWithoutItsOldPassword) {
  ASSERT_TRUE(fs_.MakeDirectory(root_.File("Ann")));
  ASSERT_TRUE(SetPassword(fs_, host_, root_.File("Ann"), "old"));
  ASSERT_TRUE(Add("Ann").done);
  EXPECT_FALSE(HasPassword(fs_, root_.File("Ann")));
  // A file where the directory should be cannot be reused.
  WriteFileBytes(root_.File("Bob"), "");
  EXPECT_EQ(Add("Bob").message, 1059);
}

TEST_F(NewUserFormTest, APasswordOfNineteenCharactersFillsTwentyBytesOwnerOnly) {
  const std::string password = "abcdefghijklmnopqrs";  // 19
  ASSERT_TRUE(Add("Ann", password, password).done);
  std::string stored;
  ASSERT_TRUE(ReadWholeFile(fs_, root_.File("Ann/org.fl"), &stored));
  // Nineteen characters plus one zero byte make the twenty stored bytes.
  EXPECT_EQ(stored, password + std::string(1, '\0'));
  struct stat st;
  ASSERT_EQ(::stat(root_.File("Ann/org.fl").c_str(), &st), 0);
  // Only the owner may read or write the password file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(CheckPassword(fs_, host_, root_.File("Ann"), password));
  // Both a password one character short and one in another case are refused.
  EXPECT_FALSE(CheckPassword(fs_, host_, root_.File("Ann"), "abcdefghijklmnopqr"));
  EXPECT_FALSE(CheckPassword(fs_, host_, root_.File("Ann"), "ABCDEFGHIJKLMNOPQRS"));
  // A longer text is cut as the edit cuts it, on both sides.
  EXPECT_TRUE(CheckPassword(fs_, host_, root_.File("Ann"), password + "tuv"));

  // An empty password at creation means no password.
  ASSERT_TRUE(Add("Bob").done);
  EXPECT_FALSE(HasPassword(fs_, root_.File("Bob")));
}

TEST_F(NewUserFormTest, ASixthUserIsRefusedWithTheMaximum) {
  for (const char* name : {"A", "B", "C", "D"}) ASSERT_TRUE(Add(name).done);
  EXPECT_TRUE(RoomForNewUser(root_.path(), host_));
  ASSERT_TRUE(Add("E").done);
  // With five users the installation is full, so RoomForNewUser fails and reports the maximum
  // once.
  EXPECT_FALSE(RoomForNewUser(root_.path(), host_));
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].id, 1165);
  EXPECT_EQ(host_.messages()[0].text, "Maximum number of users is 5");
}

}  // namespace
}  // namespace tarvok
