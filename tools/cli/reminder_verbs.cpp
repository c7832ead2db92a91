// tarvok-cli reminder: the Reminder view's one-day overview as text.
//
//   reminder --date D
//
// The heading, then each panel's title and its entries (each line indented
// by two blanks), or the panel's text for an empty day.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "session.h"
#include "shell/reminder_day.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

int Run(Context& context) {
  Args& args = context.args;
  std::optional<Date> date = args.TakeDate("--date", Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  Session open;
  if (int e = OpenSession(context, &open)) return e;
  const ReminderDay day = GatherReminderDay(*open.workspace, *date, context.national);
  std::printf("%s\n", day.heading.c_str());
  for (const ReminderPanel& panel : day.panels) {
    std::printf("%s\n", panel.title.c_str());
    if (panel.entries.empty() && !panel.empty_text.empty())
      std::printf("  %s\n", panel.empty_text.c_str());
    for (const ReminderEntry& entry : panel.entries) {
      for (std::string line : entry.lines) {
        // A text of several lines keeps its indentation.
        for (size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 3))
          line.replace(at, 1, "\n  ");
        std::printf("  %s\n", line.c_str());
      }
    }
  }
  return 0;
}

}  // namespace

std::vector<Verb> ReminderVerbs() {
  return {{"reminder",
           "reminder --date D   the Reminder view of a day: its appointments, To Do\n"
           "    activities, planner projects and anniversaries, each line indented",
           &Run}};
}

}  // namespace tarvok::cli
