/*
 * Builds one day with a three-record appointment chain and damages it in a different way in each
 * test. Each test then checks that ChainList walks and searches stop with -1 and write nothing,
 * and that CheckChains or CheckDayStore names the damage. Patch writes raw bytes straight to the
 * file, bypassing the list, so the damage is exactly what the test wrote.
 */
#include "daystore/chain_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/coding.h"
#include "dates/time_slot.h"
#include "daystore/chain_list.h"
#include "testing/module_layouts.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// One day with three appointments (9:00, 10:00, 11:00) whose links and
// lengths the tests damage.
class ChainCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(directory_.Open(LocalFileSystem(), dir_.File("organiz.fl"), host_), 1);
    list_.Setup(*directory_.file());
    // The chain starts empty and each hour sorts after the last, so each Insert goes at the
    // chain's end and records_ ends up in chain order.
    int32_t head = -1;
    for (int hour : {9, 10, 11}) {
      ASSERT_EQ(list_.Insert(&head, Appointment(hour).data(), "text", InsertMode::kRefuseEqual), 1);
      records_.push_back(list_.Current());
    }
    // Insert changed only the local head; the slot has to be written for the checker to find the
    // chain.
    SetHead(kDay, head);
  }

  static std::vector<uint8_t> Appointment(int hour, int half = kBeforeNoon) {
    std::vector<uint8_t> fixed(kAppointmentKind.fixed_size, 0);
    fixed[0] = hour, fixed[1] = 0, fixed[2] = half;
    return fixed;
  }

  void SetHead(int slot, int32_t head, SlotField field = SlotField::kAppointmentHead) {
    DaySlot day_slot;
    ASSERT_EQ(directory_.ReadSlot(slot, &day_slot), 1);
    day_slot.Head(field) = head;
    ASSERT_EQ(directory_.WriteSlot(slot, day_slot), 1);
  }

  void Patch(int64_t offset, int32_t value) {
    uint8_t bytes[4];
    EncodeInt32(bytes, value);
    ASSERT_TRUE(directory_.file()->WriteAt(offset, bytes, 4));
  }

  // The number of records a full walk reads before it ends.
  int WalkLength() {
    int n = 0;
    for (int r = list_.ReadFirst(records_[0], nullptr, nullptr); r == 1;
         r = list_.ReadNext(nullptr, nullptr)) {
      ++n;
    }
    return n;
  }

  // Inserting after every record and deleting or finding an absent key all
  // have to walk the whole chain: on a damaged one they fail and write nothing.
  void ExpectDamagedWalksFail() {
    int32_t head = records_[0];
    const int64_t size = directory_.file()->Size();
    // This key is later than all three records, so Insert must walk to the end, while Delete and
    // Find search every record for a key that is absent.
    const std::vector<uint8_t> last = Appointment(11, kAfterNoon);
    EXPECT_EQ(list_.Insert(&head, last.data(), "", InsertMode::kKeepEqual), -1);
    EXPECT_EQ(list_.Delete(&head, last.data()), -1);
    EXPECT_EQ(list_.Find(head, last.data(), nullptr, nullptr), -1);
    // A failed walk must leave both the head and the file size as they were: no record appended
    // and no pointer turned.
    EXPECT_EQ(head, records_[0]);
    EXPECT_EQ(directory_.file()->Size(), size);
  }

  static bool Mentions(const std::vector<std::string>& problems, const std::string& words) {
    for (const std::string& line : problems) {
      if (line.find(words) != std::string::npos) return true;
    }
    return false;
  }

  const int kDay = DayNumber(1996, 6, 3);
  TempDir dir_;
  ScriptedHost host_;
  DayDirectory directory_;
  ChainList list_{kAppointmentKind};
  std::vector<int32_t> records_;  // in chain order
};

TEST_F(ChainCheckTest, SoundStoreHasNoProblems) {
  EXPECT_EQ(CheckDayStore(directory_, AllRecordKinds()), std::vector<std::string>());
  EXPECT_EQ(WalkLength(), 3);
}

