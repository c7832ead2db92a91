#include "platform/national_settings.h"

#include <langinfo.h>

#include <clocale>
#include <string>

namespace tarvok {

NationalSettings NationalSettingsFromFormats(std::string_view short_date_format,
                                             std::string_view time_format) {
  NationalSettings settings;
  // The first conversion of the date format names the first field shown.
  size_t pos = short_date_format.find('%');
  while (pos != std::string_view::npos && pos + 1 < short_date_format.size() &&
         (short_date_format[pos + 1] == 'E' || short_date_format[pos + 1] == 'O' ||
          short_date_format[pos + 1] == '-')) {
    ++pos;  // skip modifiers such as %Om or %-m
  }
  if (pos != std::string_view::npos && pos + 1 < short_date_format.size()) {
    char field = short_date_format[pos + 1];
    if (field == 'm' || field == 'b' || field == 'B' || field == 'D') {
      settings.date_order = DateOrder::kMonthFirst;
    }
  }
  if (time_format.find("%I") != std::string_view::npos ||
      time_format.find("%l") != std::string_view::npos ||
      time_format.find("%r") != std::string_view::npos ||
      time_format.find("%p") != std::string_view::npos) {
    settings.clock_style = ClockStyle::k12Hour;
  }
  return settings;
}

NationalSettings ReadNationalSettings() {
  // Only LC_TIME is consulted, and only for the duration of this call.
  const char* previous = std::setlocale(LC_TIME, nullptr);
  std::string saved = previous ? previous : "C";
  const char* chosen = std::setlocale(LC_TIME, "");
  // The C locale's formats (also as C.UTF-8) are not a user's choice: keep the
  // defaults then.
  const std::string name = chosen ? chosen : "";
  if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) {
    std::setlocale(LC_TIME, saved.c_str());
    return NationalSettings{};
  }
  std::string date_format = nl_langinfo(D_FMT);
  std::string time_format = nl_langinfo(T_FMT);
  std::setlocale(LC_TIME, saved.c_str());
  return NationalSettingsFromFormats(date_format, time_format);
}

}  // namespace tarvok
