// tarvok-cli planner: multi-day projects.
//
//   planner add --start D --end D --colour 1-12 --text TEXT
//   planner list --day D
//   planner change --day D --colour C [--start D] [--end D] [--text TEXT]
//   planner recolour --day D --colour C --to C2
//   planner delete --day D --colour C            (only with --yes)
//   planner marks [--calendar C] [--todo C] [--planner C]
//
// A project is named by a day it covers and its colour, which no other
// project of that day has. Each verb logs the user in and opens the workspace.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "planner/colour_index.h"
#include "planner/planner_export.h"
#include "planner/planner_module.h"
#include "planner/planner_options.h"
#include "planner/planner_service.h"
#include "session.h"
#include "users/workspace.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// The colour range shared by --colour, --to and every option of marks. The test shows 13 refused
// by the argument parser itself.
constexpr int kLowestColour = 1;
constexpr int kHighestColour = 12;

// Dates in messages are ISO. For example, {1996, 6, 3} gives "1996-06-03".
std::string IsoDate(const Date& date) {
  return Format("%d-%02d-%02d", date.year, date.month, date.day);
}

// The user's workspace, open, with its Planner.
struct OpenPlanner {
  // 0, or 1 after a message.
  int Open(Context& context) {
    // OpenSession logs in, fixes today, builds the workspace and opens it. Its 1 is passed on as
    // it is.
    if (int e = OpenSession(context, &session)) return e;
    module = session.workspace->Find<PlannerModule>();
    // The workspace may lack the Planner module, so a null result is refused before service() can
    // use it.
    if (module == nullptr) return Fail("This installation has no Planner.");
    return 0;
  }
  // Only valid after a successful Open, since module is otherwise null.
  PlannerService& service() { return module->service(); }

  // The session owns the workspace that module points into, so module stays valid only while this
  // OpenPlanner lives.
  Session session;
  PlannerModule* module = nullptr;
};

// The project of --colour on --day. 0, or 1 after a message.
int FindProject(OpenPlanner& planner, const Date& day, int colour, PlannerProject* found) {
  // The service looks up the project by a day it covers and its colour. A project spanning 1 to 10
  // June can be named by 2 June as well as by 10 June.
  std::optional<PlannerProject> project = planner.service().FindProject(day, colour);
  if (!project) {
    return Fail(Format("No project of colour %d covers %s.", colour, IsoDate(day).c_str()));
  }
  *found = *project;
  return 0;
}

// All options are parsed and checked before the session is opened, so bad arguments never log a
// user in.
int Add(Context& context) {
  Args& args = context.args;
  std::optional<Date> start = args.TakeDate("--start", Need::kRequired);
  std::optional<Date> end = args.TakeDate("--end", Need::kRequired);
  std::optional<int> colour =
      args.TakeInt("--colour", kLowestColour, kHighestColour, Need::kRequired);
  std::optional<std::string> text = args.Take("--text", Need::kRequired);
  // NoLeftover refuses any argument that no Take consumed.
  if (args.failed() || !NoLeftover(args)) return 1;

  OpenPlanner planner;
  if (int e = planner.Open(context)) return e;
  PlannerProject project;
  project.start = *start;
  project.end = *end;
  // The cast is safe for the range because TakeInt already limited the colour to 1..12.
  project.colour = static_cast<uint8_t>(*colour);
  // Any result but 1 ends with 1 and no message here. The tests show the refusal, for example a
  // span longer than 6 months or a colour already used on an overlapping day, on stderr all the
  // same.
  if (planner.service().InsertProject(&project, *text) != 1) return 1;
  // RowOf counts from 0, so the first project is reported as "Stored in row 1.".
  std::printf("Stored in row %d.\n", planner.service().RowOf(project.start, project.colour) + 1);
  return 0;
}

