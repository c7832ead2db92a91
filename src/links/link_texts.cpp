/*
 * Builds the display texts of linked items and list entries, and reads them back. ItemSummary and
 * ItemHeader format an item by kind with the national date order and clock style. LinkEntryText
 * writes four numbers, pads them to column 70 and appends the summary, and ParseLinkEntryText
 * splits only those first 70 characters into tokens. ProjectEntryText joins the offset, the id and
 * the name with dashes, and ParseProjectEntryText splits at the first two dashes.
 */
#include "links/link_texts.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "dates/date_text.h"
#include "dates/time_text.h"

namespace tarvok {
namespace {

constexpr size_t kProjectNameMax = 50;

std::string Shown(const std::string& text) {
  // The text is cut at kSummaryTextMax and then at its first NUL, so 120 characters show as 99,
  // and NUL padding is never shown.
  std::string shown = text.substr(0, std::min(text.size(), kSummaryTextMax));
  const size_t nul = shown.find('\0');
  if (nul != std::string::npos) shown.resize(nul);
  return shown;
}

// A whole decimal number (optionally negative) filling `text`.
std::optional<int32_t> Number(const std::string& text) {
  // Eleven characters hold "-2147483648", so any longer text is refused before strtoll runs.
  if (text.empty() || text.size() > 11) return std::nullopt;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // Trailing characters, as in "12a", leave end short of the text's end and are refused, and so
  // are values outside the int32 range.
  if (end != text.c_str() + text.size() || value < INT32_MIN || value > INT32_MAX)
    return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

std::string ItemSummary(int kind, const LinkedItem& item, const NationalSettings& national) {
  const DateOrder order = national.date_order;
  switch (kind) {
    case kItemAppointment:
      return ShortDateText(order, item.start) + " - [ " +
             TimeText(national.clock_style, item.time) + " ]\n" + Shown(item.text);
    case kItemTask:
    case kItemPlannerProject:
      return ShortDateText(order, item.start) + " - " + ShortDateText(order, item.end) + "\n" +
             Shown(item.text);
    case kItemNote:
    case kItemAddress:
      return item.title + "\n" + Shown(item.text);
    // A kind not listed gets an empty summary.
    default:
      return std::string();
  }
}

std::string ItemHeader(int kind, const LinkedItem& item, const NationalSettings& national) {
  switch (kind) {
    case kItemAppointment:
    case kItemTask:
    case kItemPlannerProject:
      return ShortDateText(national.date_order, item.start);
    default:
      return item.title;
  }
}

std::string LinkEntryText(const LinkEntry& entry) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%d %d %d %d", entry.kind, entry.a, entry.b, entry.c);
  std::string text = numbers;
  // Four ints take at most 47 characters, so the resize only pads with blanks and never cuts a
  // number.
  text.resize(kLinkEntrySummaryAt, ' ');
  // The summary is limited to 270 - 70 - 1 = 199 characters, so the entry stays below 270
  // characters.
  text += entry.summary.substr(0, kLinkEntrySize - kLinkEntrySummaryAt - 1);
  return text;
}

std::optional<LinkEntry> ParseLinkEntryText(const std::string& text) {
  // Tokens are read only before column 70, so words of the summary are never read as numbers.
  std::istringstream in(text.substr(0, std::min(text.size(), kLinkEntrySummaryAt)));
  std::string tokens[4];
  for (std::string& token : tokens) {
    if (!(in >> token)) return std::nullopt;
  }
  std::optional<int32_t> values[4];
  for (int i = 0; i < 4; ++i) {
    values[i] = Number(tokens[i]);
    if (!values[i]) return std::nullopt;
  }
  LinkEntry entry{*values[0], *values[1], *values[2], *values[3], std::string()};
  if (text.size() > kLinkEntrySummaryAt) entry.summary = text.substr(kLinkEntrySummaryAt);
  return entry;
}

std::string ProjectEntryText(const ProjectEntry& entry) {
  return std::to_string(entry.offset) + "-" + std::to_string(entry.id) + "-" + entry.name;
}

std::optional<ProjectEntry> ParseProjectEntryText(const std::string& text) {
  // Starting at 1 splits "-5-3-A-B" into offset "-5", id "3" and name "A-B", because dashes after
  // the second one stay in the name.
  const size_t first = text.find('-', 1);  // a leading '-' is the offset's sign
  if (first == std::string::npos) return std::nullopt;
  const size_t second = text.find('-', first + 1);
  if (second == std::string::npos) return std::nullopt;
  std::optional<int32_t> offset = Number(text.substr(0, first));
  std::optional<int32_t> id = Number(text.substr(first + 1, second - first - 1));
  if (!offset || !id) return std::nullopt;
  std::string name = text.substr(second + 1, kProjectNameMax);
  return ProjectEntry{*offset, *id, name};
}

}  // namespace tarvok
