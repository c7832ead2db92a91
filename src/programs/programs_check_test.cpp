/*
 * Checks that CheckUserPrograms reports each stored item the menu would mishandle, in number
 * order. The faults are a target without a name, a flag other than 0 or 1, and a name or target
 * that is too long. Items 1 and 5 are well formed and give no line, and nothing is reported once
 * the section is gone.
 */
#include <gtest/gtest.h>

#include "programs/programs_module.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

TEST(ProgramsCheckTest, ItemsTheMenuCannotShowAsStoredAreNamed) {
  TempDir dir;
  ProfileFile file(dir.File("user.mli"));
  ASSERT_TRUE(file.Update([](ProfileText& text) {
    // The 81 and 261 characters are one past kUserProgramNameLimit and kUserProgramTargetLimit.
    text = ProfileText(
        "[User_Program]\n1=pbrush.exe\n1_name=Paint Brush\n"
        "2=orphan\n"
        "3_name=Flag\n3_www=yes\n"
        "4_name=" + std::string(81, 'n') + "\n4=" + std::string(261, 't') + "\n"
        "5_name=Fine\n5=gimp\n5_www=0\n");
    return true;
  }));
  EXPECT_EQ(CheckUserPrograms(file),
            (std::vector<std::string>{
                "user.mli: user program 2 has no name",
                "user.mli: user program 3 has the Web Page flag \"yes\", not 0 or 1",
                "user.mli: the name of user program 4 is longer than 80 bytes",
                "user.mli: the program of user program 4 is longer than 260 bytes",
            }));
  ASSERT_TRUE(file.DeleteSection(kUserProgramSection));
  EXPECT_TRUE(CheckUserPrograms(file).empty());
}

}  // namespace
}  // namespace tarvok
