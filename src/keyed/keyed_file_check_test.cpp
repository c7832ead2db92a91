/*
 * Tests the checks against a set of 300 records in which every seventh is deleted. A sound set
 * gives no lines whether closed or open, and while it is open the closed check reports the data
 * file as in use. Each damage case patches or truncates one file and expects its problem line. It
 * then runs operations on a copy to show they still return, and rebuilds the indexes. Finally it
 * walks the rebuilt indexes to confirm they hold exactly the live records.
 */
#include "keyed/keyed_file_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/coding.h"
#include "keyed/index_layout.h"
#include "keyed/keyed_file.h"
#include "testing/keyed_file_testing.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

using keyed_testing::IdOf;
using keyed_testing::Record;

constexpr int kRecords = 300;
constexpr uint64_t kPage = kIndexPageSize;

KeyedFileSet Set() { return keyed_testing::TestSet(true); }

// Ids 1..300 at RecordNumbers 1..300, every 7th deleted.
void BuildSet(const std::string& dir) {
  // Inserted into an empty directory in id order, each id takes the record number equal to it; the
  // 42 deletions run with index 1 selected.
  KeyedFile file(LocalFileSystem());
  ASSERT_EQ(OpenKeyedFileSet(file, dir, Set()), 0);
  ASSERT_EQ(file.SelectIndex(1), 0);
  for (int id = 1; id <= kRecords; ++id) {
    auto record = Record(id, "name " + std::to_string(id * 7919 % 1000));
    ASSERT_EQ(file.Insert(record.data(), true), 0);
  }
  for (int id = 7; id <= kRecords; id += 7) {
    auto record = Record(id, "");
    ASSERT_EQ(file.Delete(record.data()), 0);
  }
  ASSERT_EQ(file.Close(), 0);
}

// Returns ids 1 to `records` that are not multiples of 7, plus `also`, in ascending order:
// LiveIds(200) has 172 ids.
std::vector<int32_t> LiveIds(int records, std::vector<int32_t> also = {}) {
  std::vector<int32_t> ids = also;
  for (int id = 1; id <= records; ++id) {
    if (id % 7 != 0) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Overwrites 4 bytes at offset with the encoded value, holding the file unshared.
void Patch(const std::string& path, uint64_t offset, uint32_t value) {
  OpenResult f =
      LocalFileSystem().Open(path, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting);
  ASSERT_EQ(f.status, OpenStatus::kOk);
  uint8_t bytes[4];
  EncodeFixed32(bytes, value);
  ASSERT_TRUE(f.file->WriteAt(offset, bytes, 4));
}

void Truncate(const std::string& path, uint64_t size) {
  OpenResult f =
      LocalFileSystem().Open(path, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting);
  ASSERT_EQ(f.status, OpenStatus::kOk);
  ASSERT_TRUE(f.file->Truncate(size));
}

// Reads the whole file and decodes the 32-bit value at offset.
uint32_t Field(const std::string& path, uint64_t offset) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(LocalFileSystem(), path, &bytes));
  return DecodeFixed32(reinterpret_cast<const uint8_t*>(bytes.data()) + offset);
}

// The ids a walk of `index` yields (at most one lap of the file).
std::vector<int32_t> Walk(KeyedFile& file, int index) {
  std::vector<int32_t> ids;
  std::vector<uint8_t> record(keyed_testing::kRecordSize);
  EXPECT_EQ(file.SelectIndex(index), 0);
  if (file.First(record.data()) == 0) {
    ids.push_back(IdOf(record));
    // Capping the walk at kRecords + 1 ids ends a walk that cycles, such as one through a leaf
    // linked to itself.
    while (ids.size() <= kRecords && file.Next() >= 0) {
      if (file.ReadCurrent(record.data()) != 0) break;
      ids.push_back(IdOf(record));
    }
  }
  file.ReleaseIndex();
  return ids;
}

// Keeps only lines that start with prefix, each ended by a newline; the empty prefix keeps every
// line.
std::string Joined(const std::vector<std::string>& lines, const std::string& prefix = "") {
  std::string all;
  for (const std::string& line : lines) {
    if (line.compare(0, prefix.size(), prefix) == 0) all += line + "\n";
  }
  return all;
}

TEST(KeyedFileCheckTest, SoundSetHasNoProblemsAndAnOpenSetIsInUse) {
  TempDir dir;
  BuildSet(dir.path());
  EXPECT_EQ(Joined(CheckKeyedFile(LocalFileSystem(), dir.path(), Set())), "");
  KeyedFile file(LocalFileSystem());
  ASSERT_EQ(OpenKeyedFileSet(file, dir.path(), Set()), 0);
  EXPECT_EQ(Joined(CheckOpenKeyedFile(file)), "");
  // With the set open, CheckKeyedFile cannot open the data file, so it stops after this single
  // line.
  EXPECT_EQ(Joined(CheckKeyedFile(LocalFileSystem(), dir.path(), Set())),
            "t.fl: in use by another program\n");
}

