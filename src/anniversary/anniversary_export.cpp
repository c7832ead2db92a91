/*
 * Builds the Anniversary's delimited lines: field names from the string table, field texts from a
 * record, and one Line routine that writes only the chosen fields, always in the fixed field
 * order. The header line passes the names both as names and as texts, so it quotes and separates
 * the names just as data fields are.
 */
#include "anniversary/anniversary_export.h"

#include <algorithm>

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

// A linear search: the order of `chosen` does not matter, since output follows the order of
// `names`.
bool Chosen(const std::vector<std::string>& chosen, const std::string& name) {
  return std::find(chosen.begin(), chosen.end(), name) != chosen.end();
}

// The fields of `names` that are chosen, quoted and separated, ended by CR LF;
// empty when none is chosen.
std::string Line(const std::vector<std::string>& names, const std::string* texts,
                 const std::vector<std::string>& chosen, char separator, char quote) {
  std::string line;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!Chosen(chosen, names[i])) continue;
    if (quote != kAnniversaryNoQuote) line += quote;
    line += texts[i];
    if (quote != kAnniversaryNoQuote) line += quote;
    line += separator;
  }
  // With no field chosen the line stays empty, without CR LF.
  if (line.empty()) return line;
  // Drops the trailing separator; for day 25, month 12, year 2024, category 1001, day first, Date
  // and Icon chosen, ',' and '"' give "25/12/2024","1001" then CR LF.
  line.pop_back();
  return line + "\r\n";
}

}  // namespace

std::vector<std::string> AnniversaryFieldNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kAnniversaryFieldCount; ++i) {
    // The three names take consecutive string ids starting at kStrExportAnniversaryFirst.
    names.emplace_back(String(kStrExportAnniversaryFirst + i));
  }
  return names;
}

std::array<std::string, kAnniversaryFieldCount> AnniversaryFieldTexts(
    const AnniversaryRecord& record, std::string_view text, int year, DateOrder order) {
  int first = record.day, second = record.month;
  // In month-first order the same date becomes 12/25/2024.
  if (order == DateOrder::kMonthFirst) std::swap(first, second);
  std::string description(text);
  // Only carriage returns become blanks; line feeds stay in the description.
  std::replace(description.begin(), description.end(), '\r', ' ');
  return {Format("%d/%d/%d", first, second, year), Format("%d", record.category), description};
}

bool AnniversaryDataLine(const AnniversaryRecord& record, std::string_view text, int year,
                         const std::vector<std::string>& chosen, char separator, char quote,
                         DateOrder order, std::string* line) {
  const auto texts = AnniversaryFieldTexts(record, text, year, order);
  *line = Line(AnniversaryFieldNames(), texts.data(), chosen, separator, quote);
  // The limit counts the whole line, CR LF included.
  if (line->size() > kAnniversaryMaxDataLine) {
    line->clear();
    return false;
  }
  return true;
}

std::string AnniversaryHeaderLine(const std::vector<std::string>& chosen, char separator,
                                  char quote) {
  const std::vector<std::string> names = AnniversaryFieldNames();
  return Line(names, names.data(), chosen, separator, quote);
}

}  // namespace tarvok
