#include "users/password_change_form.h"

#include <gtest/gtest.h>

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
  SetPassword(fs_, host_, dir_.path(), "old");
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

TEST_F(PasswordChangeFormTest, ADamagedPasswordFileNeverCrashesNorLocksOut) {
  // Too short: compared with what it holds.
  WriteFileBytes(dir_.File("org.fl"), "abc");
  EXPECT_TRUE(CheckPassword(fs_, host_, dir_.path(), "abc"));
  EXPECT_FALSE(CheckPassword(fs_, host_, dir_.path(), ""));
  // Twenty bytes without a terminating zero match nothing typed; a new
  // password replaces them whole.
  WriteFileBytes(dir_.File("org.fl"), "01234567890123456789");
  EXPECT_FALSE(CheckPassword(fs_, host_, dir_.path(), "0123456789012345678"));
  SetPassword(fs_, host_, dir_.path(), "x");
  std::string stored;
  ASSERT_TRUE(ReadWholeFile(fs_, dir_.File("org.fl"), &stored));
  EXPECT_EQ(stored, std::string("x") + std::string(19, '\0'));
}

TEST_F(PasswordChangeFormTest, FailuresOfThePasswordFileAreFatal) {
  try {
    CheckPassword(fs_, host_, dir_.path(), "x");
    FAIL();
  } catch (const FatalErrorRaised& e) {
    EXPECT_EQ(e.id(), 1116);
  }
  try {
    SetPassword(fs_, host_, dir_.File("missing"), "x");
    FAIL();
  } catch (const FatalErrorRaised& e) {
    EXPECT_EQ(e.id(), 1117);
  }
}

}  // namespace
}  // namespace tarvok
