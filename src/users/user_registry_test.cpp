#include "users/user_registry.h"

#include <gtest/gtest.h>

#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

TEST(UserRegistryTest, ScansKeepToOneThroughLastUserInOrder) {
  TempDir root;
  WriteFileBytes(root.File("orgusers.ini"),
                 "[users]\r\n3=Cy\r\n1=Ann\r\n2=\r\nLastUser=3\r\n4=Dan\r\n01=Odd\r\n"
                 "[Cy]\r\ndefault=1\r\n[Ann]\r\ndefault=1\r\n");
  UserRegistry registry(root.path());
  std::vector<RegisteredUser> users = registry.Users();
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].name, "Ann");
  EXPECT_EQ(users[1].number, 3);
  EXPECT_EQ(registry.CountUsers(), 2);
  EXPECT_EQ(registry.FindDefaultUser(), "Ann");
  EXPECT_EQ(registry.FindUser("cy"), "Cy");
  EXPECT_EQ(registry.FindUser("Dan"), std::nullopt);  // above LASTUSER
  // The empty key 2 is the gap a new user takes; a name taken is refused.
  EXPECT_EQ(registry.NumberForNewUser("Eve"), 2);
  EXPECT_EQ(registry.NumberForNewUser("CY"), std::nullopt);
  // Clearing the mark clears it everywhere.
  ASSERT_TRUE(registry.SetDefaultUser(-1, ""));
  EXPECT_EQ(registry.FindDefaultUser(), std::nullopt);
  ASSERT_TRUE(registry.SetDefaultUser(1, "Cy"));
  EXPECT_EQ(registry.FindDefaultUser(), "Cy");
}

TEST(UserRegistryTest, WithoutLastUserThereIsNobodyAndNoDefaultIsWritten) {
  TempDir root;
  WriteFileBytes(root.File("orgusers.ini"), "[USERS]\n1=Ann\n[Ann]\nDIR=Ann\n");
  UserRegistry registry(root.path());
  EXPECT_EQ(registry.LastUser(), std::nullopt);
  EXPECT_TRUE(registry.Users().empty());
  EXPECT_EQ(registry.NumberForNewUser("Bob"), 1);
  ASSERT_TRUE(registry.SetDefaultUser(1, "Ann"));
  EXPECT_FALSE(registry.file().Get("Ann", "default"));
}

TEST(UserRegistryTest, DamagedRegistriesReadWithoutHangingOrCrashing) {
  TempDir root;
  UserRegistry registry(root.path());
  const std::string cases[] = {
      "[USERS]\nLASTUSER=2147483647\n1=Ann\n",
      "[USERS]\nLASTUSER=99999999999999999999\n",
      "[USERS]\nLASTUSER=-5\n1=Ann\n",
      "[USERS\nLASTUSER=1\n1=Ann",
      std::string("\0\xff[USERS]\x01\nLASTUSER=1\n1=A\0nn\n", 30),
      "[USERS]\nLASTUSER=1\n1=ThisNameIsFarTooLong\n",
  };
  for (const std::string& contents : cases) {
    WriteFileBytes(registry.path(), contents);
    std::vector<RegisteredUser> users = registry.Users();
    for (const RegisteredUser& u : users) EXPECT_LE(u.name.size(), 8u);
    (void)registry.NumberForNewUser("Zed");  // must not crash
    (void)registry.FindDefaultUser();
  }
  WriteFileBytes(registry.path(), "[USERS]\nLASTUSER=2147483647\n1=Ann\n");
  EXPECT_EQ(registry.NumberForNewUser("Zed"), 2);
}

TEST(UserRegistryTest, TheLastMomentIsWrittenIntoTheUsersSection) {
  TempDir root;
  UserRegistry registry(root.path());
  ASSERT_TRUE(registry.WriteLastMoment("Ann", "5-3-1997", "14:5"));
  EXPECT_EQ(registry.LastDate("ann"), "5-3-1997");
  EXPECT_EQ(registry.LastTime("Ann"), "14:5");
  EXPECT_EQ(registry.LastDate("Bob"), std::nullopt);
}

}  // namespace
}  // namespace tarvok
