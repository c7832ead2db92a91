/*
 * Turns a command-line item name "KIND:REST" into the ItemRef the links store uses. ResolveItem
 * splits at the first colon and hands REST to the parser for that kind. Each parser reads its
 * date, time, row or title, finds its module in the workspace and looks the item up there. A
 * missing module or a date outside the calendar reads as "not found". Every failure returns
 * nullopt with a message in *problem, and ItemKindName maps the kind numbers back to the prefixes.
 */
#include "item_reference.h"

#include "address/address_module.h"
#include "args.h"
#include "calendar/calendar_module.h"
#include "notes/notes_module.h"
#include "planner/planner_module.h"
#include "todo/todo_module.h"

namespace tarvok::cli {
namespace {

// A date of the calendar's years.
bool Known(const Date& date) {
  // DayNumber is negative for dates before the calendar's first day; such dates are never passed
  // to a store and read as not found.
  return IsValidDay(date.day, date.month, date.year) && DayNumber(date) >= 0;
}

// "A<sep>B" split at the last `sep`; false when it is missing.
bool Split(const std::string& text, char sep, std::string* a, std::string* b) {
  // Splits at the last separator, so "A#B#3" gives type "A#B" and row "3", and "1996-06-04@09:00"
  // gives the day and the time.
  const size_t at = text.rfind(sep);
  if (at == std::string::npos) return false;
  *a = text.substr(0, at);
  *b = text.substr(at + 1);
  return true;
}

std::optional<ItemRef> Appointment(Workspace& workspace, const std::string& rest,
                                   std::string* problem) {
  std::string day, time;
  std::optional<Date> date;
  std::optional<TimeOfDay> start;
  // Each optional is assigned inside the condition, and the || chain stops at the first step that
  // fails. Every failure gives the same format message.
  if (!Split(rest, '@', &day, &time) || !(date = ParseIsoDate(day)) ||
      !(start = ParseTime(time))) {
    *problem = "An appointment is named calendar:YYYY-MM-DD@HH:MM.";
    return std::nullopt;
  }
  auto* calendar = workspace.Find<CalendarModule>();
  // Without a calendar module, or for an unknown date, the lookup is skipped and reports the same
  // "No appointment" message.
  std::optional<StoredAppointment> found =
      calendar != nullptr && Known(*date) ? calendar->store().FindAt(*date, *start)
                                                : std::nullopt;
  if (!found) {
    *problem = "No appointment starts at " + time + " on " + day + ".";
    return std::nullopt;
  }
  // The item is identified by its record's item id together with its offset in the store.
  return ItemRef{kItemAppointment, found->record.item_id, found->offset};
}

std::optional<ItemRef> Task(Workspace& workspace, const std::string& rest, std::string* problem) {
  std::string day, row;
  std::optional<Date> date;
  std::optional<int> n;
  if (!Split(rest, '#', &day, &row) || !(date = ParseIsoDate(day)) || !(n = ParseInt(row)) ||
      *n < 1) {
    *problem = "A To Do activity is named todo:YYYY-MM-DD#N.";
    return std::nullopt;
  }
  auto* todo = workspace.Find<TodoModule>();
  std::vector<TaskRow> rows;
  // rows stays empty when the module is missing or the date is unknown, so any N fails below with
  // "has 0 rows".
  if (todo != nullptr && Known(*date)) rows = todo->store().ReadAll(TaskListMode::kDay, *date);
  // N is at least 1 from the parse, so after this check rows[N-1] is in range: N=3 needs at least
  // 3 rows.
  if (*n > static_cast<int>(rows.size())) {
    *problem = "The To Do list of " + day + " has " + std::to_string(rows.size()) + " rows.";
    return std::nullopt;
  }
  const TaskRecord& r = rows[*n - 1].record;
  return ItemRef{kItemTask, r.item_id, r.self_offset};
}

std::optional<ItemRef> Project(Workspace& workspace, const std::string& rest,
                               std::string* problem) {
  std::string day, colour_text;
  std::optional<Date> date;
  std::optional<int> colour;
  // The colour must be between 1 and 12. "planner:1996-06-04@0" and "@13" give the format message,
  // not "not found".
  if (!Split(rest, '@', &day, &colour_text) || !(date = ParseIsoDate(day)) ||
      !(colour = ParseInt(colour_text)) || *colour < 1 || *colour > 12) {
    *problem = "A planner project is named planner:YYYY-MM-DD@COLOUR (1-12).";
    return std::nullopt;
  }
  auto* planner = workspace.Find<PlannerModule>();
  std::optional<PlannerProject> found = planner != nullptr && Known(*date)
                                            ? planner->service().FindProject(*date, *colour)
                                            : std::nullopt;
  if (!found) {
    *problem = "No project of colour " + colour_text + " covers " + day + ".";
    return std::nullopt;
  }
  return ItemRef{kItemPlannerProject, found->item_id, found->start_offset};
}

std::optional<ItemRef> Address(Workspace& workspace, const std::string& rest,
                               std::string* problem) {
  std::string type_name, row;
  std::optional<int> n;
  if (!Split(rest, '#', &type_name, &row) || !(n = ParseInt(row)) || *n < 1) {
    *problem = "An address entry is named address:TYPE#N.";
    return std::nullopt;
  }
  auto* address = workspace.Find<AddressModule>();
  // FindType returns a slot from 0 and a negative value for an unknown name. A missing module is
  // treated the same as an unknown type.
  const int slot = address != nullptr ? address->book().FindType(type_name) : -1;
  if (slot < 0) {
    *problem = "There is no type of Address Book named \"" + type_name + "\".";
    return std::nullopt;
  }
  // Entries takes the type as slot + 1, so slot 0 is type 1.
  std::vector<AddressEntry> rows = address->book().Entries(slot + 1, kSortFirstField);
  if (*n > static_cast<int>(rows.size())) {
    *problem = "\"" + type_name + "\" has " + std::to_string(rows.size()) + " entries.";
    return std::nullopt;
  }
  return ItemRef{kItemAddress, rows[*n - 1].id, rows[*n - 1].record_number};
}

std::optional<ItemRef> Note(Workspace& workspace, const std::string& rest, std::string* problem) {
  // Unlike Split, a note splits at the first '/', so "Work/a/b" is folder "Work" and title "a/b";
  // a folder name cannot hold '/'.
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) {
    *problem = "A note is named note:FOLDER/TITLE.";
    return std::nullopt;
  }
  const std::string folder_name = rest.substr(0, slash);
  const std::string title = rest.substr(slash + 1);
  auto* notes = workspace.Find<NotesModule>();
  // The folders must be loaded before folders().Find; a LoadFolders result other than 1 counts as
  // failure.
  if (notes == nullptr || notes->service().LoadFolders() != 1) {
    *problem = "The notes cannot be read.";
    return std::nullopt;
  }
  const int folder = notes->service().folders().Find(folder_name);
  std::optional<StoredNote> note =
      folder >= 0 ? notes->service().Find(folder, title) : std::nullopt;
  if (!note) {
    *problem = "There is no text \"" + title + "\" in " + folder_name + ".";
    return std::nullopt;
  }
  return ItemRef{kItemNote, note->record.item_id, note->offset};
}

}  // namespace

