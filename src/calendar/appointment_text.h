// The text of an appointment: how it is stored and how the call mark is read
// from it.
#ifndef TARVOK_CALENDAR_APPOINTMENT_TEXT_H_
#define TARVOK_CALENDAR_APPOINTMENT_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvok {

// The editor takes at most this many bytes of text.
inline constexpr size_t kMaxAppointmentText = 1024;
// A row of the day's list keeps the first 99 bytes of the text.
inline constexpr size_t kRowTextSize = 100;

// Every carriage return and line feed becomes a blank.
[[nodiscard]] std::string NormalizeAppointmentText(std::string_view text);

// The variable part of a record: the text and one zero byte.
[[nodiscard]] std::string StoredAppointmentText(std::string_view text);
// The text of a variable part: up to its first zero byte.
[[nodiscard]] std::string AppointmentTextOf(std::string_view variable_part);

// The first 99 bytes of a text, never cutting a UTF-8 character.
[[nodiscard]] std::string RowText(std::string_view text);

// An appointment is a call when its text begins with string 2215 "[ Call ] - ".
[[nodiscard]] bool IsCallText(std::string_view text);
// The text with the call prefix in front (unchanged when it has it already).
[[nodiscard]] std::string WithCallPrefix(std::string_view text);
// The text without the call prefix (unchanged when it has none).
[[nodiscard]] std::string WithoutCallPrefix(std::string_view text);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_APPOINTMENT_TEXT_H_
