#include "users/workspace.h"

#include <algorithm>

#include "common/string_ids.h"
#include "dates/date.h"
#include "users/user_registry.h"

namespace tarvok {

Workspace::Workspace(const CurrentUser& user, FileSystem& fs, Host& host, Today& today)
    : user_(user),
      fs_(fs),
      host_(host),
      today_(today),
      settings_(JoinPath(user.directory, kUserSettingsFileName), fs),
      last_moment_(today) {
  files_.BuildWorkspacePaths(user_.directory);
}

Workspace::~Workspace() { Close(); }

void Workspace::AddModule(std::unique_ptr<WorkspaceModule> module) {
  modules_.push_back(std::move(module));
}

std::optional<int32_t> Workspace::HighestIdInUse() {
  int32_t highest = -1;
  for (const auto& module : modules_) {
    std::optional<int32_t> held = module->HighestIdInUse();
    if (!held) return std::nullopt;
    highest = std::max(highest, *held);
  }
  return highest;
}

std::vector<const RecordKind*> Workspace::RecordKinds() const {
  std::vector<const RecordKind*> kinds;
  for (const auto& module : modules_) {
    for (const RecordKind* kind : module->RecordKinds()) kinds.push_back(kind);
  }
  return kinds;
}

void Workspace::Open() {
  if (open_) return;
  for (OpenStep step : kOpenSteps) {
    OpenEngines(step);
    for (const auto& module : modules_) module->Open(step);
  }
  open_ = true;
}

void Workspace::OpenEngines(OpenStep step) {
  switch (step) {
    case OpenStep::kToday:
      // A fixed today is not range-checked by Today, so check it here.
      if (today_.Get(&opened_on_) != 1 || DayNumber(opened_on_) < 0)
        host_.Fatal(kMessageDateOutOfRange, Message1114Text());
      break;
    case OpenStep::kDayDirectory:
      // Returns 1 or ends the run; a damaged store opens for reading only.
      (void)day_directory_.Open(fs_, Path(WorkspaceFile::kOrganizFl), host_, RecordKinds());
      break;
    case OpenStep::kFreeExtents:
      (void)free_extents_.Open(fs_, FreeExtentPath(Path(WorkspaceFile::kOrganizFl)), host_);
      break;
    case OpenStep::kIdPool:
      // A pool that cannot be read has said so (8007); it stays closed and
      // hands out no id, so nothing new can be stored over an id in use. A
      // damaged day store (said at its own step) is only read: its ids are
      // not asked for, and nothing is stored.
      if (day_directory_.read_only()) {
        (void)id_pool_.Open(fs_, Path(WorkspaceFile::kUniqueFl), host_);
      } else {
        (void)id_pool_.Open(fs_, Path(WorkspaceFile::kUniqueFl), host_,
                            [this] { return HighestIdInUse(); });
      }
      break;
    case OpenStep::kUserSettings:
      // A user.mli that cannot be made leaves the defaults in force; it is
      // made again at the next write of a setting.
      (void)settings_.CreateOrLoad();
      break;
    case OpenStep::kUndoCapacity:
      undo_capacity_ = settings_.ReadUndoCapacity();
      break;
    default:
      break;  // a module's step
  }
}

void Workspace::Close() {
  if (!open_) return;
  for (CloseStep step : kCloseSteps) {
    for (const auto& module : modules_) module->Close(step);
    CloseEngines(step);
  }
  open_ = false;
}

void Workspace::CloseEngines(CloseStep step) {
  switch (step) {
    case CloseStep::kFreeExtents:
      free_extents_.Close();
      break;
    case CloseStep::kDayDirectory:
      day_directory_.Close();
      break;
    case CloseStep::kIdPool:
      id_pool_.Close();
      break;
    default:
      break;  // a module's step
  }
}

bool Workspace::RecordLastMoment() {
  LastMoment::Texts texts = last_moment_.TextsToWrite();
  if (UserRegistry(user_.program_directory, fs_)
          .WriteLastMoment(user_.name, texts.last_date, texts.last_time)) {
    return true;
  }
  host_.Inform(kStrLastMomentNotWritten);
  return false;
}

}  // namespace tarvok
