// tarvok-cli anniversary: yearly dates in seven categories, and the suggested
// holidays.
//
//   anniversary add --day N --month M [--category 1001..1007] --text TEXT
//   anniversary add --suggestion NAME [--category 1001..1007]
//   anniversary list [--month M]
//   anniversary change --month M --index N [--day N] [--month M] [--category C]
//                      [--text TEXT]
//   anniversary delete --month M --index N
//   anniversary suggestions
//
// An anniversary is named by its month and its row in that month's list
// (anniversary:M#N), rows counted from 1 in the order list prints them. The
// edits go through the Anniversary view's editor, so they follow its rules.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "anniversary/anniversary_editor.h"
#include "anniversary/anniversary_export.h"
#include "anniversary/anniversary_module.h"
#include "anniversary/anniversary_record.h"
#include "anniversary/anniversary_service.h"
#include "anniversary/anniversary_store.h"
#include "anniversary/anniversary_suggestions.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "session.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// The user logged in, the workspace open, and its Anniversary module with an
// editor over it.
struct OpenAnniversaries {
  // 0, or 1 after a message.
  int Open(Context& context) {
    if (int e = OpenSession(context, &session)) return e;
    module = session.workspace->Find<AnniversaryModule>();
    // The service takes the workspace's sound setting before the editor is made.
    module->service().set_sound_on(session.workspace->settings().SoundOn());
    // The editor is built over the module's service and the host, so its questions and messages go
    // through the host. It exists only after Open.
    editor.emplace(module->service(), *context.host);
    return 0;
  }
  // The anniversary at row `index` of `month`. 0, or 1 after a message.
  int Row(int month, int index, StoredAnniversary* found) {
    // Reads at most kMaxMonthRows rows of the month, and `index` counts from 1. For example, row 2
    // of a month with one row fails with "it has 1".
    std::vector<StoredAnniversary> rows = module->store().ReadMonth(month, kMaxMonthRows);
    if (index > static_cast<int>(rows.size())) {
      return Fail(Format("%s has no anniversary in row %d (it has %zu).", MonthName(month).c_str(),
                         index, rows.size()));
    }
    *found = rows[index - 1];
    return 0;
  }
  // The reference of a stored anniversary: anniversary:M#N.
  std::string Reference(const StoredAnniversary& stored) {
    // The month is read again and searched by self_offset, so the reference gives the row the
    // record holds now. A record moved to June as its only row gives anniversary:6#1. If the
    // record is not found, the reference names only the month.
    std::vector<StoredAnniversary> rows =
        module->store().ReadMonth(stored.record.month, kMaxMonthRows);
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].record.self_offset == stored.record.self_offset) {
        return Format("anniversary:%d#%zu", stored.record.month, i + 1);
      }
    }
    return Format("anniversary:%d", stored.record.month);
  }

  Session session;
  AnniversaryModule* module = nullptr;
  std::optional<AnniversaryEditor> editor;
};

// The option is optional. A value outside kFirstCategory..kLastCategory fails the args with a
// message naming the range.
std::optional<int> CategoryArg(Args& args) {
  return args.TakeInt("--category", kFirstCategory, kLastCategory);
}

// Either --suggestion or the --day/--month/--text trio is read, never both. The session opens only
// after every argument has passed.
int Add(Context& context) {
  Args& args = context.args;
  std::optional<std::string> suggestion = args.Take("--suggestion");
  std::optional<int> category = CategoryArg(args);
  std::optional<AnniversarySuggestion> chosen;
  std::optional<int> day, month;
  std::optional<std::string> text;
  if (suggestion) {
    chosen = FindAnniversarySuggestion(*suggestion);
    // When the args have already failed, the lookup is not reported again, and the check below
    // returns 1.
    if (!chosen && !args.failed()) {
      return args.Problem("No suggestion is named \"" + *suggestion +
                          "\" (see anniversary suggestions).");
    }
  } else {
    day = args.TakeInt("--day", 1, 31, Need::kRequired);
    month = args.TakeInt("--month", 1, 12, Need::kRequired);
    text = args.Take("--text", Need::kRequired);
  }
  if (args.failed() || !NoLeftover(args)) return 1;

  OpenAnniversaries open;
  if (int e = open.Open(context)) return e;
  AnniversaryEditor& editor = *open.editor;
  // A suggestion fills the editor's fields. In both paths, --category then overrides the category.
  if (chosen) {
    editor.TakeSuggestion(*chosen);
  } else {
    editor.SetDate(*month, *day);
    editor.SetText(*text);
  }
  if (category) editor.SetCategory(*category);
  // Ok applies the editor's own rules, such as refusing 30/2. When it fails, the message comes
  // from there and the exit code is 1.
  AnniversaryOutcome outcome = editor.Ok();
  if (!outcome.done) return 1;
  std::printf("Stored as %s.\n", open.Reference(*outcome.stored).c_str());
  return 0;
}

