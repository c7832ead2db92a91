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

// What each registry holds and the number a new user "Zed" would get there:
// the first gap below LASTUSER, else LASTUSER + 1. Damaged registries read
// as the keys they still hold say, without hanging or crashing.
TEST(UserRegistryTest, RegistriesGiveTheirUsersAndTheNextNumber) {
  TempDir root;
  UserRegistry registry(root.path());
  struct Case {
    const char* name;
    std::string contents;
    std::string users;  // "number=name " for each present user
    std::optional<int> number;
  };
  const Case cases[] = {
      {"a gap below LASTUSER", "[USERS]\nLASTUSER=3\n1=Ann\n3=Cy\n", "1=Ann 3=Cy ", 2},
      {"LASTUSER's own key empty is no gap", "[USERS]\nLASTUSER=3\n1=Ann\n2=Bob\n3=\n",
       "1=Ann 2=Bob ", 4},
      {"no LASTUSER", "[USERS]\n1=Ann\n", "", 1},
      {"LASTUSER at the largest integer", "[USERS]\nLASTUSER=2147483647\n1=Ann\n", "1=Ann ", 2},
      {"LASTUSER beyond any integer", "[USERS]\nLASTUSER=99999999999999999999\n", "", 1},
      {"negative LASTUSER", "[USERS]\nLASTUSER=-5\n1=Ann\n", "", 1},
      {"a header without its bracket", "[USERS\nLASTUSER=1\n1=Ann", "", 1},
      {"control bytes before the header",
       std::string("\0\xff[USERS]\x01\nLASTUSER=1\n1=A\0nn\n", 30), "", 1},
      {"a name longer than a user name", "[USERS]\nLASTUSER=1\n1=ThisNameIsFarTooLong\n",
       "1=ThisName ", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(registry.path(), c.contents);
    std::string users;
    for (const RegisteredUser& u : registry.Users()) {
      users += std::to_string(u.number) + "=" + u.name + " ";
    }
    EXPECT_EQ(users, c.users);
    EXPECT_EQ(registry.NumberForNewUser("Zed"), c.number);
    EXPECT_EQ(registry.FindDefaultUser(), std::nullopt);
  }
}

// Adding under the lock numbers the same way and moves LASTUSER up.
TEST(UserRegistryTest, AddNewUserTakesTheNumberItWasGiven) {
  TempDir root;
  UserRegistry registry(root.path());
  WriteFileBytes(registry.path(), "[USERS]\nLASTUSER=3\n1=Ann\n2=Bob\n3=\n");
  int number = 0;
  EXPECT_EQ(registry.AddNewUser("Zed", kMaxUsers, &number), AddUserResult::kAdded);
  EXPECT_EQ(number, 4);
  EXPECT_EQ(registry.LastUser(), 4);
  EXPECT_EQ(registry.FindUser("zed"), "Zed");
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
