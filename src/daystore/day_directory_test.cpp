/*
 * Checks DayDirectory against the file on disk. A fresh store is the all-0xFF directory, and a
 * slot write lands at 29 times its day number and survives a reopen. While the directory is open,
 * the file can still be opened for reading by others. Short, missing or uncreatable files fail as
 * TryOpen and Open promise. Each test uses its own organiz.fl in a fresh temporary directory.
 */
#include "daystore/day_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

class DayDirectoryTest : public ::testing::Test {
 protected:
  // Reads through a second handle, which works only because the open directory keeps the file with
  // read and write sharing.
  std::string ReadBytes() {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(LocalFileSystem(), path_, &bytes));
    return bytes;
  }

  // dir_ must stay declared before path_, whose initializer asks dir_ for the file name; members
  // are built in declaration order.
  TempDir dir_;
  std::string path_ = dir_.File("organiz.fl");
  ScriptedHost host_;
  DayDirectory directory_;
};

TEST_F(DayDirectoryTest, FreshFileHoldsTheEmptyDirectory) {
  ASSERT_EQ(directory_.Open(LocalFileSystem(), path_, host_), 1);
  // Every year takes 366 slots, leap or not, so the directory's size is 29 bytes times 366 times
  // the number of years.
  EXPECT_EQ(kDirectorySize, 29 * 366 * kYearCount);
  std::string bytes = ReadBytes();
  ASSERT_EQ(static_cast<int64_t>(bytes.size()), kDirectorySize);
  // -1, five times 255 and five times -1: every byte of every slot is 0xFF,
  // the unused slot of a common year included.
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\xFF'; }));
  DaySlot slot;
  // ReadSlot decodes the file's bytes, so a slot equal to a default DaySlot shows all 29 bytes of
  // slot 365 were 0xFF.
  ASSERT_EQ(directory_.ReadSlot(365, &slot), 1);
  EXPECT_EQ(slot, DaySlot());
  EXPECT_EQ(slot.appointment_head, -1);
  EXPECT_EQ(slot.planner_row_colour[4], 255);
}

TEST_F(DayDirectoryTest, WriteSlotReachesFileAtItsOffset) {
  ASSERT_EQ(directory_.Open(LocalFileSystem(), path_, host_), 1);
  const int last = kDayCount - 1;
  DaySlot slot;
  slot.planner_head = 0x11223344;
  slot.planner_row_colour[2] = 7;
  slot.appointment_head = 0x01020304;
  slot.anchor_head = 42;
  ASSERT_EQ(directory_.WriteSlot(last, slot), 1);
  // kDayCount is one past the last slot, so it and -1 both fall outside 0..kDayCount-1 and are
  // refused.
  EXPECT_EQ(directory_.WriteSlot(kDayCount, slot), -1);
  EXPECT_EQ(directory_.WriteSlot(-1, slot), -1);
  DaySlot read;
  EXPECT_EQ(directory_.ReadSlot(kDayCount, &read), -1);
  EXPECT_EQ(directory_.ReadSlot(-1, &read), -1);

  std::string bytes = ReadBytes();
  // The slot's first 13 bytes, little-endian: planner head 0x11223344 as 44 33 22 11, the five
  // colours with row 2 set to 7, then appointment head 0x01020304 as 04 03 02 01.
  const std::string expected("\x44\x33\x22\x11\xFF\xFF\x07\xFF\xFF\x04\x03\x02\x01", 13);
  EXPECT_EQ(bytes.substr(29 * static_cast<size_t>(last), 13), expected);
  // The anchor head sits at offset 25 of the slot: 42 is 0x2A followed by three zero bytes.
  EXPECT_EQ(bytes.substr(29 * static_cast<size_t>(last) + 25, 4), std::string("\x2A\0\0\0", 4));

  // A reopened directory reads what was written.
  directory_.Close();
  // A second DayDirectory knows only the file, so an equal slot proves WriteSlot reached disk and
  // not just the copy in memory.
  DayDirectory again;
  ASSERT_EQ(again.Open(LocalFileSystem(), path_, host_), 1);
  ASSERT_EQ(again.ReadSlot(last, &read), 1);
  EXPECT_EQ(read, slot);
}

TEST_F(DayDirectoryTest, StaysOpenWithReadWriteSharing) {
  ASSERT_EQ(directory_.Open(LocalFileSystem(), path_, host_), 1);
  EXPECT_EQ(LocalFileSystem()
                .Open(path_, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting)
                .status,
            OpenStatus::kOk);
  // An exclusive open is refused while the directory holds the file, and granted once Close has
  // released it.
  EXPECT_EQ(LocalFileSystem()
                .Open(path_, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting)
                .status,
            OpenStatus::kSharingViolation);
  directory_.Close();
  EXPECT_EQ(LocalFileSystem()
                .Open(path_, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting)
                .status,
            OpenStatus::kOk);
}

TEST_F(DayDirectoryTest, FailuresToOpen) {
  // A file shorter than the directory is damage: nothing is written to it.
  {
    // The braces end the exclusive handle before TryOpen opens the same file.
    auto file =
        LocalFileSystem().Open(path_, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
    ASSERT_TRUE(file.file->WriteAt(0, "\xFF\xFF", 2));
  }
  EXPECT_EQ(directory_.TryOpen(LocalFileSystem(), path_), DayDirectory::Status::kDamaged);
  // Two bytes are far short of kDirectorySize: TryOpen reports kDamaged and leaves the file as it
  // was.
  EXPECT_EQ(ReadBytes().size(), 2u);
  EXPECT_FALSE(directory_.is_open());
  // Open turns the same failure into fatal error 1110, which reaches the test as a
  // FatalErrorRaised exception.
  try {
    (void)directory_.Open(LocalFileSystem(), path_, host_);
    FAIL() << "no fatal error";
  } catch (const FatalErrorRaised& e) {
    EXPECT_EQ(e.id(), kMessageErrorCreatingDatabase);
  }
  // A read-only check does not create a missing file.
  EXPECT_EQ(directory_.TryOpen(LocalFileSystem(), dir_.File("none.fl"), Access::kRead),
            DayDirectory::Status::kCannotOpen);
  EXPECT_FALSE(LocalFileSystem().Exists(dir_.File("none.fl")));
  // A file that cannot be created.
  EXPECT_THROW((void)directory_.Open(LocalFileSystem(), dir_.File("missing/organiz.fl"), host_),
               FatalErrorRaised);
}

}  // namespace
}  // namespace tarvok
