/*
 * Tests the list's file name rule and its stack height rule. It checks that Push and Pop write the
 * stack in place across reopening. It checks that IsRecordLive agrees with EmptyListSaysLive on
 * the same bytes, both before and after writes. The helpers build raw 5-byte entries and write
 * them as a whole file.
 */
#include "keyed/empty_record_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/file_bytes.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// A flag byte, then the number low byte first, as in the file layout.
std::vector<uint8_t> Entry(uint8_t flag, uint32_t n) {
  return {flag, static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
          static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 24)};
}

std::vector<uint8_t> Entries(std::initializer_list<std::pair<uint8_t, uint32_t>> list) {
  std::vector<uint8_t> bytes;
  for (auto [flag, n] : list) {
    auto e = Entry(flag, n);
    bytes.insert(bytes.end(), e.begin(), e.end());
  }
  return bytes;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  OpenResult opened =
      LocalFileSystem().Open(path, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
  ASSERT_EQ(opened.status, OpenStatus::kOk);
  ASSERT_TRUE(opened.file->WriteAt(0, bytes.data(), bytes.size()));
}

TEST(EmptyRecordListTest, NameReplacesTheLastEnding) {
  EXPECT_EQ(EmptyRecordListName("adress.fl"), "adress.emp");
  EXPECT_EQ(EmptyRecordListName("/w/link.fl"), "/w/link.emp");
  EXPECT_EQ(EmptyRecordListName("/w.d/a.b.fl"), "/w.d/a.b.emp");
  // There is no dot after the last slash, so .emp is appended.
  EXPECT_EQ(EmptyRecordListName("/w.d/data"), "/w.d/data.emp");
}

TEST(EmptyRecordListTest, EntryCountSkipsConsumedEntriesAtTheTop) {
  auto bytes = Entries({{1, 4}, {1, 9}, {0, 2}, {0, 8}});
  EXPECT_EQ(EmptyEntryCount(bytes.data(), bytes.size()), 2u);
  // One more byte leaves size / 5 unchanged, so the count stays 2.
  bytes.push_back(1);  // a torn entry is not counted
  EXPECT_EQ(EmptyEntryCount(bytes.data(), bytes.size()), 2u);
  auto none = Entries({{0, 4}});
  EXPECT_EQ(EmptyEntryCount(none.data(), none.size()), 0u);
}

TEST(EmptyRecordListTest, PushAndPopWriteTheStackInPlace) {
  TempDir dir;
  std::string path = dir.File("x.emp");
  EmptyRecordList list;
  bool created = false;
  ASSERT_EQ(list.Open(LocalFileSystem(), path, &created), OpenStatus::kOk);
  EXPECT_TRUE(created);
  ASSERT_TRUE(list.Push(7));
  ASSERT_TRUE(list.Push(9));
  EXPECT_EQ(list.Top(), 9u);
  uint32_t n = 0;
  ASSERT_EQ(list.Pop(&n), 1);
  EXPECT_EQ(n, 9u);  // freed last, reused first
  list.Close();
  // The popped entry stays in the file with flag 0 rather than being removed.
  auto expected = Entries({{1, 7}, {0, 9}});
  EXPECT_EQ(FileBytes(path), std::string(expected.begin(), expected.end()));

  ASSERT_EQ(list.Open(LocalFileSystem(), path, &created), OpenStatus::kOk);
  EXPECT_FALSE(created);
  // Reopening peels the consumed top entry off, leaving a height of 1.
  EXPECT_EQ(list.entry_count(), 1u);
  ASSERT_TRUE(list.Push(12));  // overwrites the consumed entry
  EXPECT_EQ(list.bytes(), Entries({{1, 7}, {1, 12}}));
  ASSERT_EQ(list.Pop(&n), 1);
  ASSERT_EQ(list.Pop(&n), 1);
  EXPECT_EQ(n, 7u);
  // Popping an empty stack returns 0 and writes nothing.
  EXPECT_EQ(list.Pop(&n), 0);
  list.Close();
  // Entries above the top stay in the file.
  expected = Entries({{0, 7}, {0, 12}});
  EXPECT_EQ(FileBytes(path), std::string(expected.begin(), expected.end()));
}

TEST(EmptyRecordListTest, LivenessFollowsTheFirstEntryOfANumber) {
  TempDir dir;
  std::string path = dir.File("x.emp");
  // Entry 0 holds 9 consumed and entry 1 holds 9 live; the first entry decides, so 9 is live. The
  // height is 3 because the top entry {0,5} is peeled off.
  WriteBytes(path, Entries({{0, 9}, {1, 9}, {1, 3}, {0, 5}}));
  EmptyRecordList list;
  bool created;
  ASSERT_EQ(list.Open(LocalFileSystem(), path, &created), OpenStatus::kOk);
  EXPECT_EQ(list.entry_count(), 3u);
  struct Case {
    uint32_t n;
    bool live;
  } cases[] = {{9, true}, {3, false}, {5, true}, {4, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(list.IsRecordLive(c.n), c.live) << c.n;
    EXPECT_EQ(EmptyListSaysLive(list.bytes().data(), list.bytes().size(), c.n), c.live) << c.n;
  }
  uint32_t n;
  // The pop consumes entry 2, which held 3, so record 3 becomes live.
  ASSERT_EQ(list.Pop(&n), 1);
  EXPECT_TRUE(list.IsRecordLive(3));
  ASSERT_TRUE(list.Push(4));  // overwrites entry 2, which held 3
  // The map is rebuilt after the overwrite, so 4 now finds entry 2 with a live flag.
  EXPECT_FALSE(list.IsRecordLive(4));
  // No entry holds 3 any longer, so it counts as live.
  EXPECT_TRUE(list.IsRecordLive(3));
}

}  // namespace
}  // namespace tarvok
