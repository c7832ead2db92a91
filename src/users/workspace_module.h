// What a module of the organizer is to the Workspace: the owner of some of a
// user's stores, opened and closed at fixed steps of the data opening and
// closing, and checked for consistency.
//
// The Workspace walks the steps in order. At each step it does its own part
// (the shared engines: the day directory, the free extents, the id pool, the
// user settings) and asks every module, in the order of the module list, to
// do theirs; a module answers only the steps that name its stores. The steps
// are the fixed order of the stored data: do not reorder them.
#ifndef TARVOK_USERS_WORKSPACE_MODULE_H_
#define TARVOK_USERS_WORKSPACE_MODULE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "daystore/record_kind.h"
#include "platform/file.h"

namespace tarvok {

// The data opening, in order.
enum class OpenStep {
  kToday,            // today; outside the calendar's years: the fatal error 1114
  kModuleDates,      // every module's current date becomes today
  kDayDirectory,     // organiz.fl, created when missing
  kFreeExtents,      // organiz.emp
  kAppointmentList,  // the dated lists, attached to organiz.fl
  kTodoList,
  kAnniversaryList,
  kPlannerList,
  kIdPool,        // unique.fl
  kLinkFile,      // link.fl with link.i1..i3; failure: fatal 1111
  kOptionFiles,   // toremin.op, task.op, planner.op, adress1.op, filled when new
  kAddressTypes,  // adress.op
  kAddressFile,   // adress.fl with adress.i1..i4; failure: fatal 1111
  kNoteTexts,     // the note-text list (the notes folders join with the notes)
  kUserSettings,  // user.mli, created with defaults when missing
  kUndoCapacity,  // the undo bin's capacity
};
inline constexpr OpenStep kOpenSteps[] = {
    OpenStep::kToday,           OpenStep::kModuleDates,     OpenStep::kDayDirectory,
    OpenStep::kFreeExtents,     OpenStep::kAppointmentList, OpenStep::kTodoList,
    OpenStep::kAnniversaryList, OpenStep::kPlannerList,     OpenStep::kIdPool,
    OpenStep::kLinkFile,        OpenStep::kOptionFiles,     OpenStep::kAddressTypes,
    OpenStep::kAddressFile,     OpenStep::kNoteTexts,       OpenStep::kUserSettings,
    OpenStep::kUndoCapacity,
};

// The data closing, in order.
enum class CloseStep {
  kAnniversaryList,
  kTodoList,
  kAppointmentList,
  kPlannerList,
  kAddressFile,
  kNoteTexts,
  kFreeExtents,
  kDayDirectory,
  kAddressTypes,
  kLinkFile,
  kIdPool,
};
inline constexpr CloseStep kCloseSteps[] = {
    CloseStep::kAnniversaryList, CloseStep::kTodoList,     CloseStep::kAppointmentList,
    CloseStep::kPlannerList,     CloseStep::kAddressFile,  CloseStep::kNoteTexts,
    CloseStep::kFreeExtents,     CloseStep::kDayDirectory, CloseStep::kAddressTypes,
    CloseStep::kLinkFile,        CloseStep::kIdPool,
};

class WorkspaceModule {
 public:
  virtual ~WorkspaceModule() = default;

  // A short name for reports ("calendar", "address", ...).
  virtual const char* name() const = 0;

  // Opens or closes what the module keeps at `step`. Closing a store that is
  // not open does nothing.
  virtual void Open(OpenStep step) { (void)step; }
  virtual void Close(CloseStep step) { (void)step; }

  // The kinds of records the module keeps in the day store.
  [[nodiscard]] virtual std::vector<const RecordKind*> RecordKinds() const { return {}; }

  // The highest id from the id pool that the module's stores hold, -1 when
  // they hold none, nullopt when it cannot be learned (a store damaged or
  // unreadable). Asked at the id pool's step, before the module's later
  // stores are open, so that a lost or damaged pool is rebuilt above every
  // id in use.
  [[nodiscard]] virtual std::optional<int32_t> HighestIdInUse() { return -1; }

  // Consistency checks, one line per problem. CheckClosed runs before the
  // data opening (which would mend or rebuild some damage), on the files in
  // `user_directory`; CheckOpen runs while the workspace is open.
  virtual void CheckClosed(FileSystem& fs, const std::string& user_directory,
                           std::vector<std::string>* problems) {
    (void)fs, (void)user_directory, (void)problems;
  }
  virtual void CheckOpen(std::vector<std::string>* problems) { (void)problems; }
};

}  // namespace tarvok

#endif  // TARVOK_USERS_WORKSPACE_MODULE_H_
