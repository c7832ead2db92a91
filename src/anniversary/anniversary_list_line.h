// The line of one anniversary in a month's list, and how the list reads it
// back.
//
// The line is "DD-SELF-CATEGORY-MONTH-DD...WEEKDAY TEXT": the day with two
// digits, the selfOffset, the category, the month, the day again, "...", the
// name of the week day on which that day falls in the current year, a blank,
// and the first 100 bytes of the text. Reading it back splits at the first
// four "-": day, selfOffset, category, month.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_LIST_LINE_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_LIST_LINE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "anniversary/anniversary_record.h"

namespace tarvok {

// A list line keeps this many bytes of the text.
inline constexpr size_t kListLineTextSize = 100;

// The name of the week day of day/month in `year`; empty when that day does
// not exist in `year` (29 February of a common year).
std::string AnniversaryWeekdayName(int year, int month, int day);

// The text as a list line shows it: at most 100 bytes (never cutting a
// character), line breaks and tabs as blanks.
std::string AnniversaryLineText(std::string_view text);

std::string AnniversaryListLine(const AnniversaryRecord& record, std::string_view text,
                                int current_year);

// What a list line names.
struct AnniversaryLineKey {
  int day = 0;
  int32_t self_offset = -1;
  int category = 0;
  int month = 0;

  friend bool operator==(const AnniversaryLineKey&, const AnniversaryLineKey&) = default;
};

// nullopt for a line without four numbers before its fourth "-".
std::optional<AnniversaryLineKey> ParseAnniversaryListLine(std::string_view line);

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_LIST_LINE_H_
