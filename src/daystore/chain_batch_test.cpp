#include "daystore/chain_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/coding.h"
#include "daystore/chain_check.h"
#include "testing/faulty_file_system.h"
#include "testing/file_bytes.h"
#include "testing/module_layouts.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes AppointmentAt(int hour, int minute, uint8_t filler) {
  Bytes fixed(kAppointmentKind.fixed_size, filler);
  fixed[0] = static_cast<uint8_t>(hour), fixed[1] = static_cast<uint8_t>(minute), fixed[2] = 1;
  return fixed;
}

// organiz.fl with the appointment list over it, some days already holding
// appointments at 8:00 and 12:00 (so that new ones go before, between and
// after them), others empty.
struct Store {
  Store() {
    EXPECT_EQ(directory.Open(fs, path, host), 1);
    list.Setup(*directory.file());
    for (int day : {10, 11, 40, 500}) {
      for (int hour : {8, 12}) {
        DaySlot slot;
        EXPECT_EQ(directory.ReadSlot(day, &slot), 1);
        EXPECT_EQ(list.Insert(&slot.appointment_head, AppointmentAt(hour, 0, 0xAA).data(), "old",
                              InsertMode::kRefuseEqual),
                  1);
        EXPECT_EQ(directory.WriteSlot(day, slot), 1);
      }
    }
  }
  TempDir dir;
  std::string path = dir.File("organiz.fl");
  FaultyFileSystem fs;
  ScriptedHost host;
  DayDirectory directory;
  ChainList list{kAppointmentKind};
};

// Days 10..13 and a spread of days further on (near and far apart, so that
// slots are written in runs and alone), at hours before, between and after
// the stored appointments.
struct Batch {
  Batch() {
    const int days[] = {3, 10, 11, 12, 13, 40, 41, 300, 500, 36000};
    const int hours[] = {7, 9, 13, 7, 9, 13, 7, 9, 13, 7};
    for (size_t i = 0; i < std::size(days); ++i) {
      fixed.push_back(AppointmentAt(hours[i], 5, static_cast<uint8_t>(i)));
      texts.push_back(std::string(i * 3, static_cast<char>('a' + i)));
    }
    for (size_t i = 0; i < std::size(days); ++i) {
      inserts.push_back(DayInsert{days[i], fixed[i].data(), texts[i]});
    }
  }
  std::vector<Bytes> fixed;
  std::vector<std::string> texts;
  std::vector<DayInsert> inserts;
};

// The batch leaves the very bytes that inserting the records one by one, slot
// protocol and all, leaves.
TEST(ChainBatchTest, TheSameBytesAsInsertingOneByOne) {
  Store one_by_one;
  Store batched;
  Batch batch;
  std::vector<int32_t> expected;
  for (const DayInsert& insert : batch.inserts) {
    DaySlot slot;
    ASSERT_EQ(one_by_one.directory.ReadSlot(insert.day, &slot), 1);
    int32_t head = slot.appointment_head;
    ASSERT_EQ(one_by_one.list.Insert(&head, insert.fixed, insert.text, InsertMode::kRefuseEqual),
              1);
    expected.push_back(one_by_one.list.Current());
    if (head != slot.appointment_head) {
      slot.appointment_head = head;
      ASSERT_EQ(one_by_one.directory.WriteSlot(insert.day, slot), 1);
    }
  }
  std::vector<int32_t> offsets;
  ASSERT_EQ(InsertOnDays(batched.directory, batched.list, SlotField::kAppointmentHead,
                         InsertMode::kRefuseEqual, batch.inserts, &offsets),
            1);
  EXPECT_EQ(offsets, expected);
  EXPECT_EQ(FileBytes(batched.path), FileBytes(one_by_one.path));
  EXPECT_EQ(CheckChains(batched.directory, kAppointmentKind), std::vector<std::string>());
}

// What is refused writes nothing: a key already in its chain, days out of
// order or outside the calendar, a damaged chain.
TEST(ChainBatchTest, RefusalsWriteNothing) {
  Store store;
  const std::string before = FileBytes(store.path);
  const Bytes taken = AppointmentAt(12, 0, 1);
  const Bytes free = AppointmentAt(15, 0, 1);
  struct Case {
    const char* what;
    std::vector<DayInsert> inserts;
    int result;
  };
  const Case cases[] = {
      {"taken", {{9, free.data(), "x"}, {11, taken.data(), "x"}}, -2},
      {"out of order", {{12, free.data(), "x"}, {9, free.data(), "x"}}, -1},
      {"twice a day", {{12, free.data(), "x"}, {12, free.data(), "y"}}, -1},
      {"outside", {{12, free.data(), "x"}, {kDayCount, free.data(), "x"}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int32_t> offsets;
    size_t refused = 99;
    EXPECT_EQ(InsertOnDays(store.directory, store.list, SlotField::kAppointmentHead,
                           InsertMode::kRefuseEqual, c.inserts, &offsets, &refused),
              c.result);
    if (c.result == -2) {
      EXPECT_EQ(refused, 1u);
    }
    EXPECT_TRUE(offsets.empty());
    EXPECT_EQ(FileBytes(store.path), before);
  }

  // A head pointing into the directory is damage.
  DaySlot slot;
  ASSERT_EQ(store.directory.ReadSlot(40, &slot), 1);
  slot.appointment_head = 17;
  ASSERT_EQ(store.directory.WriteSlot(40, slot), 1);
  const std::string damaged = FileBytes(store.path);
  std::vector<int32_t> offsets;
  EXPECT_EQ(InsertOnDays(store.directory, store.list, SlotField::kAppointmentHead,
                         InsertMode::kRefuseEqual, Batch().inserts, &offsets),
            -1);
  EXPECT_EQ(FileBytes(store.path), damaged);
}

// Every write of the batch failing in turn, once or with the disk full from
// then on: the file is as it was before, byte for byte, and the directory in
// memory agrees with it.
TEST(ChainBatchTest, AFailedWriteLeavesTheFileAsItWas) {
  for (bool full_disk : {false, true}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::to_string(n) + (full_disk ? " full disk" : ""));
      Store store;
      Batch batch;
      const std::string before = FileBytes(store.path);
      store.fs.FailAt(n, full_disk);
      std::vector<int32_t> offsets;
      const int result = InsertOnDays(store.directory, store.list, SlotField::kAppointmentHead,
                                      InsertMode::kRefuseEqual, batch.inserts, &offsets);
      store.fs.Disarm();
      if (!store.fs.fired()) {
        EXPECT_EQ(result, 1);
        EXPECT_GT(n, 3);  // the records, a pointer, a run of slots at least
        break;
      }
      EXPECT_EQ(result, -1);
      EXPECT_EQ(FileBytes(store.path), before);
      for (int day : {3, 10, 11, 12, 13, 36000}) {
        DaySlot in_memory;
        ASSERT_EQ(store.directory.ReadSlot(day, &in_memory), 1);
        EXPECT_EQ(in_memory, DaySlot::DecodeFrom(reinterpret_cast<const uint8_t*>(before.data()) +
                                                 day * kDaySlotSize));
      }
      // And the store takes the batch once the disk has room again.
      EXPECT_EQ(InsertOnDays(store.directory, store.list, SlotField::kAppointmentHead,
                             InsertMode::kRefuseEqual, batch.inserts, &offsets),
                1);
      EXPECT_EQ(CheckChains(store.directory, kAppointmentKind), std::vector<std::string>());
    }
  }
}

}  // namespace
}  // namespace tarvok
