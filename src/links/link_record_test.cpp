/*
 * Pins the stored layouts and text formats of the links module. It checks the link record's byte
 * offsets and index keys and the project record's zero-filled name. It checks that link entry and
 * project entry texts parse back to what built them. It also checks the summary and header lines
 * built for each item kind.
 */
#include "links/link_record.h"

#include <gtest/gtest.h>

#include "common/coding.h"
#include "links/link_project.h"
#include "links/link_texts.h"

namespace tarvok {
namespace {

TEST(LinkRecordTest, FieldsLieAtTheirStoredOffsets) {
  // ItemRef is {kind, id, location}, so the first element is kind 150, id 11, location 30000. In
  // the bytes its id lands at offset 4 and its kind at offset 8.
  const LinkRecord record{7, {150, 11, 30000}, {154, 12, 3}, 42};
  uint8_t bytes[LinkRecord::kEncodedSize];
  record.EncodeTo(bytes);
  EXPECT_EQ(DecodeFixed32(bytes + 0), 7u);
  EXPECT_EQ(DecodeFixed32(bytes + 4), 11u);
  EXPECT_EQ(DecodeFixed32(bytes + 8), 150u);
  EXPECT_EQ(DecodeFixed32(bytes + 12), 30000u);
  EXPECT_EQ(DecodeFixed32(bytes + 16), 12u);
  EXPECT_EQ(DecodeFixed32(bytes + 20), 154u);
  EXPECT_EQ(DecodeFixed32(bytes + 24), 3u);
  EXPECT_EQ(DecodeFixed32(bytes + 28), 42u);
  EXPECT_EQ(LinkRecord::DecodeFrom(bytes), record);
  // The indexes' keys: first id, second id, own number.
  EXPECT_EQ(LinkKeyedFileSet().indexes[0].key_offset, 4u);
  EXPECT_EQ(LinkKeyedFileSet().indexes[1].key_offset, 16u);
  EXPECT_EQ(LinkKeyedFileSet().indexes[2].key_offset, 0u);
}

TEST(LinkRecordTest, ProjectRecordHoldsIdAndZeroFilledName) {
  uint8_t bytes[LinkProjectRecord::kEncodedSize];
  // The buffer is filled with 0xAA first, so the zeros checked after "Trip" show that EncodeTo
  // clears the unused name bytes.
  std::fill(std::begin(bytes), std::end(bytes), 0xAA);
  LinkProjectRecord{5, "Trip"}.EncodeTo(bytes);
  EXPECT_EQ(DecodeFixed32(bytes), 5u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 4), 4), "Trip");
  for (size_t i = 8; i < 54; ++i) EXPECT_EQ(bytes[i], 0) << i;
  LinkProjectRecord back = LinkProjectRecord::DecodeFrom(bytes);
  EXPECT_EQ(back.id, 5);
  EXPECT_EQ(back.name, "Trip");
}

TEST(LinkTextsTest, EntryTextsAreReadBack) {
  const std::string text = LinkEntryText({150, 12, 7, 30000, "3/6/1996 - [ 10:00 ]\nDentist"});
  // The entry text is a 70-character head followed by the summary unchanged. The head starts with
  // the four numbers separated by spaces.
  ASSERT_EQ(text.size(), 70 + std::string("3/6/1996 - [ 10:00 ]\nDentist").size());
  EXPECT_EQ(text.substr(0, 16), "150 12 7 30000  ");
  std::optional<LinkEntry> entry = ParseLinkEntryText(text);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->kind, 150);
  EXPECT_EQ(entry->a, 12);
  EXPECT_EQ(entry->b, 7);
  EXPECT_EQ(entry->c, 30000);
  EXPECT_EQ(entry->summary, "3/6/1996 - [ 10:00 ]\nDentist");
  // An id of -1 survives the round trip.
  EXPECT_EQ(ParseLinkEntryText(LinkEntryText({130, -1, -1, 5, ""}))->a, -1);
  // A field that is not a number, or too few fields, makes parsing fail.
  EXPECT_FALSE(ParseLinkEntryText("150 12 x 4"));
  EXPECT_FALSE(ParseLinkEntryText("150 12"));

  struct Case {
    std::string text;
    std::optional<ProjectEntry> entry;
  };
  // The text is offset, id and name joined by dashes. Only the first two dashes split, and a
  // missing or non-numeric field gives nullopt.
  const Case cases[] = {
      {"3298000-0-Daily Project", ProjectEntry{3298000, 0, "Daily Project"}},
      {"12-7-Trip - Rome", ProjectEntry{12, 7, "Trip - Rome"}},  // the name keeps its dashes
      {"12-7-", ProjectEntry{12, 7, ""}},
      {"12-Trip", std::nullopt},
      {"x-1-Trip", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<ProjectEntry> parsed = ParseProjectEntryText(c.text);
    ASSERT_EQ(parsed.has_value(), c.entry.has_value()) << c.text;
    if (!parsed) continue;
    EXPECT_EQ(parsed->offset, c.entry->offset) << c.text;
    EXPECT_EQ(parsed->id, c.entry->id) << c.text;
    EXPECT_EQ(parsed->name, c.entry->name) << c.text;
    // Writing a parsed entry back must give the same text.
    EXPECT_EQ(ProjectEntryText(*parsed), c.text);
  }
}

TEST(LinkTextsTest, SummariesOfEachKind) {
  LinkedItem item;
  item.start = {1996, 6, 3};
  item.end = {1996, 6, 9};
  item.time = {10, 30, 1};  // 10:30 before noon
  item.title = "Ann";
  item.text = std::string(120, 'x');
  const NationalSettings national;
  // The 120-character text is cut to 99 characters in every summary.
  const std::string cut(99, 'x');
  // Appointments show the start date and time, tasks and planner projects the start and end dates,
  // and notes the title. Default national settings write year 1996, month 6, day 3 as 3/6/1996.
  EXPECT_EQ(ItemSummary(kItemAppointment, item, national), "3/6/1996 - [ 10:30 ]\n" + cut);
  EXPECT_EQ(ItemSummary(kItemTask, item, national), "3/6/1996 - 9/6/1996\n" + cut);
  EXPECT_EQ(ItemSummary(kItemPlannerProject, item, national), "3/6/1996 - 9/6/1996\n" + cut);
  EXPECT_EQ(ItemSummary(kItemNote, item, national), "Ann\n" + cut);
  // The header is the start date for a task and the title for an address.
  EXPECT_EQ(ItemHeader(kItemTask, item, national), "3/6/1996");
  EXPECT_EQ(ItemHeader(kItemAddress, item, national), "Ann");
}

}  // namespace
}  // namespace tarvok
