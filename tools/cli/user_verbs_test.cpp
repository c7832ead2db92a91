// The user verbs of tarvok-cli, run as a separate process over a temporary
// installation.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/file.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

using UserVerbsTest = CliTest;

TEST_F(UserVerbsTest, UsersAreListedInNumberOrderWithTheDefaultMarked) {
  for (const char* name : {"Ann", "Bob", "Cy"}) ASSERT_EQ(Cli({"add-user", name}).exit_code, 0);
  // Deleting "bob" removes Bob, so names match regardless of case.
  ASSERT_EQ(Cli({"--yes", "delete-user", "bob"}).exit_code, 0);
  // Dan takes number 2, freed by Bob, while Cy keeps 3.
  ASSERT_EQ(Cli({"add-user", "Dan"}).exit_code, 0);
  ASSERT_EQ(Cli({"set-default", "cy"}).exit_code, 0);
  CliRun listed = Cli({"users"});
  EXPECT_EQ(listed.exit_code, 0);
  // The default user is marked " *" and users are listed in number order.
  EXPECT_EQ(listed.out, "1 Ann\n2 Dan\n3 Cy *\n");
  ASSERT_EQ(Cli({"set-default", "--none"}).exit_code, 0);
  EXPECT_EQ(Cli({"users"}).out, "1 Ann\n2 Dan\n3 Cy\n");
}

TEST_F(UserVerbsTest, RefusalsExitOneWithTheMessageText) {
  ASSERT_EQ(Cli({"add-user", "Ann", "--password", "pw"}).exit_code, 0);
  // "ann" clashes with the registered Ann.
  CliRun taken = Cli({"add-user", "ann"});
  EXPECT_EQ(taken.exit_code, 1);
  EXPECT_EQ(taken.err, "User with this name already exists. Enter a different name.\n");

  // Without --yes the question is answered No and nothing is deleted.
  CliRun kept = Cli({"delete-user", "Ann", "--password", "pw"});
  EXPECT_EQ(kept.exit_code, 1);
  EXPECT_EQ(kept.err, "All the data concerning this user will be destroyed. Are you sure ? No\n");
  // The refused deletion leaves Ann's directory in place.
  EXPECT_TRUE(LocalFileSystem().IsDirectory(root_.File("Ann")));
  // "PW" does not match "pw", so passwords are compared with case.
  CliRun wrong = Cli({"--yes", "delete-user", "Ann", "--password", "PW"});
  EXPECT_EQ(wrong.exit_code, 1);
  EXPECT_EQ(wrong.err, "Incorrect Password.\n");

  // Password changes follow the dialog's order of checks.
  EXPECT_EQ(Cli({"passwd", "Ann", "--old", "x", "--new", "n"}).err,
            "Old Password has been entered incorrectly.\n");
  // From here Ann's password is "n".
  EXPECT_EQ(Cli({"passwd", "Ann", "--old", "pw", "--new", "n"}).exit_code, 0);
  // Removing a password needs --yes and the right old password.
  EXPECT_EQ(Cli({"--yes", "passwd", "Ann", "--old", "n", "--remove"}).exit_code, 0);
  // With no password stored, --old is refused with the dialog's label.
  CliRun no_old = Cli({"passwd", "Ann", "--old", "n", "--new", "m"});
  EXPECT_EQ(no_old.exit_code, 1);
  EXPECT_EQ(no_old.err, "User has no Old Password.\n");
  // Without a stored password, a new one is set with no --old.
  EXPECT_EQ(Cli({"passwd", "Ann", "--new", "m"}).exit_code, 0);

  // Ann plus B to E make five users, the limit.
  for (const char* name : {"B", "C", "D", "E"}) ASSERT_EQ(Cli({"add-user", name}).exit_code, 0);
  CliRun sixth = Cli({"add-user", "F"});
  EXPECT_EQ(sixth.exit_code, 1);
  EXPECT_EQ(sixth.err, "Maximum number of users is 5\n");
}

TEST_F(UserVerbsTest, ADamagedPasswordIsToldAndTheOwnerClearsIt) {
  ASSERT_EQ(Cli({"add-user", "Ann", "--password", "secret"}).exit_code, 0);
  // As a full disk left it in older versions: an empty org.fl.
  WriteFileBytes(root_.File("Ann/org.fl"), "");
  // Login, user deletion and a password change all give this same message for the damaged file.
  const std::string damaged =
      "The password file of this user is damaged. The owner of the installation can delete the "
      "password and set a new one.\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--user", "Ann", "--password", "secret", "open"},
        std::vector<std::string>{"--yes", "delete-user", "Ann", "--password", "secret"},
        std::vector<std::string>{"passwd", "Ann", "--old", "secret", "--new", "n"}}) {
    CliRun refused = Cli(args);
    EXPECT_EQ(refused.exit_code, 1) << args.back();
    EXPECT_EQ(refused.err, damaged) << args.back();
  }
  // The installation belongs to the account running the tests.
  EXPECT_EQ(Cli({"passwd", "Ann", "--remove"}).exit_code, 1);  // asked, answered No
  // With --yes the owner clears the damaged password without an old one.
  ASSERT_EQ(Cli({"--yes", "passwd", "Ann", "--remove"}).exit_code, 0);
  EXPECT_EQ(Cli({"passwd", "Ann", "--new", "again"}).exit_code, 0);
  // Ann opens again with the new password.
  EXPECT_EQ(Cli({"--user", "Ann", "--password", "again", "open"}).exit_code, 0);
}

TEST_F(UserVerbsTest, ARegistryThatCannotBeWrittenKeepsTheUserAndTheirFiles) {
  // Permissions do not stop root, so the refusal could not happen.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
  ASSERT_EQ(Cli({"add-user", "Ann"}).exit_code, 0);
  ASSERT_EQ(::chmod(root_.path().c_str(), 0555), 0);  // no new file beside the registry
  CliRun refused = Cli({"--yes", "delete-user", "Ann"});
  // Write access is restored right after the run, before any expectation, so a failed check does
  // not leave the root read-only.
  ASSERT_EQ(::chmod(root_.path().c_str(), 0755), 0);
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err,
            "The list of users (orgusers.ini) could not be written. Nothing was changed.\n");
  // Both the registry entry and Ann's directory survive the failed deletion.
  EXPECT_EQ(Cli({"users"}).out, "1 Ann\n");
  EXPECT_TRUE(LocalFileSystem().IsDirectory(root_.File("Ann")));
}

}  // namespace
}  // namespace tarvok