int List(Context& context) {
  Args& args = context.args;
  std::optional<int> only = args.TakeInt("--month", 1, 12);
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenAnniversaries open;
  if (int e = open.Open(context)) return e;
  // Each line's date carries the year of the module's date. With --today 1997-06-03 the dates end
  // in 1997.
  const int year = open.module->date().year;
  const std::vector<std::string> fields = AnniversaryFieldNames();
  // With --month M only that month runs; otherwise months 1 through 12 run in order.
  for (int month = only.value_or(1); month <= only.value_or(12); ++month) {
    // One row past the limit is asked for, so a month with more rows than fit can be told from a
    // month that is just full. The extra rows are cut, and the host says the list is full.
    std::vector<StoredAnniversary> rows = open.module->store().ReadMonth(month, kMaxMonthRows + 1);
    if (rows.size() > kMaxMonthRows) {
      rows.resize(kMaxMonthRows);
      context.host->Inform(kStrMonthListFull);
    }
    for (const StoredAnniversary& a : rows) {
      std::string line;
      if (!AnniversaryDataLine(a.record, a.text, year, fields, ',', '"',
                               context.national.date_order, &line)) {
        return Fail("An anniversary's line is too long.");
      }
      std::fwrite(line.data(), 1, line.size(), stdout);
    }
  }
  return 0;
}

int Change(Context& context) {
  Args& args = context.args;
  std::optional<int> month = args.TakeInt("--month", 1, 12, Need::kRequired);
  std::optional<int> index = args.TakeInt("--index", 1, 1000000, Need::kRequired);
  std::optional<int> new_day = args.TakeInt("--day", 1, 31);
  // Take consumed the first --month above, so this reads a second one if given. "--month 5 --index
  // 2 --month 6" moves row 2 of May to June.
  std::optional<int> new_month = args.TakeInt("--month", 1, 12);  // a second --month
  std::optional<int> category = CategoryArg(args);
  std::optional<std::string> text = args.Take("--text");
  if (args.failed() || !NoLeftover(args)) return 1;
  // When there is nothing to change, the verb is refused before anything is opened.
  if (!new_day && !new_month && !category && !text) {
    return Fail("Nothing to change: give --day, a second --month, --category or --text.");
  }
  OpenAnniversaries open;
  if (int e = open.Open(context)) return e;
  StoredAnniversary old;
  if (int e = open.Row(*month, *index, &old)) return e;
  AnniversaryEditor& editor = *open.editor;
  // The editor is loaded with the stored anniversary, so the setters below change only what was
  // given.
  editor.Select(old);
  if (new_day || new_month) {
    // A missing day or month keeps the old one. "--day 31 --month 4" on a May row asks for 31/4,
    // which the editor refuses.
    editor.SetDate(new_month.value_or(old.record.month), new_day.value_or(old.record.day));
  }
  if (category) editor.SetCategory(*category);
  if (text) editor.SetText(*text);
  AnniversaryOutcome outcome = editor.Ok();
  if (!outcome.done) return 1;
  std::printf("Changed: now %s.\n", open.Reference(*outcome.stored).c_str());
  return 0;
}

int Delete(Context& context) {
  Args& args = context.args;
  std::optional<int> month = args.TakeInt("--month", 1, 12, Need::kRequired);
  std::optional<int> index = args.TakeInt("--index", 1, 1000000, Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenAnniversaries open;
  if (int e = open.Open(context)) return e;
  StoredAnniversary old;
  if (int e = open.Row(*month, *index, &old)) return e;
  open.editor->Select(old);
  // Confirmation is requested here. The tests show the host answering No without --yes, which
  // gives exit 1.
  return open.editor->Delete(/*confirm=*/true).done ? 0 : 1;
}

int Suggestions(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  int n = 0;
  // N counts only the texts that parse, so a text that fails to parse leaves no gap in the
  // numbers.
  for (const std::string& text : AnniversarySuggestionTexts()) {
    std::optional<AnniversarySuggestion> s = ParseAnniversarySuggestion(text);
    if (!s) continue;
    std::printf("%d|%s|%d|%d\n", ++n, s->name.c_str(), s->day, s->month);
  }
  return 0;
}

int Run(Context& context) {
  std::optional<std::string> what = context.args.TakePositional();
  if (!what) return Fail("anniversary: add, list, change, delete or suggestions?");
  if (*what == "add") return Add(context);
  if (*what == "list") return List(context);
  if (*what == "change") return Change(context);
  if (*what == "delete") return Delete(context);
  if (*what == "suggestions") return Suggestions(context);
  return Fail("anniversary: unknown action \"" + *what +
              "\" (add, list, change, delete or suggestions).");
}

}  // namespace

// There is one verb, "anniversary"; Run dispatches on the action named after it.
std::vector<Verb> AnniversaryVerbs() {
  return {{"anniversary",
           "anniversary add|list|change|delete|suggestions ...   anniversaries (see below)\n"
           "    anniversary add --day N --month M [--category 1001..1007] --text TEXT\n"
           "    anniversary add --suggestion NAME [--category 1001..1007]\n"
           "    anniversary list [--month M]     (Date, Icon, Description; months in order)\n"
           "    anniversary change --month M --index N [--day N] [--month NEW] [--category C]\n"
           "        [--text TEXT]   (the first --month names the row, a second one moves it)\n"
           "    anniversary delete --month M --index N   (only with --yes)\n"
           "    anniversary suggestions          (N|NAME|DAY|MONTH)\n"
           "    rows N count from 1 in the order list prints a month; categories 1001 Public\n"
           "    Holiday, 1002 Special Occasions, 1003 Date, 1004 Travel, 1005 My Lucky Day,\n"
           "    1006 Weddings, 1007 Birthdays",
           &Run}};
}

}  // namespace tarvok::cli
