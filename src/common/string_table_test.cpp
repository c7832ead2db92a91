/*
 * Tests the string table only through String and HasString. It checks that texts are kept exactly
 * as written, including blanks, escapes and misspellings, and that preset lists are gapless and
 * stop before an unused id. It also checks that fixed ranges are complete, that anniversary
 * suggestions parse, that every help menu item has a key, and that absent ids give empty results.
 * Ids come partly as literals and partly from named constants in string_ids.h. No test relies on
 * shared state or on the order the tests run in.
 */
#include "common/string_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/string_ids.h"

namespace tarvok {
namespace {

// Trailing blanks, doubled spaces and misspellings are part of the expected texts, so tidying any
// of these entries in the table makes this test fail.
TEST(StringTableTest, TextsAreKeptExactly) {
  struct Case {
    int id;
    std::string_view text;
  };
  const Case cases[] = {
      {1049, "The speed of animation must be betwwen 1 and 10."},
      {2052, "Paint Brush       "},
      {2053, "Word Pad          "},
      {2192, "   Bin is empty !          "},
      {206, "Lunch with  "},
      {2057, "Completed on   %d/%d/%s\n"},
      {1114, "Set the date on your computer?\nThe date must be between 1.1.1994. and 1.1.2014."},
      {1034, "The \"Calendar\" window is automatically closed when you quit the program."},
      {1051, "\"Ini\" file does not exist."},
      {2215, "[ Call ] - "},
      {2122, " Link:"},
      {2301, "Special\nOccassions"},
      {3023, "Priorty"},
      {2098, "Quit"},
      {2172, "Confirm"},
      {2173, "Question"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(String(c.id), c.text) << "id " << c.id;
  }
  // "\n" is a real line break, not a backslash and an n.
  EXPECT_EQ(String(1025).back(), '\n');
}

TEST(StringTableTest, PresetListsAreGaplessAndEndWhereTheyShould) {
  struct Range {
    int first;
    int last;
  };
  // Lists read "while the next id exists": the id after the last must be absent.
  const Range ranges[] = {{100, 109}, {200, 209}, {300, 303}, {400, 424}};
  // For {100, 109}, ids 100 through 109 must exist and 99 and 110 must not, so a loader that
  // starts at 100 reads exactly ten suggestions.
  for (const Range& r : ranges) {
    for (int id = r.first; id <= r.last; ++id) EXPECT_TRUE(HasString(id)) << "id " << id;
    EXPECT_FALSE(HasString(r.last + 1)) << "list " << r.first << " runs on";
    EXPECT_FALSE(HasString(r.first - 1)) << "list " << r.first;
  }
  EXPECT_EQ(String(200), "Business meeting with ");
  EXPECT_EQ(String(209), "Urgent call ");
  EXPECT_EQ(String(300), "Order raw materials ");
  EXPECT_EQ(String(303), "Check up on delivery ");
  EXPECT_EQ(String(400), "Company:");
  EXPECT_EQ(String(424), "Note:");
  EXPECT_EQ(String(411), String(417));  // the pool holds "Account Number:" twice
}

// These ranges touch one another, for example 2021 and 2022, so only presence inside each range is
// checked and not absence at its ends.
TEST(StringTableTest, FixedRangesAreComplete) {
  struct Range {
    int first;
    int last;
  };
  const Range ranges[] = {{2010, 2021}, {2022, 2028}, {2030, 2036}, {2101, 2112}, {2132, 2137},
                          {2155, 2161}, {2300, 2306}, {2411, 2419}, {2426, 2429}, {3000, 3005},
                          {3020, 3024}, {3030, 3033}, {3040, 3041}, {3050, 3052}};
  for (const Range& r : ranges) {
    for (int id = r.first; id <= r.last; ++id) EXPECT_TRUE(HasString(id)) << "id " << id;
  }
  // The named first ids must line up with the table: month index 11 from kStrMonthFirst must land
  // on "December", and weekday index 6 must land on "Saturday".
  EXPECT_EQ(String(kStrMonthFirst), "January");
  EXPECT_EQ(String(kStrMonthFirst + 11), "December");
  EXPECT_EQ(String(kStrWeekdayFirst), "Sunday");
  EXPECT_EQ(String(kStrWeekdayFirst + 6), "Saturday");
  EXPECT_EQ(String(kStrWeekdayShortFirst), "Su");
  EXPECT_EQ(String(kStrWeekdayShortFirst + 6), "Sa");
  // Month and weekday names go into 10-byte buffers with their terminator.
  for (int id = 2010; id <= 2028; ++id) EXPECT_LE(String(id).size(), 9u) << "id " << id;
}

// Each suggestion is a name, blanks, then "day-month-" as its last word.
TEST(StringTableTest, AnniversarySuggestionsParse) {
  // The loop reads the list the same way the loader does, from the first id while the next id
  // exists, so every text the loader would read is parsed here.
  for (int id = kStrAnniversarySuggestionFirst; HasString(id); ++id) {
    const std::string text(String(id));
    // The date is the text after the last blank. For "Christmas           25-12-" that is
    // "25-12-", which sscanf reads as day 25, month 12 and end '-', for a count of 3.
    const std::size_t blank = text.find_last_of(' ');
    ASSERT_NE(blank, std::string::npos) << "id " << id;
    const std::string date = text.substr(blank + 1);
    int day = 0, month = 0;
    char end = 0;
    ASSERT_EQ(std::sscanf(date.c_str(), "%d-%d%c", &day, &month, &end), 3) << "id " << id;
    EXPECT_EQ(end, '-');
    EXPECT_TRUE(day >= 1 && day <= 31 && month >= 1 && month <= 12) << "id " << id;
    EXPECT_NE(text.find_first_not_of(' '), blank) << "id " << id << " has no name";
  }
  EXPECT_EQ(String(101).substr(0, 9), "Christmas");
}

// A help menu item n opens the key of string n + 5050; every item needs one.
TEST(StringTableTest, EveryHelpMenuItemHasAKey) {
  // Item 2074 is absent because the Anniversary menu jumps from 2073 to 2075.
  const int items[] = {2000, 2001, 2002, 2003, 2004, 2010, 2011, 2012, 2013, 2014, 2015,
                       2016, 2020, 2021, 2022, 2023, 2024, 2030, 2031, 2032, 2033, 2034,
                       2035, 2036, 2037, 2040, 2041, 2042, 2043, 2044, 2045, 2046, 2047,
                       2060, 2061, 2062, 2063, 2064, 2065, 2070, 2071, 2072, 2073, 2075,
                       2080, 2081, 2082, 2083, 2084, 2085, 2086, 2087, 2090};
  for (int item : items) {
    EXPECT_TRUE(HasString(item + kStrHelpMenuKeyOffset)) << "item " << item;
  }
  EXPECT_EQ(String(2000 + kStrHelpMenuKeyOffset), "Calendar section");
  // 2061 plus the offset gives the key "Link Project" at 7111, while 7101 is the menu text of item
  // 2061, so the Link Manager keeps its keys and its texts in separate runs.
  EXPECT_EQ(String(2061 + kStrHelpMenuKeyOffset), "Link Project");
  EXPECT_EQ(String(7101), "Create, edit and delete link projects");
}

TEST(StringTableTest, UnknownIdsAreEmpty) {
  // The ids lie below, between and above the table's entries. The search only compares ids and
  // never adds to them, so INT_MIN and INT_MAX cannot overflow.
  for (int id : {INT_MIN, -1, 0, 99, 110, 1002, 2029, 7142, 99999, INT_MAX}) {
    EXPECT_FALSE(HasString(id)) << "id " << id;
    EXPECT_TRUE(String(id).empty()) << "id " << id;
  }
  // The ends of the table are found.
  EXPECT_TRUE(HasString(100));
  EXPECT_EQ(String(7141), "Getstart (1)");
}

}  // namespace
}  // namespace tarvok
