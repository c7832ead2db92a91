// The Workspace: the open stores of one logged-in user and the state that
// lives as long as they are open. Module services take it (and a Host) by
// reference; several workspaces may be open side by side in one process.
//
// Open runs the data opening for today in its fixed order; Close closes the
// stores in the fixed closing order. Unrecoverable failures end the run
// through Host::Fatal.
#ifndef TARVOK_USERS_WORKSPACE_H_
#define TARVOK_USERS_WORKSPACE_H_

#include <array>
#include <string>
#include <utility>

#include "address/type_table.h"
#include "common/host.h"
#include "platform/file.h"
#include "users/user_settings.h"
#include "daystore/chain_list.h"
#include "dates/date.h"
#include "daystore/day_directory.h"
#include "daystore/free_extent_table.h"
#include "daystore/id_pool.h"
#include "keyed/keyed_file.h"
#include "users/last_moment.h"
#include "dates/today.h"
#include "users/current_user.h"
#include "users/file_table.h"
#include "users/option_file_layout.h"

namespace tarvok {

// The date each dated module starts on: today, and for the Anniversary view
// also the first month of today's quarter (1, 4, 7 or 10).
struct ModuleDates {
  Date calendar;
  Date todo;
  Date planner;
  Date anniversary;
  int anniversary_quarter_month = 1;
};

// The option files of a workspace, in the order they are opened.
inline constexpr std::array<std::pair<WorkspaceFile, const OptionFileKind*>, 4>
    kWorkspaceOptionFiles = {{
        {WorkspaceFile::kToreminOp, &kCalendarOptions},
        {WorkspaceFile::kTaskOp, &kTodoOptions},
        {WorkspaceFile::kPlannerOp, &kPlannerOptions},
        {WorkspaceFile::kAdress1Op, &kAddressOptions},
    }};

// The first month of the quarter of `month` (1..12).
int QuarterFirstMonth(int month);

class Workspace {
 public:
  // `today` is the run's today (with its fixed date, if any); it must outlive
  // the workspace.
  Workspace(const CurrentUser& user, FileSystem& fs, Host& host, Today& today);
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // Opens every store for today, in this order:
  //   1. today; outside the calendar's years: the fatal error 1114
  //   2. every module's current date becomes today
  //   3. the DayDirectory (organiz.fl, created when missing)
  //   4. the FreeExtentTable (organiz.emp)
  //   5. the appointment, To Do, anniversary and planner lists
  //   6. the IdPool (unique.fl)
  //   7. the link KeyedFile (link.fl, link.i1..i3); failure: fatal 1111
  //   8. the option files, filled with defaults when new
  //   9. the address-type file (adress.op)
  //  10. the address KeyedFile (adress.fl, adress.i1..i4); failure: fatal 1111
  //  11. the note-text list (the notes folders join with the notes)
  //  12. the user settings (user.mli, created with defaults when missing)
  //  13. the undo-bin capacity
  void Open();

  // Closes, in this order: the anniversary, To Do, appointment and planner
  // lists, the address KeyedFile, the note-text list, the FreeExtentTable, the
  // DayDirectory, the address-type file, the link KeyedFile and the IdPool.
  // Does nothing when not open.
  void Close();
  bool is_open() const { return open_; }

  // Records the end of the run in the user registry (LastDate, LastTime):
  // the moment read last in this run, or now.
  void RecordLastMoment();

  const CurrentUser& user() const { return user_; }
  const FileTable& files() const { return files_; }
  const std::string& Path(WorkspaceFile file) const { return files_.Path(file); }
  FileSystem& fs() { return fs_; }
  Host& host() { return host_; }
  Today& today() { return today_; }
  // Today as it was when the data was opened.
  const Date& opened_on() const { return opened_on_; }
  ModuleDates& dates() { return dates_; }

  DayDirectory& day_directory() { return day_directory_; }
  FreeExtentTable& free_extents() { return free_extents_; }
  IdPool& id_pool() { return id_pool_; }
  KeyedFile& link_file() { return link_file_; }
  KeyedFile& address_file() { return address_file_; }
  TypeTable& address_types() { return address_types_; }
  UserSettings& settings() { return settings_; }
  LastMoment& last_moment() { return last_moment_; }

  // The lists of the day store, attached to organiz.fl while open.
  ChainList& appointment_list() { return appointments_; }
  ChainList& todo_list() { return todos_; }
  ChainList& anniversary_list() { return anniversaries_; }
  ChainList& planner_list() { return planner_; }
  ChainList& note_text_list() { return note_texts_; }

  // The undo bin's capacity (1..50) read at opening; changed by the bin.
  int undo_capacity() const { return undo_capacity_; }
  void set_undo_capacity(int capacity) { undo_capacity_ = capacity; }

 private:
  void OpenOptionFiles();

  CurrentUser user_;
  FileSystem& fs_;
  Host& host_;
  Today& today_;
  FileTable files_;
  bool open_ = false;
  Date opened_on_;
  ModuleDates dates_;
  DayDirectory day_directory_;
  FreeExtentTable free_extents_;
  IdPool id_pool_;
  KeyedFile link_file_;
  KeyedFile address_file_;
  TypeTable address_types_;
  ChainList appointments_;
  ChainList todos_;
  ChainList anniversaries_;
  ChainList planner_;
  ChainList note_texts_;
  UserSettings settings_;
  LastMoment last_moment_;
  int undo_capacity_ = kDefaultUndoCapacity;
};

}  // namespace tarvok

#endif  // TARVOK_USERS_WORKSPACE_H_
