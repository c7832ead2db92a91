/*
 * Exercises IdPool and CheckIdPool against a real file in a temporary directory, reading and
 * writing its raw entries through the fixture's helpers so each test can set up a pool state and
 * compare the exact bytes left behind.
 */
#include "daystore/id_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/coding.h"
#include "testing/faulty_file_system.h"
#include "testing/file_bytes.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

class IdPoolTest : public ::testing::Test {
 protected:
  // Decodes the file as it stands; a tail shorter than 4 bytes is dropped.
  std::vector<int32_t> Entries() {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(LocalFileSystem(), path_, &bytes));
    std::vector<int32_t> entries;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
      entries.push_back(DecodeInt32(reinterpret_cast<const uint8_t*>(bytes.data()) + at));
    }
    return entries;
  }

  // Replaces the file with these entries plus extra_bytes zero bytes, so a size that is not a
  // multiple of 4 can be made.
  void WriteEntries(const std::vector<int32_t>& entries, size_t extra_bytes = 0) {
    std::string bytes(entries.size() * 4 + extra_bytes, '\0');
    for (size_t i = 0; i < entries.size(); ++i) {
      EncodeInt32(reinterpret_cast<uint8_t*>(bytes.data()) + 4 * i, entries[i]);
    }
    auto opened =
        LocalFileSystem().Open(path_, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
    ASSERT_TRUE(opened.file->WriteAt(0, bytes.data(), bytes.size()));
  }

  TempDir dir_;
  std::string path_ = dir_.File("unique.fl");
  ScriptedHost host_;
  IdPool pool_;
};

