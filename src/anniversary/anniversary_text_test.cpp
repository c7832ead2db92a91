// The texts of the anniversaries: list lines, suggestions, quarters and the
// data line.
#include <gtest/gtest.h>

#include "anniversary/anniversary_export.h"
#include "anniversary/anniversary_list_line.h"
#include "anniversary/anniversary_quarter.h"
#include "anniversary/anniversary_suggestions.h"

namespace tarvok {
namespace {

// Each case formats a record's list line for a year and reads the key back from it. The expected
// lines show the record's fields in the order self offset, month, day, category.
TEST(AnniversaryListLineTest, FormatAndReadBack) {
  struct Case {
    AnniversaryRecord record;
    std::string text;
    int year;
    std::string line;
  } cases[] = {
      {{87836, 12, 25, 1001}, "Christmas", 1997, "25-87836-1001-12-25...Thursday Christmas"},
      {{4000, 3, 5, 1007}, "Bo", 1997, "05-4000-1007-3-05...Wednesday Bo"},
      // 29 February falls on no week day in a common year.
      {{9, 2, 29, 1003}, "Leap", 1997, "29-9-1003-2-29... Leap"},
      {{9, 2, 29, 1003}, "Leap", 2000, "29-9-1003-2-29...Tuesday Leap"},
      // Dashes and line breaks of the text do not disturb the reading.
      {{12, 1, 1, 1002}, "a-b\r\nc", 1997, "01-12-1002-1-01...Wednesday a-b  c"},
  };
  for (const Case& c : cases) {
    const std::string line = AnniversaryListLine(c.record, c.text, c.year);
    EXPECT_EQ(line, c.line);
    auto key = ParseAnniversaryListLine(line);
    ASSERT_TRUE(key.has_value()) << line;
    EXPECT_EQ(*key, (AnniversaryLineKey{c.record.day, c.record.self_offset, c.record.category,
                                        c.record.month}));
  }
  // The 150 characters come back as exactly kListLineTextSize characters of list text.
  const std::string long_text(150, 'x');
  EXPECT_EQ(AnniversaryLineText(long_text).size(), kListLineTextSize);
  // The first line has too few dash-separated fields and the second has a self offset that is not
  // a number, so both fail to parse.
  EXPECT_FALSE(ParseAnniversaryListLine("05-12-1001"));
  EXPECT_FALSE(ParseAnniversaryListLine("05-x-1001-3-05...Monday"));
}

TEST(AnniversarySuggestionsTest, EveryEntryParsesFromItsEnd) {
  const std::vector<std::string> texts = AnniversarySuggestionTexts();
  // The string table holds ten suggestion entries, and the second of them is Christmas.
  ASSERT_EQ(texts.size(), 10u);
  for (const std::string& text : texts) EXPECT_TRUE(ParseAnniversarySuggestion(text)) << text;
  EXPECT_EQ(ParseAnniversarySuggestion(texts[1]), (AnniversarySuggestion{"Christmas", 25, 12}));
  EXPECT_EQ(FindAnniversarySuggestion("christmas"), (AnniversarySuggestion{"Christmas", 25, 12}));
  EXPECT_EQ(FindAnniversarySuggestion("Valentine's Day"),
            (AnniversarySuggestion{"Valentine's Day", 14, 2}));
  // Blanks after the date are trimmed, and the blanks inside the name are kept.
  EXPECT_EQ(ParseAnniversarySuggestion("Mid Summer Eve   23-6-  "),
            (AnniversarySuggestion{"Mid Summer Eve", 23, 6}));
  // In order, these fail for: no blank, no 31 February, no month 13, an empty name, an empty day,
  // and no dash.
  for (const char* bad : {"Nothing", "No date 31-2-", "x 1-13-", "  5-5-", "x -5-", "x 5"}) {
    EXPECT_FALSE(ParseAnniversarySuggestion(bad)) << bad;
  }
  EXPECT_FALSE(FindAnniversarySuggestion("Easter"));
}

TEST(AnniversaryQuarterTest, StepsStayInsideTheYear) {
  // Each month maps to the first month of its quarter. The steps stop at the first and last
  // quarters and start from the quarter that holds the given month, so 12 steps back to 7.
  const int first[] = {1, 1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(QuarterFirstMonth(month), first[month - 1]);
  EXPECT_EQ(NextQuarter(1), 4);
  EXPECT_EQ(NextQuarter(7), 10);
  EXPECT_EQ(NextQuarter(10), 10);
  EXPECT_EQ(PrevQuarter(4), 1);
  EXPECT_EQ(PrevQuarter(1), 1);
  EXPECT_EQ(PrevQuarter(12), 7);
}

TEST(AnniversaryExportTest, DataLinesInTheUsersOrder) {
  const AnniversaryRecord record{100, 2, 14, 1006};
  const std::vector<std::string> all = AnniversaryFieldNames();
  EXPECT_EQ(all, (std::vector<std::string>{"Date", "Icon", "Description"}));
  std::string line;
  ASSERT_TRUE(AnniversaryDataLine(record, "Ann \"&\"\r\nBo", 1997, all, ',', '"',
                                  DateOrder::kDayFirst, &line));
  // The quote character wraps each field. The text's carriage return becomes a blank, its line
  // feed stays, and the line ends in CR LF.
  EXPECT_EQ(line, "\"14/2/1997\",\"1006\",\"Ann \"&\" \nBo\"\r\n");
  // With 'N' as the quote the fields are bare, and Date comes out before Description whatever
  // order the list gives.
  ASSERT_TRUE(AnniversaryDataLine(record, "x", 1997, {"Description", "Date"}, ';', 'N',
                                  DateOrder::kMonthFirst, &line));
  EXPECT_EQ(line, "2/14/1997;x\r\n");
  ASSERT_TRUE(AnniversaryDataLine(record, "x", 1997, {}, ',', '"', DateOrder::kDayFirst, &line));
  EXPECT_EQ(line, "");
  EXPECT_FALSE(AnniversaryDataLine(record, std::string(kAnniversaryMaxDataLine, 'x'), 1997, all,
                                   ',', '"', DateOrder::kDayFirst, &line));
  EXPECT_EQ(AnniversaryHeaderLine({"Icon", "Date"}, '\t', '\''), "'Date'\t'Icon'\r\n");
}

}  // namespace
}  // namespace tarvok