TEST(KeyedFileCheckTest, DamageIsNamedSurvivedAndRepairedByARebuild) {
  TempDir dir;
  auto at = [&](const char* name) { return dir.File(name); };
  // Each case pairs one damage with a substring of the line it must produce and with the ids the
  // rebuilt indexes must hold.
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* problem;
    int records_left;              // whole records the data file still holds
    std::vector<int32_t> revived;  // deleted records the damage makes live
  } cases[] = {
      {"truncated index",
       [&] { Truncate(at("t.i2"), 3 * kPage); },
       "t.i2: header counts",
       kRecords,
       {}},
      {"root past the end",
       [&] { Patch(at("t.i1"), IndexHeader::kRootOffset, 999); },
       "t.i1: header's root 999 lies past the end",
       kRecords,
       {}},
      {"overfull leaf",
       [&] { Patch(at("t.i2"), kPage + IndexNodeLayout::kCountOffset, 200); },
       "t.i2: page 1 holds 200 keys",
       kRecords,
       {}},
      {"leaf linked to itself",
       [&] { Patch(at("t.i1"), kPage + IndexNodeLayout::kRightOffset, 1); },
       "t.i1: page 1 has right neighbour 1",
       kRecords,
       {}},
      {"child past the end",
       [&] {
         uint32_t root = Field(at("t.i2"), IndexHeader::kRootOffset);
         // Writes 5000 at the root page's kP0Offset, a page number beyond the file's end.
         Patch(at("t.i2"), root * kPage + IndexNodeLayout::kP0Offset, 5000);
       },
       "links to page 5000, outside the file",
       kRecords,
       {}},
      {"free chain into the tree",
       [&] {
         // Starts the free-page chain at the root, so that one page is both in the tree and free.
         Patch(at("t.i2"), IndexHeader::kFreePageOffset,
               Field(at("t.i2"), IndexHeader::kRootOffset));
       },
       "is both in the tree and on the free chain",
       kRecords,
       {}},
      {"keys swapped",
       [&] {
         // The two writes, 8 bytes apart, put 2 before 1 in page 1.
         Patch(at("t.i1"), kPage + IndexNodeLayout::kFirstEntryOffset, 2);
         Patch(at("t.i1"), kPage + IndexNodeLayout::kFirstEntryOffset + 8, 1);
       },
       "t.i1: page 1 has keys 1 and 2 out of order",
       kRecords,
       {}},
      {"record freed twice",
       [&] { Patch(at("t.emp"), 5, 0x0701); },  // entry 1: {1, 7}
       "t.emp: record 7 is free twice",
       kRecords,
       {14}},
      {"data file cut",
       [&] { Truncate(at("t.fl"), 200 * keyed_testing::kRecordSize + 50); },
       "t.i1: 86 entries name records the data file does not hold: 201 202",
       200,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a freshly built set.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directory(dir.path());
    BuildSet(dir.path());
    c.damage();
    std::vector<std::string> problems = CheckKeyedFile(LocalFileSystem(), dir.path(), Set());
    // For the cut data file, the 86 entries are records 201 to 300 of t.i1, which are the 100
    // records there less the 14 deleted multiples of 7.
    EXPECT_NE(Joined(problems).find(c.problem), std::string::npos) << Joined(problems);

    // A copy is used as it is: every operation ends with a result, and a
    // rebuild afterwards leaves sound indexes.
    TempDir copy;
    // Changes go to a copy, so the damaged original is still there for the rebuild below.
    std::filesystem::copy(dir.path(), copy.path(),
                          std::filesystem::copy_options::overwrite_existing);
    {
      KeyedFile file(LocalFileSystem());
      ASSERT_EQ(OpenKeyedFileSet(file, copy.path(), Set()), 0);
      for (int index = 1; index <= 2; ++index) {
        Walk(file, index);
        ASSERT_EQ(file.SelectIndex(index), 0);
        auto record = Record(3, "name 757");
        int seek = file.Seek(record.data(), kKfSeekAtOrAfter);
        // On damaged files a call must still end, with 0 or -1.
        EXPECT_TRUE(seek == 0 || seek == -1);
        record = Record(1000 + index, "new " + std::to_string(index));
        int insert = file.Insert(record.data(), true);
        EXPECT_TRUE(insert == 0 || insert == -1) << insert;
        record = Record(2, "name 838");
        int erase = file.Delete(record.data());
        EXPECT_TRUE(erase == 0 || erase == -1) << erase;
        file.ReleaseIndex();
      }
    }
    // Even after those operations on damaged files, a rebuild must leave no index lines.
    ASSERT_EQ(RebuildKeyedFileIndexes(LocalFileSystem(), copy.path(), Set()), 0);
    problems = CheckKeyedFile(LocalFileSystem(), copy.path(), Set());
    EXPECT_EQ(Joined(problems, "t.i"), "");

    // The rebuild recovers every live record the data file holds.
    ASSERT_EQ(RebuildKeyedFileIndexes(LocalFileSystem(), dir.path(), Set()), 0);
    problems = CheckKeyedFile(LocalFileSystem(), dir.path(), Set());
    EXPECT_EQ(Joined(problems, "t.i"), "");
    // Only with the data file and list untouched can the whole check be clean: a cut data file
    // keeps its partial record, and a doubled list entry stays.
    if (c.records_left == kRecords && c.revived.empty()) {
      EXPECT_EQ(Joined(problems), "");
    }
    KeyedFile file(LocalFileSystem());
    ASSERT_EQ(OpenKeyedFileSet(file, dir.path(), Set()), 0);
    // Indexes that were just rebuilt need no rebuild on opening.
    EXPECT_TRUE(file.rebuilt_indexes().empty());
    // For the freed-twice case, `revived` adds 14, which the damaged list no longer marks deleted.
    std::vector<int32_t> expected = LiveIds(c.records_left, c.revived);
    EXPECT_EQ(Walk(file, 1), expected);
    std::vector<int32_t> by_name = Walk(file, 2);
    // Index 1's walk must already be in id order, while index 2's only has to hold the same ids.
    std::sort(by_name.begin(), by_name.end());
    EXPECT_EQ(by_name, expected);
  }
}

}  // namespace
}  // namespace tarvok
