/*
 * Tests AnniversaryStore against the bytes of organiz.fl and against chain order: record layout
 * and anchor slot, day order with entry order kept within a day, 29 February and refused inserts,
 * lookup, removal and category rewrite by name, and the anniversary check on records corrupted by
 * hand.
 */
#include "anniversary/anniversary_store.h"

#include <gtest/gtest.h>

#include "anniversary/anniversary_check.h"
#include "common/coding.h"
#include "dates/date.h"
#include "daystore/chain_check.h"
#include "daystore/day_record.h"
#include "daystore/day_slot.h"
#include "daystore/record_kind.h"
#include "testing/anniversary_testing.h"

namespace tarvok {
namespace {

using AnniversaryStoreTest = AnniversaryFixture;

// Reads the 32-bit value at a byte position of the file image.
uint32_t U32At(const std::string& bytes, size_t at) {
  return DecodeFixed32(reinterpret_cast<const uint8_t*>(bytes.data()) + at);
}

TEST_F(AnniversaryStoreTest, RecordBytesAndAnchorSlotAtTheirOffsets) {
  const StoredAnniversary a = Store(12, 25, "Christmas", 1001);
  const StoredAnniversary b = Store(12, 24, "Eve", 1005);
  workspace_.Close();
  const std::string bytes = FileBytes("organiz.fl");

  // Month 12 hangs from the anchorHead of 1 December 1996: its first record
  // is the 24th.
  const size_t slot = static_cast<size_t>(DayNumber(1996, 12, 1)) * kDaySlotSize;
  // The anchor head, read 25 bytes into the slot of 1 December, points at b because the 24th comes
  // before the 25th.
  EXPECT_EQ(static_cast<int32_t>(U32At(bytes, slot + 25)), b.offset);

  // Each record: next, text length, then the 16-byte fixed part and the text
  // with its zero byte. selfOffset is the record's own offset.
  ASSERT_EQ(b.offset, a.offset + 8 + 16 + 10);
  // b's next field is a's offset, so the chain runs from the 24th to the 25th.
  EXPECT_EQ(static_cast<int32_t>(U32At(bytes, b.offset + 0)), a.offset);
  // The text length of 4 counts "Eve" and its zero byte.
  EXPECT_EQ(U32At(bytes, b.offset + 4), 4u);
  EXPECT_EQ(static_cast<int32_t>(U32At(bytes, b.offset + 8 + 0)), b.offset);
  EXPECT_EQ(U32At(bytes, b.offset + 8 + 4), 12u);
  EXPECT_EQ(U32At(bytes, b.offset + 8 + 8), 24u);
  EXPECT_EQ(U32At(bytes, b.offset + 8 + 12), 1005u);
  EXPECT_EQ(bytes.substr(b.offset + 24, 4), std::string("Eve\0", 4));

  // a is the last record of the chain, so its next field is -1.
  EXPECT_EQ(static_cast<int32_t>(U32At(bytes, a.offset + 0)), -1);
  EXPECT_EQ(static_cast<int32_t>(U32At(bytes, a.offset + 8)), a.offset);
  EXPECT_EQ(U32At(bytes, a.offset + 8 + 12), 1001u);
  EXPECT_EQ(bytes.substr(a.offset + 24, 10), std::string("Christmas\0", 10));
}

TEST_F(AnniversaryStoreTest, DaysAscendAndOneDaysAnniversariesKeepTheirEntryOrder) {
  // Entered out of day order, yet the chain sorts them by day and keeps b, c and d of the 5th in
  // the order they were entered.
  Store(3, 5, "b");
  Store(3, 1, "a");
  Store(3, 5, "c");
  Store(3, 31, "z");
  Store(3, 5, "d");
  Store(4, 1, "april");
  EXPECT_EQ(Month(3), (std::vector<std::string>{"1 a", "5 b", "5 c", "5 d", "31 z"}));
  EXPECT_EQ(Month(4), (std::vector<std::string>{"1 april"}));
  EXPECT_TRUE(Month(1).empty());
}

TEST_F(AnniversaryStoreTest, TwentyNinthOfFebruaryIsADayLikeAnyOther) {
  Store(2, 29, "Leap");
  Store(2, 28, "Before");
  EXPECT_EQ(Month(2), (std::vector<std::string>{"28 Before", "29 Leap"}));
  StoredAnniversary out;
  // 30/2, month 13 and category 1008 each return -1, and February keeps its two records.
  EXPECT_EQ(store_.Insert(2, 30, 1001, "x", &out), -1);
  EXPECT_EQ(store_.Insert(13, 1, 1001, "x", &out), -1);
  EXPECT_EQ(store_.Insert(1, 1, 1008, "x", &out), -1);
  EXPECT_EQ(Month(2).size(), 2u);
}

TEST_F(AnniversaryStoreTest, FindRemoveAndRewriteCategoryByName) {
  const StoredAnniversary a = Store(7, 4, "a");
  const StoredAnniversary b = Store(7, 4, "b");
  EXPECT_EQ(store_.Find(7, b.record.self_offset), b);
  EXPECT_FALSE(store_.Find(8, b.record.self_offset));
  ASSERT_EQ(store_.RewriteCategory(a, 1006), 1);
  EXPECT_EQ(store_.Find(7, a.record.self_offset)->record.category, 1006);
  ASSERT_EQ(store_.Remove(a.record), 1);
  EXPECT_EQ(Month(7), (std::vector<std::string>{"4 b"}));
  // A second removal of the same name finds nothing and returns -1.
  EXPECT_EQ(store_.Remove(a.record), -1);
}

TEST_F(AnniversaryStoreTest, CheckFindsRecordsOutOfTheirMonthAndRepeatedNames) {
  const StoredAnniversary a = Store(5, 1, "a");
  const StoredAnniversary b = Store(5, 2, "b");
  EXPECT_TRUE(CheckAnniversaries(workspace_.day_directory()).empty());
  EXPECT_TRUE(CheckDayStore(workspace_.day_directory(), workspace_.RecordKinds()).empty());

  // b claims June and a's name; a gets an unknown category.
  uint8_t fixed[AnniversaryRecord::kEncodedSize];
  // b's fixed part now claims month 6 and a's self_offset, while a keeps its name but gets
  // category 999.
  AnniversaryRecord{a.record.self_offset, 6, 2, 1001}.EncodeTo(fixed);
  ASSERT_EQ(WriteFixedAt(*workspace_.day_directory().file(), b.offset, 16, fixed), 1);
  AnniversaryRecord{a.record.self_offset, 5, 1, 999}.EncodeTo(fixed);
  ASSERT_EQ(WriteFixedAt(*workspace_.day_directory().file(), a.offset, 16, fixed), 1);
  const std::vector<std::string> problems = CheckAnniversaries(workspace_.day_directory());
  // Three problems, in this order: the unknown category, b outside its month, and the repeated
  // name.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("category 999"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("of month 6"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("also names"), std::string::npos) << problems[2];
}

}  // namespace
}  // namespace tarvok
