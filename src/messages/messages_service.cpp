#include "messages/messages_service.h"

#include "common/format.h"
#include "common/program_sounds.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "messages/mail_date.h"
#include "users/user_registry.h"
#include "users/user_settings.h"

namespace tarvok {
namespace {

std::string WithName(int id, const std::string& name) {
  return Format(std::string(String(id)).c_str(), name.c_str());
}

}  // namespace

MessagesService::MessagesService(const CurrentUser& user, FileSystem& fs, Host& host, Today& today)
    : user_(user),
      fs_(fs),
      host_(host),
      today_(today),
      own_box_(JoinPath(user.directory, kUserSettingsFileName), fs) {}

void MessagesService::Sound(int code) {
  if (sound_on_) host_.PlaySound(code);
}

bool MessagesService::MaySend() {
  int refusal = 0;
  if (!Receiving()) {
    refusal = kStrMailOffSend;
  } else if (UserRegistry(user_.program_directory, fs_).CountUsers() < 2) {
    refusal = kStrOnlyUser;
  }
  if (refusal == 0) return true;
  Sound(kSoundAttention);
  host_.Inform(refusal);
  return false;
}

std::vector<std::string> MessagesService::Recipients() const {
  std::vector<std::string> names;
  for (const RegisteredUser& user : UserRegistry(user_.program_directory, fs_).Users()) {
    if (user.name != user_.name) names.push_back(user.name);
  }
  return names;
}

bool MessagesService::Send(const std::vector<std::string>& names, const std::string& text) {
  Date today;
  (void)today_.Get(&today);  // a date outside the calendar is still a date to show
  const LocalDateTime now = today_.clock().Now();
  const std::string date = MailDateText(today, now.hour, now.minute);
  bool all = true;
  for (const std::string& name : names) all = DeliverTo(name, text, date) && all;
  return all;
}

bool MessagesService::DeliverTo(const std::string& name, const std::string& text,
                                const std::string& date) {
  // Only the users of the installation have a mailbox; the dialog offers no
  // other, the batch interface may be given any name.
  std::optional<std::string> registered = UserRegistry(user_.program_directory, fs_).FindUser(name);
  if (!registered || *registered == user_.name) {
    host_.Inform(0, Format("There is no other user -%s- to send a message to.", name.c_str()));
    return false;
  }
  const Mailbox box(MailboxPath(user_.program_directory, *registered), fs_);
  // A user who has not logged in yet has no settings file, and a box without
  // a count would read as full: the file is made first, as that user's first
  // opening would make it.
  const bool ready = fs_.Exists(box.path()) || UserSettings(box.path(), fs_).CreateOrLoad();
  switch (ready ? box.Deliver(user_.name, text, date) : Delivery::kFailed) {
    case Delivery::kDelivered:
      return true;
    case Delivery::kRefused:
      host_.Inform(kStrRecipientRefuses, WithName(kStrRecipientRefuses, *registered));
      return false;
    case Delivery::kBoxFull:
      host_.Inform(kStrRecipientBoxFull, WithName(kStrRecipientBoxFull, *registered));
      return false;
    case Delivery::kWrongCount:
      host_.Inform(kStrWrongMessageCount);
      return false;
    case Delivery::kFailed:
      break;
  }
  // A box that could not be read or written got nothing; the sender is told
  // rather than left to think it arrived.
  host_.Inform(0, Format("The message to -%s- could not be delivered: %s cannot be written.",
                         registered->c_str(), box.path().c_str()));
  return false;
}

MailCheckAction MessagesService::CheckMail(bool notice_open) {
  std::optional<MailboxState> box = own_box_.ReadState(kAbsentFlagInCheck);
  if (!box) return MailCheckAction::kNothing;
  const MailCheckAction action = DecideMailCheck(*box, full_warning_shown_, notice_open);
  switch (action) {
    case MailCheckAction::kNothing:
      break;
    case MailCheckAction::kWarnFull:
      full_warning_shown_ = true;
      host_.Inform(kStrOwnBoxFull);
      break;
    case MailCheckAction::kOpenNotice:
    case MailCheckAction::kTellNotice:
      // Another copy of the program may have taken the mark meanwhile.
      if (!own_box_.TakeWaitingMark()) return MailCheckAction::kNothing;
      break;
  }
  return action;
}

bool MessagesService::MayShowSaved() {
  int refusal = 0;
  if (!Receiving()) {
    refusal = kStrMailOffSaved;
  } else if (SavedMessages().empty()) {
    refusal = kStrNoSavedMessages;
  }
  if (refusal == 0) return true;
  Sound(kSoundAttention);
  host_.Inform(refusal);
  return false;
}

std::vector<MailSlot> MessagesService::SavedMessages() const {
  return own_box_.ReadSlotsIn(kSlotSaved);
}

bool MessagesService::DeleteSaved(int slot) {
  switch (own_box_.Delete(slot)) {
    case MailChange::kDone:
      Sound(kSoundDeleted);
      return true;
    case MailChange::kRefused:
      host_.Inform(0, Format("There is no message in slot %d.", slot));
      return false;
    case MailChange::kFailed:
      break;
  }
  host_.Inform(0, Format("The message could not be deleted: %s cannot be written.",
                         own_box_.path().c_str()));
  return false;
}

bool MessagesService::SetReceiving(bool receive) {
  if (own_box_.SetReceiving(receive)) return true;
  host_.Inform(0, Format("The message options could not be stored: %s cannot be written.",
                         own_box_.path().c_str()));
  return false;
}

}  // namespace tarvok
