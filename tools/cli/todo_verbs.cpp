// tarvok-cli todo: To Do activities.
//
//   todo add --start D --end D [--priority 1-9] --text TEXT
//   todo list --day D | --month YYYY-MM
//   todo change --day D --index N [--start D] [--end D] [--priority P] [--text TEXT]
//   todo finish --day D --index N
//   todo return --day D --index N
//   todo delete --day D --index N        (only with --yes)
//   todo colours --past C --now C --future C
//
// N is the row (from 1) of the day's list as `todo list --day D` prints it.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "args.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "session.h"
#include "todo/task_service.h"
#include "todo/task_store.h"
#include "todo/todo_export.h"
#include "todo/todo_module.h"
#include "users/workspace.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// "YYYY-MM" inside the calendar's years; nullopt otherwise.
std::optional<Date> ParseMonth(const std::string& text) {
  // Parses "YYYY-MM" into the first of that month.
  int year = 0, month = 0;
  char extra;
  // The length must be 7 and sscanf must fill exactly two fields, so %c catches trailing text. For
  // example, "1996-06" gives 2 and is taken, while "1996-6x" gives 3 and is refused.
  if (text.size() != 7 || std::sscanf(text.c_str(), "%4d-%2d%c", &year, &month, &extra) != 2) {
    return std::nullopt;
  }
  Date first{year, month, 1};
  // A negative slot means the month lies outside the years the calendar keeps, for instance before
  // kYearBase.
  if (MonthSlot(first) < 0) return std::nullopt;
  return first;
}

struct OpenTodo {
  int Open(Context& context) {
    if (int e = OpenSession(context, &session)) return e;
    module = session.workspace->Find<TodoModule>();
    // The service is given the user's sound setting before any action runs.
    module->service().set_sound_on(session.workspace->settings().SoundOn());
    return 0;
  }
  Session session;
  TodoModule* module = nullptr;
};

// The activity of row --index of the day --day's list. 0, or 1 after a
// message.
int FindRow(OpenTodo& todo, const Date& day, int index, TaskRow* row) {
  std::vector<TaskRow> rows = todo.module->store().ReadAll(TaskListMode::kDay, day);
  // The index counts from 1. For example, with 2 rows and index 3 the message reads "The To Do
  // list of 1996-06-03 has 2 rows; there is no row 3.".
  if (index < 1 || index > static_cast<int>(rows.size())) {
    return Fail(Format("The To Do list of %d-%02d-%02d has %d row%s; there is no row %d.", day.year,
                       day.month, day.day, static_cast<int>(rows.size()),
                       rows.size() == 1 ? "" : "s", index));
  }
  *row = rows[index - 1];
  return 0;
}

// Turns a service outcome into the exit code, printing done only on success.
int Result(const TaskOutcome& outcome, const char* done) {
  if (!outcome.done) {
    // A refusal is already printed by the host; a No answer is not.
    if (!outcome.refusal) return Fail("Nothing was changed (answer the question with --yes).");
    return 1;
  }
  std::printf("%s\n", done);
  return 0;
}

