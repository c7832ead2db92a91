// The suggested holidays offered beside the editor: string-table entries from
// 100 upwards, each a name padded with blanks and then the date as
// "DAY-MONTH-" ("Christmas           25-12-").
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_SUGGESTIONS_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_SUGGESTIONS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvok {

struct AnniversarySuggestion {
  std::string name;
  int day = 0;
  int month = 0;

  friend bool operator==(const AnniversarySuggestion&, const AnniversarySuggestion&) = default;
};

// The entries as the string table holds them, from 100 while the next id
// exists.
std::vector<std::string> AnniversarySuggestionTexts();

// Splits an entry from its end: the last blank-separated word holds the day
// before its first "-" and the month before its second; the name is what
// stands before that word, without trailing blanks. nullopt when the word is
// not a day of the year.
std::optional<AnniversarySuggestion> ParseAnniversarySuggestion(std::string_view text);

// The suggestion named `name` (letters compared without regard to case).
std::optional<AnniversarySuggestion> FindAnniversarySuggestion(std::string_view name);

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_SUGGESTIONS_H_
