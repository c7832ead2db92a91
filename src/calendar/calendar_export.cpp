/*
 * Builds the Calendar's delimited lines. CalendarFieldTexts turns an appointment into six field
 * texts. DataLine keeps the chosen fields in their fixed order, and CalendarDataLine and
 * CalendarHeaderLine feed it the texts or the names themselves. Field names come from consecutive
 * string table ids, so a chosen entry selects a field only when it equals that table string.
 */
#include "calendar/calendar_export.h"

#include <algorithm>

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "dates/date_text.h"
#include "dates/time_text.h"

namespace tarvok {

std::vector<std::string> CalendarFieldNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kCalendarFieldCount; ++i) {
    names.emplace_back(String(kStrExportCalendarFirst + i));
  }
  return names;
}

std::array<std::string, kCalendarFieldCount> CalendarFieldTexts(const AppointmentRecord& record,
                                                                std::string_view text,
                                                                const NationalSettings& national) {
  std::string description(text);
  // Only CR becomes a blank and LF stays, so a CR LF in the text comes out as a blank followed by
  // LF.
  std::replace(description.begin(), description.end(), '\r', ' ');
  const bool alarm = record.has_alarm();
  return {ShortDateText(national.date_order, record.date),
          TimeText(national.clock_style, record.start),
          TimeText(national.clock_style, record.end),
          alarm ? Format("%d", record.alarm_sound) : std::string(),
          alarm ? Format("%d", record.alarm_lead) : std::string(),
          description};
}

std::string DataLine(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                     const std::vector<std::string>& chosen, char separator, char quote) {
  std::string line;
  bool any = false;
  for (size_t i = 0; i < names.size() && i < texts.size(); ++i) {
    // The order of chosen is ignored: fields always come out in names order, and a name chosen
    // twice is still written once.
    if (std::find(chosen.begin(), chosen.end(), names[i]) == chosen.end()) continue;
    any = true;
    if (quote != kNoQuote) line.push_back(quote);
    line += texts[i];
    if (quote != kNoQuote) line.push_back(quote);
    line.push_back(separator);
  }
  // With nothing chosen there is no separator to drop, so the empty line is returned early.
  if (!any) return std::string();
  line.pop_back();  // the separator after the last field
  line += "\r\n";
  return line;
}

bool CalendarDataLine(const AppointmentRecord& record, std::string_view text,
                      const std::vector<std::string>& chosen, char separator, char quote,
                      const NationalSettings& national, std::string* line) {
  auto texts = CalendarFieldTexts(record, text, national);
  *line = DataLine(CalendarFieldNames(), std::vector<std::string>(texts.begin(), texts.end()),
                   chosen, separator, quote);
  // An over-long line is also cleared, so a caller that ignores the false result writes nothing.
  if (line->size() > kMaxDataLine) {
    line->clear();
    return false;
  }
  return true;
}

std::string CalendarHeaderLine(const std::vector<std::string>& chosen, char separator, char quote) {
  const std::vector<std::string> names = CalendarFieldNames();
  return DataLine(names, names, chosen, separator, quote);
}

}  // namespace tarvok