int Add(Context& context) {
  Args& args = context.args;
  std::optional<Date> start = args.TakeDate("--start", Need::kRequired);
  std::optional<Date> end = args.TakeDate("--end", Need::kRequired);
  // --priority is optional and falls back to kLowestPriority.
  std::optional<int> priority = args.TakeInt("--priority", 1, 9);
  std::optional<std::string> text = args.Take("--text", Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenTodo todo;
  if (int e = todo.Open(context)) return e;
  // The new activity is stored with its own start date as the context day.
  TaskOutcome outcome = todo.module->service().StoreNew(
      {*start}, TaskDraft{*start, *end, priority.value_or(kLowestPriority), *text});
  return Result(outcome, "Stored.");
}

int List(Context& context) {
  Args& args = context.args;
  std::optional<Date> day = args.TakeDate("--day");
  std::optional<std::string> month_text = args.Take("--month");
  if (args.failed()) return 1;
  // Exactly one of --day and --month is allowed: both or neither is refused.
  if (day.has_value() == month_text.has_value()) {
    return args.Problem("todo list takes --day YYYY-MM-DD or --month YYYY-MM.");
  }
  std::optional<Date> month;
  if (month_text) {
    month = ParseMonth(*month_text);
    if (!month) {
      return args.Problem(Format("--month takes a month YYYY-MM from %d-01 to %d-12, not \"%s\".",
                                 kYearBase, kLastYear, month_text->c_str()));
    }
  }
  // Leftovers are checked only after the month text is validated, so a bad month gets its own
  // message.
  if (!NoLeftover(args)) return 1;
  OpenTodo todo;
  if (int e = todo.Open(context)) return e;
  const TaskListMode mode = day ? TaskListMode::kDay : TaskListMode::kMonth;
  // In month mode the first of the month stands for the whole month.
  for (const TaskRow& row : todo.module->store().ReadAll(mode, day ? *day : *month)) {
    const std::string line = TodoDataLine(row.record, row.text, ',', '"', context.national);
    // The formatted line already ends itself, so it is written as it is.
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return 0;
}

int Change(Context& context) {
  Args& args = context.args;
  std::optional<Date> day = args.TakeDate("--day", Need::kRequired);
  // The upper bound only keeps the number an int. FindRow checks it against the real row count.
  std::optional<int> index = args.TakeInt("--index", 1, 1000000, Need::kRequired);
  std::optional<Date> start = args.TakeDate("--start");
  std::optional<Date> end = args.TakeDate("--end");
  std::optional<int> priority = args.TakeInt("--priority", 1, 9);
  std::optional<std::string> text = args.Take("--text");
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenTodo todo;
  if (int e = todo.Open(context)) return e;
  TaskRow row;
  if (int e = FindRow(todo, *day, *index, &row)) return e;
  // The whole record and its text are read again from the row's primary position, and they are the
  // base of the draft.
  std::optional<TaskRow> whole = todo.module->store().ReadPrimary(row.primary_at());
  if (!whole) return Fail("The To Do activity cannot be read.");
  const TaskRecord& old = whole->record;
  Host& host = *context.host;
  // The rules of the view's editor for a completed activity.
  if (old.completed() && (start || end)) {
    host.Inform(kStrToDoCompletedDate);
    return 1;
  }
  if (old.completed() && priority) {
    host.Inform(kStrToDoCompletedPriority);
    return 1;
  }
  // Each field not given keeps its stored value.
  TaskDraft draft{start.value_or(old.start), end.value_or(old.end), priority.value_or(old.priority),
                  text.value_or(whole->text)};
  // A start after the end moves the end with it, as in the view.
  if (start && !end && DayNumber(draft.start) > DayNumber(draft.end)) draft.end = draft.start;
  // The --day given is passed as the context the change is made in.
  TaskOutcome outcome = todo.module->service().Change({*day}, row.primary_at(), draft);
  return Result(outcome, "Changed.");
}

// finish, return and delete: an action on row --index of --day.
int Act(Context& context, int which) {
  Args& args = context.args;
  std::optional<Date> day = args.TakeDate("--day", Need::kRequired);
  std::optional<int> index = args.TakeInt("--index", 1, 1000000, Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenTodo todo;
  if (int e = todo.Open(context)) return e;
  TaskRow row;
  if (int e = FindRow(todo, *day, *index, &row)) return e;
  TaskService& service = todo.module->service();
  const TaskContext where{*day};
  switch (which) {
    case 0: {
      // Finishing a completed activity, or returning an open one, is refused before the service is
      // asked.
      if (row.record.completed()) return Fail("The To Do activity is completed already.");
      return Result(service.Finish(where, row.primary_at()), "Finished.");
    }
    case 1: {
      if (!row.record.completed()) return Fail("The To Do activity is not completed.");
      return Result(service.Return(where, row.primary_at()), "Returned.");
    }
    default:
      return Result(service.Delete(where, row.primary_at(), true), "Deleted.");
  }
}

// All three colours are required palette indices from 0 to kPaletteSize - 1. Success prints
// nothing.
int Colours(Context& context) {
  Args& args = context.args;
  std::optional<int> past = args.TakeInt("--past", 0, kPaletteSize - 1, Need::kRequired);
  std::optional<int> now = args.TakeInt("--now", 0, kPaletteSize - 1, Need::kRequired);
  std::optional<int> future = args.TakeInt("--future", 0, kPaletteSize - 1, Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenTodo todo;
  if (int e = todo.Open(context)) return e;
  // The colours are written in the order past, now, future.
  if (!todo.module->options().WriteColours({*past, *now, *future})) {
    return Fail("task.op cannot be written.");
  }
  return 0;
}

// The first positional picks the action. finish, return and delete share Act, told apart by the
// number passed.
int Run(Context& context) {
  std::optional<std::string> what = context.args.TakePositional();
  if (!what) return Fail("todo needs add, list, change, finish, return, delete or colours.");
  if (*what == "add") return Add(context);
  if (*what == "list") return List(context);
  if (*what == "change") return Change(context);
  if (*what == "finish") return Act(context, 0);
  if (*what == "return") return Act(context, 1);
  if (*what == "delete") return Act(context, 2);
  if (*what == "colours") return Colours(context);
  return Fail("todo: unknown action \"" + *what +
              "\" (add, list, change, finish, return, delete or colours).");
}

}  // namespace

std::vector<Verb> TodoVerbs() {
  return {{"todo",
           "todo add|list|change|finish|return|delete|colours ...   To Do activities\n"
           "    todo add --start D --end D [--priority 1-9] --text TEXT\n"
           "    todo list --day D | --month YYYY-MM\n"
           "        (lines: start, end, completion date, priority, text)\n"
           "    todo change --day D --index N [--start D] [--end D] [--priority 1-9] [--text T]\n"
           "    todo finish --day D --index N      (finished on D; needs --yes)\n"
           "    todo return --day D --index N      (needs --yes)\n"
           "    todo delete --day D --index N      (needs --yes)\n"
           "    todo colours --past C --now C --future C   (palette colours 0-15)\n"
           "    N is the row (from 1) of `todo list --day D`",
           &Run}};
}

}  // namespace tarvok::cli