std::optional<ItemRef> ResolveItem(Workspace& workspace, const std::string& name,
                                   std::string* problem) {
  std::string kind, rest;
  // Without a colon the kind stays empty and the name falls through to the final message.
  // "calendar:" with nothing after it reaches Appointment and fails its format check.
  const size_t colon = name.find(':');
  if (colon != std::string::npos) {
    kind = name.substr(0, colon);
    rest = name.substr(colon + 1);
  }
  if (kind == "calendar") return Appointment(workspace, rest, problem);
  if (kind == "todo") return Task(workspace, rest, problem);
  if (kind == "planner") return Project(workspace, rest, problem);
  if (kind == "address") return Address(workspace, rest, problem);
  if (kind == "note") return Note(workspace, rest, problem);
  *problem = "\"" + name +
             "\" names no item that can be linked (calendar:, todo:, planner:, address:, note:).";
  return std::nullopt;
}

const char* ItemKindName(int kind) {
  switch (kind) {
    case kItemAppointment:
      return "calendar";
    case kItemTask:
      return "todo";
    case kItemPlannerProject:
      return "planner";
    case kItemAddress:
      return "address";
    case kItemNote:
      return "note";
    default:
      // Kinds outside the five give "?", so a stored link of an unknown kind still prints.
      return "?";
  }
}

}  // namespace tarvok::cli
