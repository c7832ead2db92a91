/*
 * Builds the Notes' delimited lines. Line filters the fixed field list by the chosen names and
 * writes each kept text, so the header and data lines differ only in whether the texts are the
 * field names themselves or a title and a text.
 */
#include "notes/notes_export.h"

#include <algorithm>

#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

std::string Line(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                 const std::vector<std::string>& chosen, char separator, char quote) {
  std::string line;
  bool any = false;
  for (size_t i = 0; i < names.size(); ++i) {
    if (std::find(chosen.begin(), chosen.end(), names[i]) == chosen.end()) continue;
    any = true;
    if (quote != kNotesNoQuote) line.push_back(quote);
    line += texts[i];
    if (quote != kNotesNoQuote) line.push_back(quote);
    line.push_back(separator);
  }
  // With no field chosen the result is empty, not a bare CR LF; otherwise the trailing separator
  // is dropped, e.g. separator ',' and quote '"' with title a and text b give "a","b" then CR LF.
  if (!any) return std::string();
  line.pop_back();
  return line + "\r\n";
}

}  // namespace

std::vector<std::string> NotesFieldNames() {
  return {std::string(String(kStrExportNotesFirst)), std::string(String(kStrExportNotesFirst + 1))};
}

bool NoteDataLine(const std::string& title, const std::string& text,
                  const std::vector<std::string>& chosen, char separator, char quote,
                  std::string* line) {
  std::string body = text;
  std::replace(body.begin(), body.end(), '\r', ' ');
  *line = Line(NotesFieldNames(), {title, body}, chosen, separator, quote);
  if (line->size() > kNotesMaxDataLine) {
    line->clear();
    return false;
  }
  return true;
}

std::string NotesHeaderLine(const std::vector<std::string>& chosen, char separator, char quote) {
  const std::vector<std::string> names = NotesFieldNames();
  return Line(names, names, chosen, separator, quote);
}

}  // namespace tarvok
