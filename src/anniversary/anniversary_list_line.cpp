/*
 * Formats an anniversary's line in a month list and reads its key back. The first four
 * dash-separated numbers carry the day, selfOffset, category and month so the list can find the
 * item again; the rest is only for display.
 */
#include "anniversary/anniversary_list_line.h"

#include <charconv>

#include "common/coding.h"
#include "common/format.h"
#include "dates/date.h"

namespace tarvok {
namespace {

// A whole decimal number (with an optional "-" sign for none).
template <typename T>
std::optional<T> Number(std::string_view text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, trailing characters or a value out of range for T give nullopt; leading zeros are
  // accepted, so "08" reads as 8.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string AnniversaryWeekdayName(int year, int month, int day) {
  std::string name;
  // A day that does not exist in `year`, such as 29 February 2023, gives an empty name.
  if (!IsValidDay(day, month, year)) return name;
  (void)Weekday(year, month, day, &name);
  return name;
}

std::string AnniversaryLineText(std::string_view text) {
  // Utf8Prefix keeps at most 100 bytes without splitting a character.
  std::string line(Utf8Prefix(text, kListLineTextSize));
  for (char& c : line) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  return line;
}

std::string AnniversaryListLine(const AnniversaryRecord& record, std::string_view text,
                                int current_year) {
  // Day 8, selfOffset 42, category 1007, month 8 and text "Anna" give "08-42-1007-8-08...", the
  // week day's name, a blank and "Anna".
  return Format("%02d-%d-%d-%d-%02d...%s ", record.day, record.self_offset, record.category,
                record.month, record.day,
                AnniversaryWeekdayName(current_year, record.month, record.day).c_str()) +
         AnniversaryLineText(text);
}

std::optional<AnniversaryLineKey> ParseAnniversaryListLine(std::string_view line) {
  std::string_view parts[4];
  for (std::string_view& part : parts) {
    const size_t dash = line.find('-');
    // A line with fewer than four dashes names nothing.
    if (dash == std::string_view::npos) return std::nullopt;
    part = line.substr(0, dash);
    line.remove_prefix(dash + 1);
  }
  auto day = Number<int>(parts[0]);
  auto self = Number<int32_t>(parts[1]);
  auto category = Number<int>(parts[2]);
  auto month = Number<int>(parts[3]);
  if (!day || !self || !category || !month) return std::nullopt;
  return AnniversaryLineKey{*day, *self, *category, *month};
}

}  // namespace tarvok
