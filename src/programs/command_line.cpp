/*
 * Walks the line once with the index `i`, building the current word in `word` and pushing it when
 * a blank or the end of the line closes it. Quoted and unquoted pieces that touch are joined into
 * one word. The first unclosed quote or trailing backslash returns nullopt, and every word
 * gathered so far is dropped.
 */
#include "programs/command_line.h"

namespace tarvok {
namespace {

// Only space, tab and newline separate words, so a carriage return stays inside a word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;  // a word is open, even an empty one such as ''
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (IsBlank(c)) {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
      ++i;
      continue;
    }
    // Set before the quote checks so that '' or "" alone still gives one empty word.
    in_word = true;
    if (c == '\'') {
      const size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      // Example: for 'a b' at i=0, close=4, so substr(1, 3) appends "a b" and i moves past the
      // closing quote to 5.
      word.append(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else if (c == '"') {
      ++i;
      for (;;) {
        if (i >= line.size()) return std::nullopt;
        const char d = line[i];
        if (d == '"') break;
        if (d == '\\' && i + 1 < line.size() &&
            std::string_view("\"\\$`").find(line[i + 1]) != std::string_view::npos) {
          word.push_back(line[i + 1]);
          i += 2;
          continue;
        }
        // A backslash before any other character is kept along with it, so "a\nb" stays four
        // characters.
        word.push_back(d);
        ++i;
      }
      // Steps over the closing double quote.
      ++i;
    } else if (c == '\\') {
      if (i + 1 >= line.size()) return std::nullopt;
      word.push_back(line[i + 1]);
      i += 2;
    } else {
      word.push_back(c);
      ++i;
    }
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}

}  // namespace tarvok
