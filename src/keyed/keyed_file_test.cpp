/*
 * Tests KeyedFile on a two-index test set that each test's fixture creates in a temporary
 * directory and opens before the test body runs. The fixture's Add and Remove go through index 1,
 * Walk lists ids through First and Next, and the byte and check helpers compare the set's files or
 * verify their consistency. Index 1 orders records by id and index 2 by name, ignoring case, as
 * the walks of the first test show. The tests cover stepping and seeking, reuse of freed record
 * numbers, and undoing a refused or failed change in every file. They also cover rebuilding
 * missing or stale indexes and bounds on record numbers. Failures are injected by reopening the
 * file on a FaultyKeyedFileSystem.
 */
#include "keyed/keyed_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/string_ids.h"
#include "keyed/keyed_file_check.h"
#include "keyed/keyed_file_set.h"
#include "testing/keyed_file_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

using keyed_testing::FaultyKeyedFileSystem;
using keyed_testing::IdOf;
using keyed_testing::NameOf;
using keyed_testing::Record;

class KeyedFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }

  void Open(FileSystem* fs = nullptr) {
    // With no file system given, the set is opened on the local one. Reopening replaces the
    // previous KeyedFile, so callers close the old one first.
    file_ = std::make_unique<KeyedFile>(fs ? *fs : LocalFileSystem(), &host_);
    ASSERT_EQ(OpenKeyedFileSet(*file_, dir_.path(), keyed_testing::TestSet(true)), 0);
  }
  void Close() { ASSERT_EQ(file_->Close(), 0); }

  // Inserts through index 1 and returns the RecordNumber taken.
  int32_t Add(int32_t id, const std::string& name) {
    auto record = Record(id, name);
    // Each record holds its own record number in its first four bytes, so the number Insert will
    // take is read beforehand and written into the record. The check after Insert confirms that
    // the two agree.
    int32_t number = file_->NextFreeRecordNumber();
    EncodeInt32(record.data(), number);
    EXPECT_EQ(file_->SelectIndex(1), 0);
    EXPECT_EQ(file_->Insert(record.data(), true), 0) << id;
    file_->ReleaseIndex();
    EXPECT_EQ(file_->CurrentRecordNumber(), number);
    return number;
  }
  int32_t Remove(int32_t id) {
    auto record = Record(id, "");
    EXPECT_EQ(file_->SelectIndex(1), 0);
    EXPECT_EQ(file_->Delete(record.data()), 0) << id;
    file_->ReleaseIndex();
    // Returns the record number Delete left current, which the reuse test compares with the freed
    // number.
    return file_->CurrentRecordNumber();
  }
  // The ids in the order of `index`, walked with First and Next.
  std::vector<int32_t> Walk(int index) {
    std::vector<int32_t> ids;
    std::vector<uint8_t> record(keyed_testing::kRecordSize);
    EXPECT_EQ(file_->SelectIndex(index), 0);
    if (file_->First(record.data()) == 0) {
      ids.push_back(IdOf(record));
      // Next returns 0 for an ordinary step and kKfReachedLast, which is not negative, when it
      // lands on the final entry, so that entry is still read. Only a step past the end returns
      // -1.
      while (file_->Next() >= 0) {
        EXPECT_EQ(file_->ReadCurrent(record.data()), 0);
        ids.push_back(IdOf(record));
      }
    }
    file_->ReleaseIndex();
    return ids;
  }
  std::string Bytes(const std::string& name) {
    std::string contents;
    EXPECT_TRUE(ReadWholeFile(LocalFileSystem(), dir_.File(name), &contents)) << name;
    return contents;
  }
  std::vector<std::string> AllBytes() {
    // The data file, the file of freed numbers and both index files. After a refused change, the
    // snapshots taken before and after must match byte for byte.
    return {Bytes("t.fl"), Bytes("t.emp"), Bytes("t.i1"), Bytes("t.i2")};
  }

  TempDir dir_;
  ScriptedHost host_;
  // Declared last, so it is destroyed before host_ and dir_, which the KeyedFile uses while it
  // closes.
  std::unique_ptr<KeyedFile> file_;
};

