/*
 * Exercises ProfileFile against real files in a temporary folder. It covers case-blind section and
 * key lookup, edits that leave every other line byte for byte, and defaults on a missing file. It
 * also checks the integer and fixed-buffer reading rules, comment lines, permissions kept across a
 * rewrite, and two threads writing one file without losing keys. Expected bytes are compared
 * whole, so line endings and where new lines land are checked too.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
  // The stored value " Ann " comes back trimmed on both sides.
  EXPECT_EQ(ini.GetString("ANN", "dir"), "Ann");
  // Key "2" does not exist yet, so the fallback is returned.
  EXPECT_EQ(ini.GetInt("USERS", "2", 10000), 10000);
  EXPECT_EQ(ini.GetInt("USERS", "LASTUSER", 10000), 2);

  // The new key goes after 1=Ann, above the blank separator line, and takes the file's "\r\n"
  // ending.
  ASSERT_TRUE(ini.Write("users", "2", "Bob"));
  // The existing key keeps its spelling LASTUSER; only its value changes.
  ASSERT_TRUE(ini.Write("USERS", "lastuser", "3"));
  // A section that does not exist is appended at the end of the file.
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
  // Deleting from a missing file reports success and must not create the file.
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
  // "12abc" stops at the first non-digit, while "abc" and the empty text have no digits and give
  // 0.
  for (const auto& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.value) << c.text;

  TempDir dir;
  ProfileFile ini(dir.File("x.ini"));
  ASSERT_TRUE(ini.Write("USERS", "1", "Longername"));
  // A buffer of 9 holds 8 bytes plus a terminator, so "Longername" is cut to "Longerna".
  EXPECT_EQ(ini.GetString("USERS", "1", "", 9), "Longerna");
}

TEST(ProfileFileTest, CommentLinesHoldNoKeysForAnyReader) {
  TempDir dir;
  std::string path = dir.File("orgusers.ini");
  WriteFileBytes(path,
                 "[USERS]\n;LASTUSER=9\nLASTUSER=2\n  ; 1=Old\n1=Ann\n;[Ann]\n"
                 "[Ann]\n;DIR=Old\nDIR=Ann\n");
  ProfileFile ini(path);
  EXPECT_EQ(ini.Keys("USERS"), (std::vector<std::string>{"LASTUSER", "1"}));
  EXPECT_EQ(ini.Keys("Ann"), (std::vector<std::string>{"DIR"}));
  // Comment lines are not key lines, so even their exact text as a key finds nothing.
  EXPECT_EQ(ini.Get("USERS", ";LASTUSER"), std::nullopt);
  EXPECT_EQ(ini.Get("USERS", "; 1"), std::nullopt);
  EXPECT_EQ(ini.GetInt("USERS", ";LASTUSER", -7), -7);
  EXPECT_EQ(ini.GetString("USERS", "1"), "Ann");
  EXPECT_EQ(ini.GetString("Ann", "DIR"), "Ann");
  // A write changes the key and leaves the comments as they were.
  ASSERT_TRUE(ini.Write("Ann", "DIR", "Anne"));
  EXPECT_EQ(FileBytes(path),
            "[USERS]\n;LASTUSER=9\nLASTUSER=2\n  ; 1=Old\n1=Ann\n;[Ann]\n"
            "[Ann]\n;DIR=Old\nDIR=Anne\n");
}

TEST(ProfileFileTest, ARewriteKeepsTheFileReadableByOthers) {
  // The usual mask of a desktop session, whatever the test runner's is.
  const mode_t old_mask = ::umask(022);
  TempDir dir;
  std::string path = dir.File("orgusers.ini");
  WriteFileBytes(path, "[USERS]\nLASTUSER=0\n");
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  ProfileFile ini(path);
  // Both the write and the delete replace the file, so the mode is checked after two rewrites.
  ASSERT_TRUE(ini.Write("USERS", "LASTUSER", "1"));
  ASSERT_TRUE(ini.DeleteKey("USERS", "LASTUSER"));
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  // A file the first write creates is readable by others too.
  ProfileFile fresh(dir.File("user.mli"));
  ASSERT_TRUE(fresh.Write("Animate", "speed", "3"));
  ASSERT_EQ(::stat(fresh.path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  ::umask(old_mask);
}

TEST(ProfileFileTest, ConcurrentWritersLoseNoKeys) {
  TempDir dir;
  std::string path = dir.File("shared.ini");
  auto writer = [&](const char* section) {
    ProfileFile ini(path);
    // An ASSERT inside the lambda returns only from the lambda, but the failure is still recorded.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(ini.Write(section, std::to_string(i), "v"));
  };
  std::thread a(writer, "A"), b(writer, "B");
  a.join();
  b.join();
  ProfileFile ini(path);
  // Each writer added 40 keys, so any lost update would leave a count below 40.
  EXPECT_EQ(ini.Keys("A").size(), 40u);
  EXPECT_EQ(ini.Keys("B").size(), 40u);
}

}  // namespace
}  // namespace tarvok
