#include "planner/planner_project.h"

#include <gtest/gtest.h>

#include "common/coding.h"
#include "daystore/day_slot.h"
#include "planner/colour_index.h"
#include "planner/planner_export.h"
#include "testing/file_bytes.h"
#include "testing/planner_testing.h"

namespace tarvok {
namespace {

using PlannerBytesTest = PlannerFixture;

uint32_t U32(const std::string& bytes, size_t at) {
  return DecodeFixed32(reinterpret_cast<const uint8_t*>(bytes.data()) + at);
}

// A two-day project as organiz.fl holds it: the start day's copy with the
// whole text, the next day's with the first byte, both naming the start copy,
// and the colour in row 0 of both slots.
TEST_F(PlannerBytesTest, StoredCopiesSitAtTheirOffsets) {
  PlannerProject project = Add({1996, 6, 3}, {1996, 6, 4}, 5, "Move house");
  const std::string file = FileBytes(dir_.File("organiz.fl"));
  const size_t start = static_cast<size_t>(project.start_offset);
  ASSERT_EQ(start, static_cast<size_t>(kDirectorySize));  // the first record of the file

  const int day = DayNumber(1996, 6, 3);
  const size_t slot = static_cast<size_t>(day) * kDaySlotSize;
  EXPECT_EQ(U32(file, slot + 0), start);                 // plannerHead
  EXPECT_EQ(static_cast<uint8_t>(file[slot + 4]), 5);    // plannerRowColour[0]
  EXPECT_EQ(static_cast<uint8_t>(file[slot + 5]), 255);  // row 1 free

  EXPECT_EQ(U32(file, start + 0), 0xFFFFFFFFu);  // no next record
  EXPECT_EQ(U32(file, start + 4), 11u);          // "Move house" and its zero byte
  const size_t fixed = start + 8;
  EXPECT_EQ(U32(file, fixed + 0), start);  // field 0: its own offset
  EXPECT_EQ(static_cast<uint8_t>(file[fixed + 4]), 5);
  EXPECT_EQ(U32(file, fixed + 5), 3u);
  EXPECT_EQ(U32(file, fixed + 9), 6u);
  EXPECT_EQ(U32(file, fixed + 13), 1996u);
  EXPECT_EQ(U32(file, fixed + 17), 4u);
  EXPECT_EQ(U32(file, fixed + 21), 6u);
  EXPECT_EQ(U32(file, fixed + 25), 1996u);
  EXPECT_EQ(U32(file, fixed + 29), 0u);           // the first id of the pool
  EXPECT_EQ(U32(file, fixed + 33), 0xFFFFFFFFu);  // LinkCount -1
  EXPECT_EQ(file.substr(fixed + 37, 11), std::string("Move house\0", 11));

  const size_t copy = fixed + 37 + 11;
  const size_t next_slot = slot + kDaySlotSize;
  EXPECT_EQ(U32(file, next_slot + 0), copy);
  EXPECT_EQ(static_cast<uint8_t>(file[next_slot + 4]), 5);
  EXPECT_EQ(U32(file, copy + 4), 1u);  // the text's first byte only
  EXPECT_EQ(file.substr(copy + 8, 37), file.substr(fixed, 37));
  EXPECT_EQ(file[copy + 8 + 37], 'M');
}

TEST(PlannerProjectTest, CodecRoundTripsAndTextsAreCut) {
  PlannerProject project{1234, 11, {1997, 2, 28}, {1997, 3, 2}, 77, 3};
  uint8_t bytes[PlannerProject::kEncodedSize];
  project.EncodeTo(bytes);
  EXPECT_EQ(PlannerProject::DecodeFrom(bytes), project);

  EXPECT_EQ(StartCopyText(std::string(2000, 'x')).size(), kMaxProjectText + 1);
  EXPECT_EQ(FurtherCopyText(""), std::string(1, '\0'));
  EXPECT_EQ(ProjectTextOf(std::string("ab\0", 3)), "ab");
}

TEST(ColourIndexTest, TablesFollowTheColourBytes) {
  EXPECT_EQ(ColourOf(1), (ColourRgb{255, 0, 0}));
  EXPECT_EQ(ColourOf(9), (ColourRgb{192, 192, 192}));
  EXPECT_EQ(ColourOf(13), (ColourRgb{255, 255, 255}));
  EXPECT_FALSE(ColourOf(0));
  EXPECT_FALSE(ColourOf(255));
  EXPECT_FALSE(IsProjectColour(9));
  EXPECT_TRUE(IsMarkColour(9));
  EXPECT_EQ(kProjectColours.size(), 11u);
}

TEST(PlannerExportTest, DataLineHoldsTheFourFieldsInOrder) {
  PlannerProject project{0, 4, {1996, 6, 3}, {1996, 7, 14}, 1, -1};
  std::string line;
  ASSERT_TRUE(PlannerDataLine(project, "Big\r\nmove", PlannerFieldNames(), ',', '"', {}, &line));
  EXPECT_EQ(line, "\"3/6/1996\",\"14/7/1996\",\"4\",\"Big \nmove\"\r\n");
  NationalSettings month_first{DateOrder::kMonthFirst, ClockStyle::k24Hour};
  ASSERT_TRUE(
      PlannerDataLine(project, "x", {"Planner Color", "Start Date"}, ';', 'N', month_first, &line));
  EXPECT_EQ(line, "6/3/1996;4\r\n");
  EXPECT_EQ(PlannerHeaderLine(PlannerFieldNames(), ',', '"'),
            "\"Start Date\",\"End Date\",\"Planner Color\",\"Description\"\r\n");
}

}  // namespace
}  // namespace tarvok