TEST_F(KeyedFileTest, WalksSeeksAndStepsInEitherIndex) {
  Add(5, "Miller");
  Add(3, "smith");
  Add(9, "Adams");
  Add(1, "SMITHSON");
  Add(7, "Baker");
  EXPECT_EQ(Walk(1), (std::vector<int32_t>{1, 3, 5, 7, 9}));
  // Names order as Adams, Baker, Miller, smith, SMITHSON, giving ids 9, 7, 5, 3, 1.
  EXPECT_EQ(Walk(2), (std::vector<int32_t>{9, 7, 5, 3, 1}));

  std::vector<uint8_t> record(keyed_testing::kRecordSize);
  ASSERT_EQ(file_->SelectIndex(2), 0);
  ASSERT_EQ(file_->First(record.data()), 0);
  // Stepping back from the first entry fails outright instead of reporting the boundary.
  EXPECT_EQ(file_->Prev(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(file_->Next(), 0);
  EXPECT_EQ(file_->Next(), kKfReachedLast);
  int32_t last = file_->CurrentRecordNumber();
  // Past the last entry Next fails, and the check below shows that the current record stays where
  // it was.
  EXPECT_EQ(file_->Next(), -1);
  EXPECT_EQ(file_->CurrentRecordNumber(), last);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(file_->Prev(), 0);
  EXPECT_EQ(file_->Prev(), kKfReachedFirst);

  struct Case {
    const char* key;
    int mode;
    int result;
    int32_t id;
  } cases[] = {
      {"SMITH", 0, 0, 3},                  // found regardless of case
      {"Carter", kKfSeekAtOrAfter, 0, 5},  // the first greater entry
      {"Carter", 0, 0, 7},                 // the last smaller entry
      {"Zorn", kKfSeekAtOrAfter, -1, 0},   // nothing at or after
      {"Zorn", 0, 0, 1},                   // the last record
      {"Aaron", 0, -1, 0},                 // nothing before
  };
  for (const Case& c : cases) {
    record = Record(0, c.key);
    // Seek overwrites the probe with the record it lands on, so both the id and the stored number
    // can be read from it.
    ASSERT_EQ(file_->Seek(record.data(), c.mode), c.result) << c.key;
    if (c.result == 0) {
      EXPECT_EQ(IdOf(record), c.id) << c.key;
      EXPECT_EQ(DecodeInt32(record.data()), file_->CurrentRecordNumber());
    }
  }
  file_->ReleaseIndex();
  EXPECT_EQ(file_->Seek(record.data(), 0), -1);  // no index selected
}

TEST_F(KeyedFileTest, NumbersAreReusedLastFreedFirst) {
  for (int id = 1; id <= 10; ++id) EXPECT_EQ(Add(id, "n"), id);
  EXPECT_EQ(Remove(7), 7);
  // IsRecordLive answers 0 or 1, not a bool.
  EXPECT_EQ(file_->IsRecordLive(7), 0);
  EXPECT_EQ(file_->NextFreeRecordNumber(), 7);
  EXPECT_EQ(Add(70, "n"), 7);
  EXPECT_EQ(file_->IsRecordLive(7), 1);
  Remove(70);
  // Freeing 7 and then 9 leaves 9 to be taken first. The next inserts take 9, then 7, and only
  // then does the file grow to number 11.
  Remove(9);
  EXPECT_EQ(Add(90, "n"), 9);
  EXPECT_EQ(Add(71, "n"), 7);
  EXPECT_EQ(Add(11, "n"), 11);
  EXPECT_TRUE(CheckOpenKeyedFile(*file_).empty());
}

TEST_F(KeyedFileTest, ReplaceKeepsTheRecordNumber) {
  Add(1, "Adams");
  int32_t number = Add(2, "Baker");
  Add(3, "Clark");
  auto old_record = Record(2, "");
  auto new_record = Record(2, "Zimmer", 42);
  ASSERT_EQ(file_->SelectIndex(1), 0);
  ASSERT_EQ(file_->Replace(old_record.data(), new_record.data(), true), 0);
  EXPECT_EQ(NameOf(old_record), "Baker");  // the stored old record
  EXPECT_EQ(file_->CurrentRecordNumber(), number);
  // The name key changed from Baker to Zimmer, so index 2 moves the record to the end while the
  // record number stays the same.
  EXPECT_EQ(Walk(2), (std::vector<int32_t>{1, 3, 2}));
  std::vector<uint8_t> stored(keyed_testing::kRecordSize);
  ASSERT_EQ(file_->ReadRecord(stored.data(), number), 0);
  EXPECT_EQ(stored, new_record);
  EXPECT_TRUE(CheckOpenKeyedFile(*file_).empty());
}

TEST_F(KeyedFileTest, RefusedInsertLeavesEveryFileAsItWas) {
  for (int id = 1; id <= 80; ++id) Add(id, "name " + std::to_string(id));
  // Freeing two numbers before the snapshot means the byte comparison also covers the freed-number
  // file.
  Remove(40);
  Remove(12);
  Close();
  // Taken after a clean close, so the comparison sees only what the refused insert and the next
  // Close write.
  std::vector<std::string> before = AllBytes();
  Open();
  int32_t next_free = file_->NextFreeRecordNumber();
  auto record = Record(33, "new");
  ASSERT_EQ(file_->SelectIndex(1), 0);
  EXPECT_EQ(file_->Insert(record.data(), true), kKfDuplicate);
  // The refused insert did not take a free number.
  EXPECT_EQ(file_->NextFreeRecordNumber(), next_free);
  Close();
  EXPECT_EQ(AllBytes(), before);
}

TEST_F(KeyedFileTest, RefusedReplacePutsTheOldRecordBackEverywhere) {
  Add(1, "Adams");
  int32_t number = Add(2, "Baker");
  Add(3, "Clark");
  std::vector<uint8_t> stored_before(keyed_testing::kRecordSize);
  ASSERT_EQ(file_->ReadRecord(stored_before.data(), number), 0);
  auto old_record = Record(2, "");
  auto new_record = Record(3, "Zimmer");  // id 3 is taken
  ASSERT_EQ(file_->SelectIndex(1), 0);
  // Id 3 already belongs to another record, so index 1 refuses the new key after the old entries
  // were taken out. The checks below show that they were all put back.
  EXPECT_EQ(file_->Replace(old_record.data(), new_record.data(), true), kKfDuplicate);
  file_->ReleaseIndex();
  EXPECT_EQ(Walk(1), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Walk(2), (std::vector<int32_t>{1, 2, 3}));
  auto probe = Record(2, "");
  ASSERT_EQ(file_->SelectIndex(1), 0);
  ASSERT_EQ(file_->Seek(probe.data(), 0), 0);
  EXPECT_EQ(file_->CurrentRecordNumber(), number);
  EXPECT_EQ(probe, stored_before);
  // No number was taken for the refused record, so numbers 1 to 3 stay in use and 4 is next.
  EXPECT_EQ(file_->NextFreeRecordNumber(), 4);
  EXPECT_TRUE(CheckOpenKeyedFile(*file_).empty());
}

TEST_F(KeyedFileTest, RefillSkipsFreedNumbersAndRefusedDuplicates) {
  Add(1, "Adams");
  Add(2, "Baker");
  Add(3, "Clark");
  Remove(2);
  // Inserted through the name index, a repeated id is not refused by index 1.
  auto twin = Record(1, "Young");
  ASSERT_EQ(file_->SelectIndex(2), 0);
  ASSERT_EQ(file_->Insert(twin.data(), true), 0);
  // Number 2, freed just before, is taken by the twin.
  EXPECT_EQ(file_->CurrentRecordNumber(), 2);
  Close();
  // With both index files gone, the next Open has to rebuild both from the data file.
  ASSERT_TRUE(LocalFileSystem().Remove(dir_.File("t.i1")));
  ASSERT_TRUE(LocalFileSystem().Remove(dir_.File("t.i2")));
  Open();
  ASSERT_EQ(file_->rebuilt_indexes().size(), 2u);
  EXPECT_EQ(file_->rebuilt_indexes()[0].reason, "missing");
  // Index 1 refuses the second record with id 1 (number 2) when refilled.
  EXPECT_EQ(Walk(1), (std::vector<int32_t>{1, 3}));
  // Index 2 holds no duplicate rule for names, so it keeps all three records: Adams (1), Clark (3)
  // and Young (1).
  EXPECT_EQ(Walk(2), (std::vector<int32_t>{1, 3, 1}));
}

TEST_F(KeyedFileTest, IndexLeftOpenByAnUncleanEndIsRebuilt) {
  for (int id = 1; id <= 100; ++id) Add(id, "n" + std::to_string(id));
  Remove(50);
  Close();
  {  // A stale header: open flag 1 and a root the tree no longer has.
    // The braces limit the raw handle to this block, before the set is checked and reopened.
    OpenResult f = LocalFileSystem().Open(dir_.File("t.i2"), Access::kReadWrite, Share::kNone,
                                          Disposition::kOpenExisting);
    uint8_t bytes[4];
    EncodeFixed32(bytes, 1);
    ASSERT_TRUE(f.file->WriteAt(IndexHeader::kOpenFlagOffset, bytes, 4));
    ASSERT_TRUE(f.file->WriteAt(IndexHeader::kRootOffset, bytes, 4));
  }
  // The stale header is detected by the offline check before the set is opened.
  EXPECT_FALSE(
      CheckKeyedFile(LocalFileSystem(), dir_.path(), keyed_testing::TestSet(true)).empty());
  Open();
  ASSERT_EQ(file_->rebuilt_indexes().size(), 1u);
  EXPECT_EQ(file_->rebuilt_indexes()[0].number, 2);
  // Of the 100 records, number 50 was removed, so the rebuilt index holds 99.
  EXPECT_EQ(Walk(2).size(), 99u);
  EXPECT_TRUE(CheckOpenKeyedFile(*file_).empty());
  Close();
  // Closing after the rebuild writes a header that the offline check accepts.
  EXPECT_TRUE(CheckKeyedFile(LocalFileSystem(), dir_.path(), keyed_testing::TestSet(true)).empty());
}

TEST_F(KeyedFileTest, RecordsAreReadAndWrittenOnlyInsideTheFile) {
  Add(1, "a");
  Add(2, "b");
  std::vector<uint8_t> record(keyed_testing::kRecordSize);
  // Only numbers 1 and 2 exist, so 3 and 0 are outside the file for both reading and writing.
  EXPECT_EQ(file_->ReadRecord(record.data(), 3), -1);
  EXPECT_EQ(file_->ReadRecord(record.data(), 0), -1);
  EXPECT_EQ(file_->WriteRecord(record.data(), 3), -1);
  // Number -1 stands for the current record, here the one Add left current.
  ASSERT_EQ(file_->ReadRecord(record.data(), -1), 0);  // the current one: 2
  EXPECT_EQ(IdOf(record), 2);
  record[keyed_testing::kPayloadOffset] = 9;
  ASSERT_EQ(file_->WriteRecord(record.data(), 2), 0);
  std::vector<uint8_t> again(keyed_testing::kRecordSize);
  ASSERT_EQ(file_->ReadRecord(again.data(), 2), 0);
  EXPECT_EQ(again, record);
}

TEST_F(KeyedFileTest, FailedDataWriteTakesTheKeysBackOut) {
  Close();
  FaultyKeyedFileSystem faulty;
  Open(&faulty);
  Add(1, "Adams");
  Add(2, "Baker");
  Remove(1);
  faulty.FailWrite("t.fl");
  auto record = Record(3, "Clark");
  ASSERT_EQ(file_->SelectIndex(1), 0);
  EXPECT_EQ(file_->Insert(record.data(), true), -1);
  file_->ReleaseIndex();
  // The failed insert gave back number 1, which Remove had freed.
  EXPECT_EQ(file_->NextFreeRecordNumber(), 1);
  EXPECT_EQ(Walk(1), (std::vector<int32_t>{2}));
  EXPECT_EQ(Walk(2), (std::vector<int32_t>{2}));
  EXPECT_TRUE(CheckOpenKeyedFile(*file_).empty());
  // The injected failure hit only the one write, so the same insert now succeeds and takes number
  // 1.
  EXPECT_EQ(Add(3, "Clark"), 1);
  EXPECT_TRUE(CheckOpenKeyedFile(*file_).empty());
}

TEST_F(KeyedFileTest, FailedIndexWriteStopsChangesUntilTheIndexIsRebuilt) {
  Close();
  FaultyKeyedFileSystem faulty;
  Open(&faulty);
  for (int id = 1; id <= 30; ++id) Add(id, "n" + std::to_string(id));
  faulty.FailWrite("t.i2");
  auto record = Record(31, "n31");
  ASSERT_EQ(file_->SelectIndex(1), 0);
  // Index 1 took the key, but writing index 2 fails, which marks that index as damaged.
  EXPECT_EQ(file_->Insert(record.data(), true), -1);
  EXPECT_EQ(file_->DamagedIndexes().size(), 1u);
  // Every further change is refused; index 1 still reads.
  EXPECT_EQ(file_->Insert(record.data(), true), -1);
  auto probe = Record(5, "");
  EXPECT_EQ(file_->Delete(probe.data()), -1);
  probe = Record(5, "");
  // Lookups through the undamaged index still work while changes are refused.
  EXPECT_EQ(file_->Seek(probe.data(), 0), 0);
  file_->ReleaseIndex();
  ASSERT_EQ(file_->Close(), 0);
  // Reopened on the local file system, the damaged index 2 is rebuilt from the 30 records. Record
  // 31 never reached the data file.
  Open();
  ASSERT_EQ(file_->rebuilt_indexes().size(), 1u);
  EXPECT_EQ(file_->rebuilt_indexes()[0].number, 2);
  EXPECT_EQ(Walk(2).size(), 30u);
  EXPECT_TRUE(CheckOpenKeyedFile(*file_).empty());
}

TEST_F(KeyedFileTest, ShortReadIsAFailure) {
  Close();
  FaultyKeyedFileSystem faulty;
  Open(&faulty);
  Add(1, "Adams");
  faulty.FailRead("t.fl");
  std::vector<uint8_t> record(keyed_testing::kRecordSize);
  EXPECT_EQ(file_->ReadRecord(record.data(), 1), -1);
  // The injected failure affects one read only, so reading the same record again succeeds.
  EXPECT_EQ(file_->ReadRecord(record.data(), 1), 0);
}

TEST_F(KeyedFileTest, FilesThatCannotBeCreatedAreReported) {
  KeyedFile file(LocalFileSystem(), &host_);
  EXPECT_EQ(file.Open(dir_.File("no/such/t.fl"), 100), -1);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrCreateDatabaseFailed});
  // The set in use by another KeyedFile is refused without a message.
  host_.ClearMessages();
  // The fixture's KeyedFile already holds this set open, so a second open fails and posts no
  // message.
  EXPECT_EQ(file.Open(dir_.File("t.fl"), 100), -1);
  EXPECT_TRUE(host_.message_ids().empty());
}

}  // namespace
}  // namespace tarvok
