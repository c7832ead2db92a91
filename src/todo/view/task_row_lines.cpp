/*
 * Formats the first line of a To Do row from the string table's formats, and maps palette indices
 * to RGB for drawing. Both are plain functions with no widget state.
 */
#include "todo/view/task_row_lines.h"

#include <cstdio>

#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

// The string table's line without its trailing line feed.
std::string Format(int id) {
  std::string format(String(id));
  while (!format.empty() && format.back() == '\n') format.pop_back();
  return format;
}

std::string TwoDigitYear(int year) {
  char text[8];
  // Adding 100 before the second modulo keeps negative years in 0..99. 1996 gives "96" and 2005
  // gives "05".
  std::snprintf(text, sizeof text, "%02d", ((year % 100) + 100) % 100);
  return text;
}

}  // namespace

std::string TaskSpanLine(const TaskRecord& record, DateOrder order) {
  // Any date order other than month first puts the day first.
  const bool day_first = order != DateOrder::kMonthFirst;
  auto first = [&](const Date& d) { return day_first ? d.day : d.month; };
  auto second = [&](const Date& d) { return day_first ? d.month : d.day; };
  // snprintf cuts a longer result at 127 characters.
  char line[128];
  if (record.completed()) {
    const std::string format = Format(kStrCompletedOn);
    std::snprintf(line, sizeof line, format.c_str(), first(record.start), second(record.start),
                  TwoDigitYear(record.start.year).c_str());
  } else {
    const std::string format = Format(kStrToDoSpan);
    std::snprintf(line, sizeof line, format.c_str(), first(record.start), second(record.start),
                  TwoDigitYear(record.start.year).c_str(), first(record.end), second(record.end),
                  TwoDigitYear(record.end.year).c_str());
  }
  return line;
}

unsigned PaletteRgb(int index) {
  static constexpr unsigned kColours[] = {
      0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0xff00ff, 0x00ffff, 0x000000,
      0x808080, 0xc0c0c0, 0x808000, 0x800080, 0x008080, 0xffffff,
  };
  // The table starts at index 1, so entry i sits at i - 1. Indices outside 1..13, including -1 and
  // 0, give white.
  if (index < 1 || index > 13) return 0xffffff;
  return kColours[index - 1];
}

}  // namespace tarvok
