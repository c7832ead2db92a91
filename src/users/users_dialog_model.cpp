/*
 * Keeps the state behind the user-choice dialog: the registered names, the selected index with its
 * current user, whether Getting Started shows and whether the background button is enabled. Open
 * comes first: it needs a readable registry, fills the list, selects the first name and clears the
 * default mark. Start, delete and new-user requests go to the shared user actions, after which the
 * model updates its list or the registry's default mark.
 */
#include "users/users_dialog_model.h"

#include "common/string_ids.h"
#include "common/string_table.h"
#include "platform/file.h"
#include "users/background_reminder.h"
#include "users/user_actions.h"
#include "users/user_registry.h"
#include "users/user_settings.h"

namespace tarvok {
namespace {

// Tip/State of the user's settings (1 or absent) also shows Getting Started.
bool TipShown(const std::string& user_directory) {
  // A new UserSettings is built on each call, so the tip reflects the file as it is now.
  return UserSettings(JoinPath(user_directory, kUserSettingsFileName)).HelpMenuAutoShow();
}

}  // namespace

UsersDialogModel::UsersDialogModel(std::string program_directory, FileSystem& fs, Host& host)
    : program_directory_(std::move(program_directory)), fs_(fs), host_(host) {}

bool UsersDialogModel::Open(bool reminder_autostarts) {
  UserRegistry registry(program_directory_, fs_);
  if (!registry.Readable()) {
    host_.Inform(kStrIniMissing);
    return false;
  }
  Fill();
  // The first name is selected so the dialog opens with a user chosen; an empty list leaves
  // nothing selected.
  if (!names_.empty()) Select(0);
  // The mark is set again by Start; a registry that does not take the change
  // is said at once, since Start will meet it too.
  if (!registry.SetDefaultUser(-1, user_.name)) host_.Inform(kStrRegistryWriteFailed);
  // The background button is offered only when the reminder does not already start by itself.
  background_enabled_ = !reminder_autostarts;
  return true;
}

void UsersDialogModel::Fill() {
  names_.clear();
  for (const RegisteredUser& user : UserRegistry(program_directory_).Users())
    names_.push_back(user.name);
  // Refilling drops the selection, so an index from before cannot point at a different name.
  ClearSelection();
}

void UsersDialogModel::ClearSelection() {
  selection_.reset();
  user_selected_ = false;
}

void UsersDialogModel::Select(size_t index) {
  if (index >= names_.size()) return;
  selection_ = index;
  user_selected_ = true;
  user_ = MakeCurrentUser(program_directory_, names_[index]);
  getting_started_visible_ = TipShown(user_.directory);
}

std::string UsersDialogModel::SelectedDirectory() const {
  return user_selected_ ? user_.directory : std::string();
}

DialogOutcome UsersDialogModel::Start(const PasswordPrompt& ask, bool set_default) {
  if (!user_selected_) return {};
  DialogOutcome outcome = CheckUserStart(fs_, host_, user_.directory, ask);
  // The default mark changes only once CheckUserStart reports done.
  if (!outcome.done) return outcome;
  // The user starts either way: the default mark only spares a later start
  // the dialog.
  if (!UserRegistry(program_directory_, fs_).SetDefaultUser(set_default ? 1 : -1, user_.name))
    host_.Inform(kStrRegistryWriteFailed);
  return outcome;
}

bool UsersDialogModel::BeginNewUser() { return RoomForNewUser(program_directory_, host_); }

void UsersDialogModel::UserAdded() { Fill(); }

DialogOutcome UsersDialogModel::DeleteSelected(const PasswordPrompt& ask) {
  if (!user_selected_ || !selection_) return {};
  DialogOutcome outcome = DeleteUser(fs_, host_, program_directory_, user_.name, ask);
  if (outcome.done) {
    // The name is removed from the list in place and the selection cleared, so the dialog keeps no
    // index past the end.
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(*selection_));
    ClearSelection();
  }
  return outcome;
}

void UsersDialogModel::StartBackground() {
  // If the reminder fails to start, the button stays enabled for another try.
  if (!StartBackgroundReminder(host_, program_directory_)) return;
  background_enabled_ = false;
}

void UsersDialogModel::OpenGettingStartedHelp(int topic) {
  switch (topic) {
    case kHelpNewUser:
      host_.OpenHelp("getstart.hlp", std::string(String(kStrHelpGetStarted)));
      break;
    case kHelpBackground:
      host_.OpenHelp("Back.hlp", "Background");
      break;
    case kHelpWhatIs:
      host_.OpenHelp("Whatis.hlp", "Tarvok");
      break;
    default:
      break;
  }
}

}  // namespace tarvok
