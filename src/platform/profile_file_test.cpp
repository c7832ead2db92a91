#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

TEST(ProfileFileTest, NamesCompareWithoutCaseAndOtherLinesStayAsTheyWere) {
  TempDir dir;
  std::string path = dir.File("orgusers.ini");
  WriteFileBytes(path,
                 "; kept comment\r\n[USERS]\r\nLASTUSER=2\r\n1=Ann\r\n\r\n[Ann]\r\nDIR = Ann \r\n");
  ProfileFile ini(path);
  EXPECT_EQ(ini.GetString("users", "lastuser"), "2");
  EXPECT_EQ(ini.GetString("ANN", "dir"), "Ann");
  EXPECT_EQ(ini.GetInt("USERS", "2", 10000), 10000);
  EXPECT_EQ(ini.GetInt("USERS", "LASTUSER", 10000), 2);

  ASSERT_TRUE(ini.Write("users", "2", "Bob"));
  ASSERT_TRUE(ini.Write("USERS", "lastuser", "3"));
  ASSERT_TRUE(ini.Write("Bob", "DIR", "Bob"));
  EXPECT_EQ(FileBytes(path),
            "; kept comment\r\n[USERS]\r\nLASTUSER=3\r\n1=Ann\r\n2=Bob\r\n\r\n[Ann]\r\n"
            "DIR = Ann \r\n[Bob]\r\nDIR=Bob\r\n");

  EXPECT_TRUE(ini.DeleteKey("users", "1"));
  EXPECT_TRUE(ini.DeleteSection("ann"));
  EXPECT_FALSE(ini.HasSection("Ann"));
  EXPECT_EQ(ini.Keys("USERS"), (std::vector<std::string>{"LASTUSER", "2"}));
}

TEST(ProfileFileTest, MissingFileReadsDefaultsAndDeletesCreateNothing) {
  TempDir dir;
  ProfileFile ini(dir.File("user.mli"));
  EXPECT_FALSE(ini.Readable());
  EXPECT_EQ(ini.GetInt("Animate", "speed", 10000), 10000);
  EXPECT_EQ(ini.GetString("Coord", "x", "none"), "none");
  ASSERT_TRUE(ini.DeleteKey("Coord", "x"));
  EXPECT_FALSE(LocalFileSystem().Exists(ini.path()));
  EXPECT_TRUE(ini.Write("Animate", "speed", "3"));
  EXPECT_EQ(ini.GetInt("animate", "SPEED", 0), 3);
}

TEST(ProfileFileTest, IntegersAndFixedBuffers) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"42", 42}, {" -1", -1}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"+7", 7}};
  for (const auto& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.value) << c.text;

  TempDir dir;
  ProfileFile ini(dir.File("x.ini"));
  ASSERT_TRUE(ini.Write("USERS", "1", "Longername"));
  EXPECT_EQ(ini.GetString("USERS", "1", "", 9), "Longerna");
}

TEST(ProfileFileTest, ConcurrentWritersLoseNoKeys) {
  TempDir dir;
  std::string path = dir.File("shared.ini");
  auto writer = [&](const char* section) {
    ProfileFile ini(path);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(ini.Write(section, std::to_string(i), "v"));
  };
  std::thread a(writer, "A"), b(writer, "B");
  a.join();
  b.join();
  ProfileFile ini(path);
  EXPECT_EQ(ini.Keys("A").size(), 40u);
  EXPECT_EQ(ini.Keys("B").size(), 40u);
}

}  // namespace
}  // namespace tarvok
