#include "daystore/day_store_change.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

class DayStoreChangeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(directory_.Open(LocalFileSystem(), path_, host_), 1); }

  std::string Bytes() {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(LocalFileSystem(), path_, &bytes));
    return bytes;
  }
  DaySlot Slot(int day) {
    DaySlot slot;
    EXPECT_EQ(directory_.ReadSlot(day, &slot), 1);
    return slot;
  }
  // A slot write, an append behind the directory, an overwrite of part of
  // what was appended earlier and of the slot again, and a cut into the old
  // records: every kind of write a change of records makes.
  void Scribble() {
    DaySlot slot;
    slot.appointment_head = static_cast<int32_t>(kDirectorySize);
    ASSERT_EQ(directory_.WriteSlot(3, slot), 1);
    File& file = *directory_.file();
    ASSERT_TRUE(file.WriteAt(kDirectorySize + 8, "appended", 8));
    ASSERT_TRUE(file.WriteAt(kDirectorySize + 2, "ZZZZ", 4));
    slot.appointment_head = 77;
    ASSERT_EQ(directory_.WriteSlot(3, slot), 1);
    ASSERT_TRUE(file.Truncate(kDirectorySize + 4));
  }

  TempDir dir_;
  std::string path_ = dir_.File("organiz.fl");
  ScriptedHost host_;
  DayDirectory directory_;
};

TEST_F(DayStoreChangeTest, RollBackPutsFileAndDirectoryBackAsTheyWere) {
  // Records behind the directory that the change overwrites and cuts.
  ASSERT_TRUE(directory_.file()->WriteAt(kDirectorySize, "0123456789", 10));
  const std::string before = Bytes();
  {
    DayStoreChange change(directory_);
    Scribble();
    EXPECT_EQ(Slot(3).appointment_head, 77);
    EXPECT_TRUE(change.RollBack());
  }
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(Slot(3), DaySlot());
}

TEST_F(DayStoreChangeTest, LeavingWithoutCommitRollsBackAndCommitKeeps) {
  const std::string before = Bytes();
  {
    DayStoreChange change(directory_);
    Scribble();
  }
  EXPECT_EQ(Bytes(), before);
  {
    DayStoreChange change(directory_);
    Scribble();
    change.Commit();
  }
  EXPECT_EQ(Slot(3).appointment_head, 77);
  EXPECT_EQ(static_cast<int64_t>(Bytes().size()), kDirectorySize + 4);
}

TEST_F(DayStoreChangeTest, AnInnerChangeJoinsTheOuterOne) {
  const std::string before = Bytes();
  {
    DayStoreChange outer(directory_);
    {
      DayStoreChange inner(directory_);
      Scribble();
      inner.Commit();  // the outer change decides
    }
    EXPECT_EQ(Slot(3).appointment_head, 77);
    EXPECT_TRUE(outer.RollBack());
  }
  EXPECT_EQ(Bytes(), before);
  EXPECT_FALSE(directory_.in_change());
}

}  // namespace
}  // namespace tarvok
