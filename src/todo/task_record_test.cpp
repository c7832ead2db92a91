#include "todo/task_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/coding.h"
#include "testing/todo_testing.h"
#include "todo/todo_export.h"

namespace tarvok {
namespace {

TEST(TaskRecordTest, FieldsSitAtTheirOffsets) {
  TaskRecord r;
  r.self_offset = 0x01020304;
  r.priority = 10;
  r.start = {1997, 1, 30};
  r.end = {1997, 2, 2};
  r.primary_offset = 0x0A0B0C0D;
  r.item_id = 77;
  r.link_count = -1;
  // The expectations below trace the layout. self_offset is four little-endian bytes at 0, so
  // 0x01020304 puts 0x04 in b[0] and 0x01 in b[3]. priority is one byte at 4, start and end are
  // year, month, day as int32 at 5 and 17, primary_offset is at 29, item_id at 33 and link_count
  // at 37.
  uint8_t b[TaskRecord::kEncodedSize];
  r.EncodeTo(b);
  EXPECT_EQ(b[0], 0x04);
  EXPECT_EQ(b[3], 0x01);
  EXPECT_EQ(b[4], 10);
  EXPECT_EQ(DecodeInt32(b + 5), 1997);
  EXPECT_EQ(DecodeInt32(b + 9), 1);
  EXPECT_EQ(DecodeInt32(b + 13), 30);
  EXPECT_EQ(DecodeInt32(b + 17), 1997);
  EXPECT_EQ(DecodeInt32(b + 21), 2);
  EXPECT_EQ(DecodeInt32(b + 25), 2);
  EXPECT_EQ(DecodeInt32(b + 29), 0x0A0B0C0D);
  EXPECT_EQ(DecodeInt32(b + 33), 77);
  EXPECT_EQ(DecodeInt32(b + 37), -1);
  // Decoding the encoded bytes must give back a record equal to the one encoded.
  EXPECT_EQ(TaskRecord::DecodeFrom(b), r);
}

using TaskBytesTest = TodoFixture;

// The stored bytes of a new activity in organiz.fl: the primary copy with the
// text in the month chain, a one-byte copy pointing at it in the day chain.
TEST_F(TaskBytesTest, PrimaryAndCopyAsStored) {
  const int32_t primary = Add({1996, 6, 3}, {1996, 6, 3}, 4, "Call Bob");
  File& file = *workspace_.day_directory().file();
  // Each stored record starts with 8 header bytes: the next record's offset, then the length of
  // the variable part. The fixed part follows, then the text with its zero.
  uint8_t header[8 + TaskRecord::kEncodedSize + 9];
  ASSERT_TRUE(file.ReadAt(primary, header, sizeof header));
  EXPECT_EQ(DecodeInt32(header + 0), -1);  // the only record of its chain
  EXPECT_EQ(DecodeInt32(header + 4), 9);   // "Call Bob" and its zero
  const uint8_t* f = header + 8;
  EXPECT_EQ(DecodeInt32(f + 0), primary);
  EXPECT_EQ(f[4], 4);
  // A primary_offset of -1 marks the primary copy, which alone carries the text at f + 41.
  EXPECT_EQ(DecodeInt32(f + 29), -1);
  EXPECT_EQ(std::memcmp(f + 41, "Call Bob", 9), 0);

  DaySlot slot;
  // The month list of an activity lives in the slot of the 1st of its start month, not in the slot
  // of its start day.
  ASSERT_EQ(workspace_.day_directory().ReadSlot(DayNumber(1996, 6, 1), &slot), 1);
  EXPECT_EQ(slot.todo_month_head, primary);
  ASSERT_EQ(workspace_.day_directory().ReadSlot(DayNumber(1996, 6, 3), &slot), 1);
  uint8_t copy[8 + TaskRecord::kEncodedSize + 1];
  ASSERT_TRUE(file.ReadAt(slot.todo_day_head, copy, sizeof copy));
  // The day copy's variable part is a single zero byte. Its self_offset and primary_offset both
  // name the primary copy.
  EXPECT_EQ(DecodeInt32(copy + 4), 1);
  EXPECT_EQ(DecodeInt32(copy + 8 + 0), primary);
  EXPECT_EQ(DecodeInt32(copy + 8 + 29), primary);
  EXPECT_EQ(copy[8 + 41], 0);
}

// The open activity gives start, end, an empty completion field, its priority and its text, all
// quoted with '"'. The completed one gets the completion date (its end) in the third field and
// "Finished" as priority; with 'N' as the quote argument its fields come out unquoted. Dates have
// no leading zeros and follow the settings' order, and lines end in CRLF.
TEST(TodoExportTest, DataLines) {
  TaskRecord open;
  open.priority = 3;
  open.start = {1997, 1, 30};
  open.end = {1997, 2, 2};
  TaskRecord done = open;
  done.priority = kCompletedPriority;
  done.end = done.start;
  NationalSettings day_first;
  NationalSettings month_first{DateOrder::kMonthFirst, ClockStyle::k24Hour};
  EXPECT_EQ(TodoDataLine(open, "Plan", ',', '"', day_first),
            "\"30/1/1997\",\"2/2/1997\",\"\",\"3\",\"Plan\"\r\n");
  EXPECT_EQ(TodoDataLine(done, "Plan", ';', 'N', month_first),
            "1/30/1997;1/30/1997;1/30/1997;Finished;Plan\r\n");
}

}  // namespace
}  // namespace tarvok
