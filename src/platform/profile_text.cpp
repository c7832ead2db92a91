/*
 * Holds a profile text as a list of lines and applies section and key operations to them, so any
 * line not touched keeps its exact bytes. The constructor splits on '\n', leaving a '\r' inside
 * its line, and ToString joins the lines back, using whether the last line had a newline. A lookup
 * takes the first header whose name matches without regard to case. A section runs up to the next
 * header line, and key lookups scan only that range, skipping comment lines. Edits replace, insert
 * or erase whole lines.
 */
#include "platform/profile_text.h"

#include <cctype>

namespace tarvok {
namespace {

// Strips spaces, tabs and '\r', the last so that CRLF lines compare like LF lines.
std::string_view Trim(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  size_t e = s.size();
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

// Sizes must match first; letters then fold byte by byte through tolower in the current C locale.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The name of a "[name]" header line, or nullopt for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
  std::string_view t = Trim(line);
  // "[" alone is too short, while "[]" passes and yields an empty name.
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  // Text after the first ']' is ignored, so "[A] x" names section A.
  size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// Splits a "key=value" line; comment lines and lines without "=" hold no key.
bool SplitKeyLine(std::string_view line, std::string_view* key, std::string_view* value) {
  std::string_view t = Trim(line);
  // A line starting with '[' is never a key, even without ']' and with an '='.
  if (t.empty() || t.front() == ';' || t.front() == '[') return false;
  // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  *key = Trim(t.substr(0, eq));
  *value = Trim(t.substr(eq + 1));
  return true;
}

// "key=value" with the given line ending, built by appending (which also
// keeps g++ 12's -Wrestrict false alarm on chained string sums quiet).
std::string KeyLine(std::string_view key, std::string_view value, const char* ending) {
  std::string line(key);
  line.append("=").append(value).append(ending);
  return line;
}

std::string Unquote(std::string_view value) {
  // Only a matching pair is removed: "\"Ann\"" reads as Ann, while a lone or mismatched quote
  // stays.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

}  // namespace

ProfileText::ProfileText(std::string_view contents) {
  size_t start = 0;
  while (start < contents.size()) {
    size_t nl = contents.find('\n', start);
    // Text not ending in '\n' keeps its last piece as a line, and final_newline_ false stops
    // ToString from adding one; empty contents give no lines.
    if (nl == std::string_view::npos) {
      lines_.emplace_back(contents.substr(start));
      final_newline_ = false;
      break;
    }
    lines_.emplace_back(contents.substr(start, nl - start));
    start = nl + 1;
  }
}

std::string ProfileText::ToString() const {
  std::string out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i];
    // Every line but the last gets '\n', and the last gets one only when the source had it, so an
    // unedited text round-trips exactly.
    if (i + 1 < lines_.size() || final_newline_) out += '\n';
  }
  return out;
}

int ProfileText::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    auto name = HeaderName(lines_[i]);
    // Only the first matching header counts, so a repeated section further down is never read or
    // edited.
    if (name && EqualNoCase(*name, Trim(section))) return static_cast<int>(i);
  }
  return -1;
}

int ProfileText::SectionEnd(int header) const {
  // Returns the index of the next header, or lines_.size() when the section runs to the end.
  size_t i = static_cast<size_t>(header) + 1;
  while (i < lines_.size() && !HeaderName(lines_[i])) ++i;
  return static_cast<int>(i);
}

int ProfileText::FindKey(int header, std::string_view key) const {
  int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    std::string_view k, v;
    // The first matching key wins; a repeated key below it is ignored.
    if (SplitKeyLine(lines_[i], &k, &v) && EqualNoCase(k, Trim(key))) return i;
  }
  return -1;
}

std::optional<std::string> ProfileText::Get(std::string_view section, std::string_view key) const {
  int header = FindSection(section);
  if (header < 0) return std::nullopt;
  int line = FindKey(header, key);
  if (line < 0) return std::nullopt;
  std::string_view k, v;
  // The result is ignored because FindKey already proved that this line splits.
  SplitKeyLine(lines_[line], &k, &v);
  return Unquote(v);
}

std::vector<std::string> ProfileText::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  int header = FindSection(section);
  if (header < 0) return keys;
  int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    std::string_view k, v;
    if (SplitKeyLine(lines_[i], &k, &v)) keys.emplace_back(k);
  }
  return keys;
}

bool ProfileText::HasSection(std::string_view section) const { return FindSection(section) >= 0; }

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
  // New lines end the way the file's lines already do.
  const char* ending = (!lines_.empty() && !lines_[0].empty() && lines_[0].back() == '\r') ? "\r" : "";
  int header = FindSection(section);
  if (header < 0) {
    std::string header("[");
    header.append(Trim(section)).append("]").append(ending);
    lines_.push_back(header);
    lines_.push_back(KeyLine(Trim(key), value, ending));
    // A text that lacked a final newline gains one after the appended key line.
    final_newline_ = true;
    return;
  }
  int existing = FindKey(header, key);
  if (existing >= 0) {
    // The key keeps the spelling it was first written with.
    std::string_view old_key, old_value;
    SplitKeyLine(lines_[existing], &old_key, &old_value);
    // The value is stored as given, neither trimmed nor quoted.
    lines_[existing] = KeyLine(old_key, value, ending);
    return;
  }
  std::string line = KeyLine(Trim(key), value, ending);
  // After the section's last non-blank line, so blank separators stay below.
  int pos = SectionEnd(header);
  while (pos > header + 1 && Trim(lines_[pos - 1]).empty()) --pos;
  lines_.insert(lines_.begin() + pos, line);
  // A line inserted at the very end is now the last line and needs the final newline.
  if (pos == static_cast<int>(lines_.size()) - 1) final_newline_ = true;
}

bool ProfileText::DeleteKey(std::string_view section, std::string_view key) {
  int header = FindSection(section);
  if (header < 0) return false;
  int line = FindKey(header, key);
  if (line < 0) return false;
  lines_.erase(lines_.begin() + line);
  return true;
}

bool ProfileText::DeleteSection(std::string_view section) {
  int header = FindSection(section);
  if (header < 0) return false;
  // Erases from the header up to the line before the next header, comments and blank lines
  // included.
  lines_.erase(lines_.begin() + header, lines_.begin() + SectionEnd(header));
  return true;
}

}  // namespace tarvok
