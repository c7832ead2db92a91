// The one-day overview of the Reminder view: the day's appointments, To Do
// activities, planner projects and anniversaries, gathered from the modules
// of a workspace into four panels of text lines. The view draws the panels;
// the batch interface prints them.
#ifndef TARVOK_SHELL_REMINDER_DAY_H_
#define TARVOK_SHELL_REMINDER_DAY_H_

#include <string>
#include <vector>

#include "dates/date.h"
#include "platform/national_settings.h"
#include "users/workspace.h"

namespace tarvok {

// One item of a panel: its lines, drawn on a swatch of `rgb` when it has one.
struct ReminderEntry {
  std::vector<std::string> lines;
  bool has_swatch = false;
  unsigned rgb = 0xffffff;  // 0xRRGGBB
  bool black_text = true;   // on the swatch
};

struct ReminderPanel {
  int kind = 0;  // the view that a click opens: 150, 151, 152 or 153
  std::string title;
  std::vector<ReminderEntry> entries;
  // Shown in grey when there are no entries.
  std::string empty_text;
};

struct ReminderDay {
  std::string heading;
  std::vector<ReminderPanel> panels;  // Calendar, To Do, Planner, Anniversary
};

// "Reminder for ToDay" when `shown` is today, else "Reminder for" with the
// day and month name of `shown`.
[[nodiscard]] std::string ReminderHeading(DateOrder order, const Date& shown, const Date& today);

// The panels of `date`; a module the workspace lacks gives an empty panel.
[[nodiscard]] ReminderDay GatherReminderDay(Workspace& workspace, const Date& date,
                                            const NationalSettings& national);

// Makes `date` the shown date of the module whose view is `kind` (150..153),
// so that its view opens there.
void ShowModuleDate(Workspace& workspace, int kind, const Date& date);

}  // namespace tarvok

#endif  // TARVOK_SHELL_REMINDER_DAY_H_
