/*
 * Reads the suggested holidays out of the string table and splits each entry into a name, a day
 * and a month. AnniversarySuggestionTexts collects the raw entries and ParseAnniversarySuggestion
 * splits one. FindAnniversarySuggestion parses every entry again on each call and returns the
 * first one whose name matches.
 */
#include "anniversary/anniversary_suggestions.h"

#include <charconv>

#include "anniversary/anniversary_record.h"
#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

// Drops trailing blanks only; tabs and leading blanks stay.
std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// True only when the whole of a non-empty text is one number: "12" passes, while "12x" and ""
// fail.
bool ParseNumber(std::string_view text, int* value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Upper-cases ASCII letters only; every other byte stays as it is.
char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> AnniversarySuggestionTexts() {
  std::vector<std::string> texts;
  // Stops at the first id that has no string, so a gap in the ids ends the list.
  for (int id = kStrAnniversarySuggestionFirst; HasString(id); ++id) {
    texts.emplace_back(String(id));
  }
  return texts;
}

std::optional<AnniversarySuggestion> ParseAnniversarySuggestion(std::string_view text) {
  text = TrimRight(text);
  // Example: in "Christmas           25-12-" the word is "25-12-", so the day text is "25" and the
  // month text is "12", the part between the two dashes.
  const size_t blank = text.rfind(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  std::string_view word = text.substr(blank + 1);
  const size_t first = word.find('-');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = word.find('-', first + 1);
  std::string_view month_text = word.substr(
      first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
  AnniversarySuggestion suggestion;
  if (!ParseNumber(word.substr(0, first), &suggestion.day) ||
      !ParseNumber(month_text, &suggestion.month) ||
      !IsValidAnniversaryDay(suggestion.month, suggestion.day)) {
    return std::nullopt;
  }
  suggestion.name = std::string(TrimRight(text.substr(0, blank)));
  if (suggestion.name.empty()) return std::nullopt;
  return suggestion;
}

std::optional<AnniversarySuggestion> FindAnniversarySuggestion(std::string_view name) {
  for (const std::string& text : AnniversarySuggestionTexts()) {
    std::optional<AnniversarySuggestion> suggestion = ParseAnniversarySuggestion(text);
    if (suggestion && SameName(suggestion->name, name)) return suggestion;
  }
  return std::nullopt;
}

}  // namespace tarvok