TEST_F(IdPoolTest, FreshPoolReleaseAndTheMinusOneTail) {
  ASSERT_EQ(pool_.Open(LocalFileSystem(), path_, host_), 1);
  EXPECT_EQ(Entries(), (std::vector<int32_t>{0}));
  EXPECT_EQ(pool_.NewId(), 0);
  EXPECT_EQ(pool_.NewId(), 1);
  EXPECT_EQ(pool_.NewId(), 2);
  EXPECT_EQ(pool_.ReleaseId(1), 1);
  // Three ids handed out make entry 0 equal 3, and the release pushes 1 as entry 1.
  EXPECT_EQ(Entries(), (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(pool_.ReleaseId(kNoId), 1);
  EXPECT_EQ(Entries(), (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(pool_.NewId(), 1);
  EXPECT_EQ(Entries(), (std::vector<int32_t>{3, -1}));  // popped in place, never shortened

  // Reopened, the trailing -1 is ignored.
  IdPool again;
  ASSERT_EQ(again.Open(LocalFileSystem(), path_, host_), 1);
  // The file is {3, -1}; the trailing -1 is not counted, so the stack is empty and the next call
  // takes a fresh id.
  EXPECT_EQ(again.count(), 1);
  EXPECT_EQ(again.NewId(), 3);
  EXPECT_EQ(again.ReleaseId(2), 1);
  // The release writes at entry 1, replacing the -1 rather than appending.
  EXPECT_EQ(Entries(), (std::vector<int32_t>{4, 2}));
  EXPECT_EQ(CheckIdPool(LocalFileSystem(), path_), std::vector<std::string>());
}

TEST_F(IdPoolTest, StackIsLastInFirstOut) {
  WriteEntries({10, 4, 7, -1, -1});
  ASSERT_EQ(pool_.Open(LocalFileSystem(), path_, host_), 1);
  // Five entries less the two trailing -1s.
  EXPECT_EQ(pool_.count(), 3);
  EXPECT_EQ(pool_.NewId(), 7);
  EXPECT_EQ(pool_.NewId(), 4);
  EXPECT_EQ(pool_.NewId(), 10);
  // 7 and 4 were popped, then 10 was fresh; the file keeps all five entries.
  EXPECT_EQ(Entries(), (std::vector<int32_t>{11, -1, -1, -1, -1}));
}

// Many ids at once are the ids that many NewId calls hand out, in the same
// order, leaving the same bytes; a write that fails hands out none and
// loses none.
TEST_F(IdPoolTest, ManyIdsAtOnceAreTheIdsOfManyCalls) {
  const std::vector<int32_t> start = {10, 4, 7, 2, -1};
  // With three released ids waiting, 0, 2, 3 and 6 cover none, some, all, and more than the stack
  // holds.
  for (size_t count : {0, 2, 3, 6}) {
    SCOPED_TRACE(count);
    WriteEntries(start);
    IdPool one_by_one;
    ASSERT_EQ(one_by_one.Open(LocalFileSystem(), path_, host_), 1);
    std::vector<int32_t> expected;
    for (size_t i = 0; i < count; ++i) expected.push_back(one_by_one.NewId());
    const std::vector<int32_t> expected_entries = Entries();

    WriteEntries(start);
    IdPool pool;
    ASSERT_EQ(pool.Open(LocalFileSystem(), path_, host_), 1);
    std::vector<int32_t> ids;
    ASSERT_EQ(pool.NewIds(count, &ids), 1);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(Entries(), expected_entries);
    EXPECT_EQ(pool.count(), one_by_one.count());
  }

  // With the fault armed at n = 1 and n = 2, NewIds for 5 (three popped, two fresh) must fail with
  // no ids and leave a file that still checks clean.
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    WriteEntries(start);
    FaultyFileSystem fs;
    IdPool pool;
    ASSERT_EQ(pool.Open(fs, path_, host_), 1);
    fs.FailAt(n);
    std::vector<int32_t> ids;
    EXPECT_EQ(pool.NewIds(5, &ids), -1);
    EXPECT_TRUE(ids.empty());
    fs.Disarm();
    EXPECT_EQ(CheckIdPool(LocalFileSystem(), path_), std::vector<std::string>());
    // 2 is the top of the stack, so the popped entries were restored or never cleared.
    EXPECT_EQ(pool.NewId(), 2);  // the released ids are still there
  }

  WriteEntries({3, 5});  // damaged: a released id never handed out
  IdPool damaged;
  ASSERT_EQ(damaged.Open(LocalFileSystem(), path_, host_), 1);
  std::vector<int32_t> ids;
  EXPECT_EQ(damaged.NewIds(2, &ids), -1);
  // NewIds found the bad id before writing, so the file is untouched.
  EXPECT_EQ(Entries(), (std::vector<int32_t>{3, 5}));
}

TEST_F(IdPoolTest, UnavailablePool) {
  ASSERT_EQ(pool_.Open(LocalFileSystem(), path_, host_), 1);
  {
    // Held by someone else: no id, and a release changes nothing.
    auto held =
        LocalFileSystem().Open(path_, Access::kRead, Share::kNone, Disposition::kOpenExisting);
    // The test's handle is open without sharing, so the pool's own open fails.
    ASSERT_EQ(held.status, OpenStatus::kOk);
    EXPECT_EQ(pool_.NewId(), kNoId);
    EXPECT_EQ(pool_.ReleaseId(5), -1);
    EXPECT_EQ(pool_.count(), 1);
  }
  EXPECT_EQ(pool_.NewId(), 0);
  ASSERT_TRUE(LocalFileSystem().Remove(path_));
  // The pool opens with kOpenExisting, so a removed file is not recreated.
  EXPECT_EQ(pool_.NewId(), kNoId);

  IdPool nowhere;
  // A path in a missing directory cannot be created, so Open raises fatal error 1110, which the
  // scripted host throws.
  try {
    (void)nowhere.Open(LocalFileSystem(), dir_.File("missing/unique.fl"), host_);
    FAIL() << "no fatal error";
  } catch (const FatalErrorRaised& e) {
    EXPECT_EQ(e.id(), 1110);
  }
}

TEST_F(IdPoolTest, DamagedPoolHandsOutNothingAndStaysAsItIs) {
  // Each file must make NewId refuse, stay byte for byte as written, and draw a report from
  // CheckIdPool.
  const std::vector<std::vector<int32_t>> damaged = {
      {3, 5},   // released id never handed out
      {3, 3},   // released id equal to the next fresh one: it would come out twice
      {3, -7},  // negative released id
      {-4},     // negative next id
      {-4, 1},
  };
  for (const std::vector<int32_t>& entries : damaged) {
    WriteEntries(entries);
    IdPool pool;
    ASSERT_EQ(pool.Open(LocalFileSystem(), path_, host_), 1);
    EXPECT_EQ(pool.NewId(), kNoId) << ::testing::PrintToString(entries);
    EXPECT_EQ(Entries(), entries);
    EXPECT_FALSE(CheckIdPool(LocalFileSystem(), path_).empty());
  }
}

TEST_F(IdPoolTest, APoolThatCouldRepeatAnIdInUseIsRebuiltAboveIt) {
  // The stores hold ids up to 41. Missing, zeroed, cut and damaged pools all
  // restart at 42; a sound pool above 41 is kept as it is.
  const HighestIdInUse highest = [] { return std::optional<int32_t>(41); };
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: no file
    std::vector<int32_t> after;
  };
  // Zeroed bytes give entry 0 = 0, below 42; 3 bytes hold no whole entry; {50, 60} is above 41 but
  // releases an id never handed out.
  const Case cases[] = {
      {"missing", std::nullopt, {42}},
      {"zeroed", std::string(12, '\0'), {42}},
      {"cut", std::string(3, '\x7f'), {42}},
      {"released id never handed out", std::nullopt, {42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(LocalFileSystem().Remove(path_));
    if (c.bytes) WriteFileBytes(path_, *c.bytes);
    // The bytes field is nullopt here, so this case writes its file separately.
    if (std::string(c.name) == "released id never handed out") WriteEntries({50, 60});
    ScriptedHost host;
    IdPool pool;
    ASSERT_EQ(pool.Open(LocalFileSystem(), path_, host, highest), 1);
    EXPECT_EQ(Entries(), c.after);
    EXPECT_EQ(host.message_ids(), std::vector<int>{8006});
    EXPECT_EQ(pool.NewId(), 42);
  }
  // Sound and above 41: kept, and NewId pops the released 7.
  WriteEntries({50, 7});
  ScriptedHost host;
  IdPool pool;
  ASSERT_EQ(pool.Open(LocalFileSystem(), path_, host, highest), 1);
  EXPECT_TRUE(host.message_ids().empty());
  EXPECT_EQ(pool.NewId(), 7);

  // Stores without ids: a new pool starts at 0 without a word.
  ASSERT_TRUE(LocalFileSystem().Remove(path_));
  ScriptedHost quiet;
  // A highest of -1 gives next_fresh 0, and a missing file beside empty stores is not reported.
  ASSERT_EQ(pool.Open(LocalFileSystem(), path_, quiet, [] { return std::optional<int32_t>(-1); }),
            1);
  EXPECT_TRUE(quiet.message_ids().empty());
  EXPECT_EQ(Entries(), std::vector<int32_t>{0});
}

TEST_F(IdPoolTest, APoolThatCannotBeReadDoesNotOpen) {
  WriteEntries({5});
  // The handle is open without sharing, so Open's whole-file read fails.
  auto held =
      LocalFileSystem().Open(path_, Access::kRead, Share::kNone, Disposition::kOpenExisting);
  ASSERT_EQ(held.status, OpenStatus::kOk);
  IdPool pool;
  EXPECT_EQ(pool.Open(LocalFileSystem(), path_, host_), -1);
  EXPECT_EQ(host_.message_ids().back(), 8007);
  // Closing the handle does not reopen the pool: it stays closed and writes nothing.
  held.file.reset();
  EXPECT_EQ(pool.NewId(), kNoId);
  EXPECT_EQ(pool.ReleaseId(3), -1);
  EXPECT_EQ(Entries(), std::vector<int32_t>{5});
}

TEST_F(IdPoolTest, CheckerReportsDamage) {
  // 22 bytes: a bad size, -1 at entry 1, 5 at entry 2 (not below next 3), and 1 twice at entries 3
  // and 4.
  WriteEntries({3, -1, 5, 1, 1}, 2);
  std::vector<std::string> problems = CheckIdPool(LocalFileSystem(), path_);
  ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("not a multiple of 4"), std::string::npos);
  EXPECT_NE(problems[1].find("entry 1 inside the stack is empty"), std::string::npos);
  EXPECT_NE(problems[2].find("entry 2 holds id 5, never handed out"), std::string::npos);
  EXPECT_NE(problems[3].find("id 1 is released twice"), std::string::npos);
}

}  // namespace
}  // namespace tarvok
