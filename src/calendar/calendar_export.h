// The Calendar's data line, shared by export and printing: one appointment as
// delimited text.
//
// The fields in their fixed order (string ids): "Date" (3000), "Start Time"
// (3001), "End Time" (3002), "Alarm Info" (3003), "Alarm Leadtime" (3004),
// "Description" (3005). For each field that is among the chosen ones, in this
// order: the quote byte (unless the quote is 'N'), the field's text, the quote
// byte again, the separator; the last separator is dropped and the line ends
// with CR LF. The quote byte inside a text is written as it is.
#ifndef TARVOK_CALENDAR_CALENDAR_EXPORT_H_
#define TARVOK_CALENDAR_CALENDAR_EXPORT_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/appointment_record.h"
#include "platform/national_settings.h"

namespace tarvok {

inline constexpr int kCalendarFieldCount = 6;
inline constexpr char kNoQuote = 'N';
// The longest data line; an item whose line would be longer ends the export.
inline constexpr size_t kMaxDataLine = 42000;

// The six field names, in their order.
[[nodiscard]] std::vector<std::string> CalendarFieldNames();

// The six field texts of an appointment: its date ("%d/%d/%d" in the user's
// order), start and end time on the user's clock, alarm sound and lead
// ("%d", both empty without an alarm), and the text with carriage returns
// turned into blanks.
[[nodiscard]] std::array<std::string, kCalendarFieldCount> CalendarFieldTexts(
    const AppointmentRecord& record, std::string_view text, const NationalSettings& national);

// A line of `fields` (name, text pairs in their order) keeping the chosen
// ones; empty when none is chosen.
[[nodiscard]] std::string DataLine(const std::vector<std::string>& names,
                                   const std::vector<std::string>& texts,
                                   const std::vector<std::string>& chosen, char separator,
                                   char quote);

// The appointment's data line in *line; false (and *line empty) when it would
// be longer than kMaxDataLine.
[[nodiscard]] bool CalendarDataLine(const AppointmentRecord& record, std::string_view text,
                                    const std::vector<std::string>& chosen, char separator,
                                    char quote, const NationalSettings& national,
                                    std::string* line);

// The header line: the chosen field names, each written as a field.
[[nodiscard]] std::string CalendarHeaderLine(const std::vector<std::string>& chosen, char separator,
                                             char quote);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_CALENDAR_EXPORT_H_