int List(Context& context) {
  Args& args = context.args;
  std::optional<Date> day = args.TakeDate("--day", Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;

  OpenPlanner planner;
  if (int e = planner.Open(context)) return e;
  // The field names are handed to the line formatter and are not printed as a heading.
  const std::vector<std::string> fields = PlannerFieldNames();
  // The lines follow the order in which the service returns the day's projects. The test shows
  // Trip before Garden on 5 June.
  for (const DayProject& entry : planner.service().DayProjects(*day)) {
    std::string line;
    // The formatter writes quoted, comma-separated fields with national dates, such as "1/6/1996",
    // and the CR LF ending. It returns false when the line would be too long.
    if (!PlannerDataLine(entry.project, planner.service().ProjectText(entry.project), fields, ',',
                         '"', context.national, &line)) {
      return Fail("A project's line is too long.");
    }
    // fwrite rather than printf, since the line already carries its ending and may contain %.
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return 0;
}

int Change(Context& context) {
  Args& args = context.args;
  std::optional<Date> day = args.TakeDate("--day", Need::kRequired);
  std::optional<int> colour =
      args.TakeInt("--colour", kLowestColour, kHighestColour, Need::kRequired);
  std::optional<Date> start = args.TakeDate("--start");
  std::optional<Date> end = args.TakeDate("--end");
  std::optional<std::string> text = args.Take("--text");
  if (args.failed() || !NoLeftover(args)) return 1;
  // The day and colour only name the project, so at least one field to change must be given.
  if (!start && !end && !text) return args.Problem("Give --start, --end or --text to change.");

  OpenPlanner planner;
  if (int e = planner.Open(context)) return e;
  PlannerProject old;
  if (int e = FindProject(planner, *day, *colour, &old)) return e;
  // The copy keeps the colour, while old still names the stored project for ChangeProject.
  PlannerProject changed = old;
  if (start) changed.start = *start;
  if (end) changed.end = *end;
  // Without --text the stored text is kept, which lets the comparison below detect a change that
  // alters nothing.
  const std::string new_text = text ? *text : planner.service().ProjectText(old);
  // When nothing differs, the verb reports it and succeeds without writing.
  if (changed.start == old.start && changed.end == old.end &&
      new_text == planner.service().ProjectText(old)) {
    std::printf("Nothing to change.\n");
    return 0;
  }
  // As with InsertProject, a refusal such as an overlap of the same colour is not reported again
  // here.
  if (planner.service().ChangeProject(old, &changed, new_text) != 1) return 1;
  std::printf("Changed.\n");
  return 0;
}

int Recolour(Context& context) {
  Args& args = context.args;
  std::optional<Date> day = args.TakeDate("--day", Need::kRequired);
  std::optional<int> colour =
      args.TakeInt("--colour", kLowestColour, kHighestColour, Need::kRequired);
  std::optional<int> to = args.TakeInt("--to", kLowestColour, kHighestColour, Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;

  OpenPlanner planner;
  if (int e = planner.Open(context)) return e;
  PlannerProject project;
  if (int e = FindProject(planner, *day, *colour, &project)) return e;
  // Recolouring to a colour already in use on the project's days, including its own, is refused
  // with the same-colour message.
  if (planner.service().RecolourProject(project, *to) != 1) return 1;
  std::printf("Recoloured.\n");
  return 0;
}

int Delete(Context& context) {
  Args& args = context.args;
  std::optional<Date> day = args.TakeDate("--day", Need::kRequired);
  std::optional<int> colour =
      args.TakeInt("--colour", kLowestColour, kHighestColour, Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;

  OpenPlanner planner;
  if (int e = planner.Open(context)) return e;
  PlannerProject project;
  if (int e = FindProject(planner, *day, *colour, &project)) return e;
  // Without --yes the host's question is printed on stderr, the answer counts as No, and the verb
  // returns 1 untouched.
  if (!planner.session.workspace->host().Ask(kStrDeleteProject)) return 1;
  // After a Yes answer, a failed delete is the one case that gets its own message here.
  if (planner.service().DeleteProject(project) != 1) {
    return Fail("The project could not be deleted.");
  }
  std::printf("Deleted.\n");
  return 0;
}

// With no option given, marks only prints the stored marks.
int Marks(Context& context) {
  Args& args = context.args;
  std::optional<int> calendar = args.TakeInt("--calendar", kLowestColour, kHighestColour);
  std::optional<int> todo = args.TakeInt("--todo", kLowestColour, kHighestColour);
  std::optional<int> projects = args.TakeInt("--planner", kLowestColour, kHighestColour);
  if (args.failed() || !NoLeftover(args)) return 1;

  OpenPlanner planner;
  if (int e = planner.Open(context)) return e;
  PlannerOptions& options = planner.module->options();
  PlannerMarks marks = options.ReadMarks();
  if (calendar || todo || projects) {
    if (calendar) marks.calendar = *calendar;
    if (todo) marks.todo = *todo;
    if (projects) marks.planner = *projects;
    // The message comes from the string table, by the id used for a failed database creation.
    if (!options.WriteMarks(marks)) return Fail(std::string(String(kStrCreateDatabaseFailed)));
  }
  std::printf("%d|%d|%d\n", marks.calendar, marks.todo, marks.planner);
  return 0;
}

// The first positional picks the action, and each action consumes the remaining arguments.
int Run(Context& context) {
  std::optional<std::string> what = context.args.TakePositional();
  if (!what) return Fail("planner needs add, list, change, recolour, delete or marks.");
  if (*what == "add") return Add(context);
  if (*what == "list") return List(context);
  if (*what == "change") return Change(context);
  if (*what == "recolour") return Recolour(context);
  if (*what == "delete") return Delete(context);
  if (*what == "marks") return Marks(context);
  return Fail("planner: unknown action \"" + *what +
              "\" (add, list, change, recolour, delete or marks).");
}

}  // namespace

// The help text is printed by the verb list, and Run is called with the arguments after "planner".
std::vector<Verb> PlannerVerbs() {
  return {
      {"planner",
       "planner add|list|change|recolour|delete|marks ...   projects (see below)\n"
       "    planner add --start D --end D --colour 1-12 --text TEXT\n"
       "    planner list --day D   (the day's projects: Start Date, End Date, Planner Color,\n"
       "        Description)\n"
       "    planner change --day D --colour C [--start D] [--end D] [--text TEXT]\n"
       "    planner recolour --day D --colour C --to C2\n"
       "    planner delete --day D --colour C   (only with --yes)\n"
       "    planner marks [--calendar C] [--todo C] [--planner C]   prints CALENDAR|TODO|PLANNER\n"
       "    a project is named by a day it covers and its colour; dates YYYY-MM-DD",
       &Run}};
}

}  // namespace tarvok::cli