TEST_F(ChainCheckTest, NextPointerPastTheEnd) {
  // The middle record now points 1000 bytes past the end, so a walk yields the first two records
  // and refuses the third.
  Patch(records_[1], static_cast<int32_t>(directory_.file()->Size()) + 1000);
  EXPECT_EQ(WalkLength(), 2);
  ExpectDamagedWalksFail();
  std::vector<std::string> problems = CheckChains(directory_, kAppointmentKind);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_TRUE(Mentions(problems, "appointmentHead of 3.6.1996")) << problems[0];
  EXPECT_TRUE(Mentions(problems, "outside the file")) << problems[0];
}

TEST_F(ChainCheckTest, Cycle) {
  // The last record now leads back to the first; WalkLength still ends because ReadNext gives up
  // once its steps reach the number of records the file can hold.
  Patch(records_[2], records_[0]);
  EXPECT_LT(WalkLength(), 100);  // ends, near the number of records the file can hold
  ExpectDamagedWalksFail();
  std::vector<std::string> problems = CheckChains(directory_, kAppointmentKind);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_TRUE(Mentions(problems, "cycle")) << problems[0];
}

TEST_F(ChainCheckTest, PointerIntoTheDirectory) {
  // The first record's own next pointer now lies inside the directory, and ReadRecord refuses such
  // a record, so even ReadFirst fails.
  Patch(records_[0], 100);
  EXPECT_EQ(WalkLength(), 0);  // the first record itself is refused
  ExpectDamagedWalksFail();
  EXPECT_TRUE(Mentions(CheckChains(directory_, kAppointmentKind), "inside the day directory"));
}

TEST_F(ChainCheckTest, TruncatedFile) {
  // The cut keeps only 20 bytes of the third record, too few for its head, so a walk reads just
  // two records.
  ASSERT_TRUE(directory_.file()->Truncate(records_[2] + 20));
  EXPECT_EQ(WalkLength(), 2);
  ExpectDamagedWalksFail();
  EXPECT_TRUE(Mentions(CheckChains(directory_, kAppointmentKind), "outside the file"));
}

TEST_F(ChainCheckTest, AbsurdTextLength) {
  Patch(records_[1] + 4, 0x7FFFFFF0);
  std::string text;
  ASSERT_EQ(list_.ReadFirst(records_[0], nullptr, &text), 1);
  // The second record now claims a text far longer than the file, so reading it fails both through
  // the cursor and by its offset.
  EXPECT_EQ(list_.ReadNext(nullptr, &text), -1);
  EXPECT_EQ(ReadText(*directory_.file(), records_[1], 49, &text), -1);
  EXPECT_EQ(ReadTextLength(*directory_.file(), records_[1]), -1);
  ExpectDamagedWalksFail();
  EXPECT_TRUE(Mentions(CheckChains(directory_, kAppointmentKind), "past the end"));
}

TEST_F(ChainCheckTest, OrderSharingMarkersAndStrayHeads) {
  // 9:00 rewritten as 10:30: now ahead of 10:00.
  std::vector<uint8_t> late = Appointment(10);
  late[1] = 30;
  ASSERT_EQ(WriteFixedAt(*directory_.file(), records_[0], 49, late.data()), 1);
  // Another day's chain joins this one at its second record.
  SetHead(kDay + 1, records_[1]);
  // A marker holding another project's number, and a head where no list hangs.
  SetHead(LinkProjectMarkerSlot(3), 7, SlotField::kAnchorHead);
  SetHead(kDay, 123456, SlotField::kSpareHead);
  SetHead(365, 999999, SlotField::kTodoDayHead);  // the unused slot of 1994

  std::vector<std::string> problems = CheckDayStore(directory_, AllRecordKinds());
  EXPECT_TRUE(Mentions(problems, "out of order")) << ::testing::PrintToString(problems);
  EXPECT_TRUE(Mentions(problems, "also belongs to appointmentHead of 3.6.1996"));
  EXPECT_TRUE(Mentions(problems, "link project marker 3 holds 7"));
  EXPECT_TRUE(
      Mentions(problems, "spareHead of 3.6.1996 (slot " + std::to_string(kDay) + ") holds"));
  // Slot 365 has no date, so any day head there is stray, and its label carries only the slot
  // number.
  EXPECT_TRUE(Mentions(problems, "todoDayHead of slot 365 (no date) holds 999999"));
}

}  // namespace
}  // namespace tarvok
