/*
 * Converts appointment text between the editor's form, the stored variable part (the text plus a
 * terminating zero) and a day-list row, and adds, detects or strips the call prefix taken from the
 * string table.
 */
#include "calendar/appointment_text.h"

#include "common/coding.h"
#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {

std::string NormalizeAppointmentText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

std::string StoredAppointmentText(std::string_view text) {
  std::string out(text);
  out.push_back('\0');
  return out;
}

std::string AppointmentTextOf(std::string_view variable_part) {
  size_t end = variable_part.find('\0');
  return std::string(variable_part.substr(0, end));
}

std::string RowText(std::string_view text) {
  // kRowTextSize - 1 leaves 99 bytes for the text, and Utf8Prefix keeps only whole characters
  // within that limit.
  return std::string(Utf8Prefix(text, kRowTextSize - 1));
}

bool IsCallText(std::string_view text) {
  std::string_view prefix = String(kStrCallPrefix);
  // If the string table gives an empty prefix, no text counts as a call, rather than every text.
  return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

std::string WithCallPrefix(std::string_view text) {
  if (IsCallText(text)) return std::string(text);
  return std::string(String(kStrCallPrefix)) + std::string(text);
}

std::string WithoutCallPrefix(std::string_view text) {
  if (!IsCallText(text)) return std::string(text);
  return std::string(text.substr(String(kStrCallPrefix).size()));
}

}  // namespace tarvok
