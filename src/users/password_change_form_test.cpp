#include "users/password_change_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/password_file.h"

namespace tarvok {
namespace {

class PasswordChangeFormTest : public ::testing::Test {
 protected:
  TempDir dir_;
  FileSystem& fs_ = LocalFileSystem();
  ScriptedHost host_;
};

TEST_F(PasswordChangeFormTest, AUserWithoutPasswordGetsOneWithoutTheOldField) {
  PasswordChangeForm form(dir_.path(), fs_, host_);
  EXPECT_FALSE(form.old_password_enabled());
  EXPECT_FALSE(form.delete_enabled());
  EXPECT_EQ(form.OldPasswordLabel(), "User has no Old Password");
  EXPECT_EQ(form.Ok("", "", "").message, 1060);
  EXPECT_EQ(form.Ok("", "new", "New").message, 1061);
  EXPECT_FALSE(HasPassword(fs_, dir_.path()));
  EXPECT_TRUE(form.Ok("ignored", "new", "new").done);
  EXPECT_TRUE(CheckPassword(fs_, host_, dir_.path(), "new"));
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1060, 1061}));
}

TEST_F(PasswordChangeFormTest, ChangingAndDeletingNeedTheOldPassword) {
  ASSERT_TRUE(SetPassword(fs_, host_, dir_.path(), "old"));
  PasswordChangeForm form(dir_.path(), fs_, host_);
  EXPECT_TRUE(form.delete_enabled());
  EXPECT_EQ(form.OldPasswordLabel(), "");
  // The old password is checked first, then equality, then emptiness.
  EXPECT_EQ(form.Ok("Old", "", "x").message, 1062);
  EXPECT_EQ(form.Ok("old", "a", "b").message, 1061);
  EXPECT_EQ(form.Ok("old", "", "").message, 1060);
  EXPECT_EQ(form.DeletePassword("wrong").message, 1062);
  host_.AnswerNext(false);
  EXPECT_FALSE(form.DeletePassword("old").done);
  EXPECT_TRUE(HasPassword(fs_, dir_.path()));
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1062, 1061, 1060, 1062, 1144}));

  EXPECT_TRUE(form.Ok("old", "newer", "newer").done);
  EXPECT_FALSE(CheckPassword(fs_, host_, dir_.path(), "old"));
  host_.AnswerNext(true);
  EXPECT_TRUE(form.DeletePassword("newer").done);
  EXPECT_FALSE(HasPassword(fs_, dir_.path()));
}

TEST_F(PasswordChangeFormTest, ADamagedPasswordFileIsReportedAndTheOwnerCanClearIt) {
  // The user directory sits in an installation this test's account owns.
  const std::string user = dir_.File("Ann");
  ASSERT_TRUE(fs_.MakeDirectory(user));
  for (const std::string& damaged : {std::string(), std::string("abc"), std::string(21, 'x')}) {
    SCOPED_TRACE(damaged.size());
    WriteFileBytes(JoinPath(user, "org.fl"), damaged);
    EXPECT_TRUE(PasswordDamaged(fs_, user));
    // A cut file never matches the text it still holds.
    EXPECT_FALSE(CheckPassword(fs_, host_, user, "abc"));
    PasswordChangeForm form(user, fs_, host_);
    EXPECT_EQ(form.Ok("abc", "new", "new").message, 8003);
    host_.AnswerNext(true);
    EXPECT_TRUE(form.DeletePassword("").done);
    EXPECT_FALSE(HasPassword(fs_, user));
  }
  // Twenty bytes without a terminating zero match nothing typed; a new
  // password replaces them whole.
  WriteFileBytes(JoinPath(user, "org.fl"), "01234567890123456789");
  EXPECT_FALSE(PasswordDamaged(fs_, user));
  EXPECT_FALSE(CheckPassword(fs_, host_, user, "0123456789012345678"));
  ASSERT_TRUE(SetPassword(fs_, host_, user, "x"));
  EXPECT_EQ(FileBytes(JoinPath(user, "org.fl")), std::string("x") + std::string(19, '\0'));
}

TEST_F(PasswordChangeFormTest, AStoredEmptyPasswordIsOpenedByTheEmptyTextOnly) {
  // Twenty zero bytes hold the empty text: it is a password like any other,
  // so the user can still log in and then set a new one or delete it.
  WriteFileBytes(dir_.File("org.fl"), std::string(20, '\0'));
  EXPECT_TRUE(HasPassword(fs_, dir_.path()));
  EXPECT_FALSE(PasswordDamaged(fs_, dir_.path()));
  EXPECT_TRUE(CheckPassword(fs_, host_, dir_.path(), ""));
  EXPECT_FALSE(CheckPassword(fs_, host_, dir_.path(), "a"));
  EXPECT_FALSE(CheckPassword(fs_, host_, dir_.path(), std::string(1, '\0')));
  PasswordChangeForm form(dir_.path(), fs_, host_);
  EXPECT_EQ(form.Ok("x", "new", "new").message, 1062);
  EXPECT_TRUE(form.Ok("", "new", "new").done);
  EXPECT_TRUE(CheckPassword(fs_, host_, dir_.path(), "new"));
  // A real password is not opened by the empty text.
  EXPECT_FALSE(CheckPassword(fs_, host_, dir_.path(), ""));
}

TEST_F(PasswordChangeFormTest, FailuresOfThePasswordFileAreReported) {
  try {
    (void)CheckPassword(fs_, host_, dir_.path(), "x");
    FAIL();
  } catch (const FatalErrorRaised& e) {
    EXPECT_EQ(e.id(), 1116);
  }
  // A password that cannot be written leaves the old one whole.
  ASSERT_TRUE(SetPassword(fs_, host_, dir_.path(), "old"));
  ASSERT_TRUE(fs_.MakeDirectory(dir_.File("org.fl.tmp" + std::to_string(::getpid()))));
  EXPECT_FALSE(SetPassword(fs_, host_, dir_.path(), "new"));
  EXPECT_EQ(host_.message_ids().back(), 1117);
  EXPECT_TRUE(CheckPassword(fs_, host_, dir_.path(), "old"));
}

}  // namespace
}  // namespace tarvok
