// The Workspace: the open stores of one logged-in user and the state that
// lives as long as they are open. Module services take it (and a Host) by
// reference; several workspaces may be open side by side in one process.
//
// The Workspace owns the shared engines of the day store (the day directory,
// the free extents, the id pool) and the user's settings; every module owns
// its own stores and takes its part in the opening and closing through the
// module list (users/workspace_module.h). Unrecoverable failures end the run
// through Host::Fatal.
#ifndef TARVOK_USERS_WORKSPACE_H_
#define TARVOK_USERS_WORKSPACE_H_

#include <memory>
#include <string>
#include <vector>

#include "common/host.h"
#include "dates/date.h"
#include "dates/today.h"
#include "daystore/day_directory.h"
#include "daystore/free_extent_table.h"
#include "daystore/id_pool.h"
#include "platform/file.h"
#include "users/current_user.h"
#include "users/file_table.h"
#include "users/last_moment.h"
#include "users/user_settings.h"
#include "users/workspace_module.h"

namespace tarvok {

class Workspace {
 public:
  // `today` is the run's today (with its fixed date, if any); it must outlive
  // the workspace.
  Workspace(const CurrentUser& user, FileSystem& fs, Host& host, Today& today);
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // Adds a module to the module list, before the opening. The list's order
  // is the order in which modules take their part of each step.
  void AddModule(std::unique_ptr<WorkspaceModule> module);
  const std::vector<std::unique_ptr<WorkspaceModule>>& modules() const { return modules_; }
  // The module of type M in the list, or null.
  template <class M>
  M* Find() const {
    for (const auto& module : modules_) {
      if (auto* found = dynamic_cast<M*>(module.get())) return found;
    }
    return nullptr;
  }
  // Every kind of record the modules keep in the day store.
  [[nodiscard]] std::vector<const RecordKind*> RecordKinds() const;
  // The highest pool id the modules' stores hold (-1 none; nullopt unknown).
  [[nodiscard]] std::optional<int32_t> HighestIdInUse();

  // Opens every store for today, step by step in the order of OpenStep.
  void Open();
  // Closes every store, step by step in the order of CloseStep. Does nothing
  // when not open.
  void Close();
  bool is_open() const { return open_; }

  // Records the end of the run in the user registry (LastDate, LastTime):
  // the moment read last in this run, or now. False (message 8009) when the
  // registry cannot be written.
  [[nodiscard]] bool RecordLastMoment();

  const CurrentUser& user() const { return user_; }
  const FileTable& files() const { return files_; }
  const std::string& Path(WorkspaceFile file) const { return files_.Path(file); }
  FileSystem& fs() { return fs_; }
  Host& host() { return host_; }
  Today& today() { return today_; }
  // Today as it was when the data was opened.
  const Date& opened_on() const { return opened_on_; }

  // The shared engines.
  DayDirectory& day_directory() { return day_directory_; }
  FreeExtentTable& free_extents() { return free_extents_; }
  IdPool& id_pool() { return id_pool_; }
  UserSettings& settings() { return settings_; }
  LastMoment& last_moment() { return last_moment_; }

  // The undo bin's capacity (1..50) read at opening; changed by the bin.
  int undo_capacity() const { return undo_capacity_; }
  void set_undo_capacity(int capacity) { undo_capacity_ = capacity; }

 private:
  void OpenEngines(OpenStep step);
  void CloseEngines(CloseStep step);

  CurrentUser user_;
  FileSystem& fs_;
  Host& host_;
  Today& today_;
  FileTable files_;
  bool open_ = false;
  Date opened_on_;
  DayDirectory day_directory_;
  FreeExtentTable free_extents_;
  IdPool id_pool_;
  UserSettings settings_;
  LastMoment last_moment_;
  int undo_capacity_ = kDefaultUndoCapacity;
  std::vector<std::unique_ptr<WorkspaceModule>> modules_;
};

}  // namespace tarvok

#endif  // TARVOK_USERS_WORKSPACE_H_
