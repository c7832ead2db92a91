// The messages of one logged-in user: sending to the other users of the
// installation, the periodic check of the own mailbox, the saved messages and
// the options. The views and the batch interface both work through it;
// refusals are shown through the Host, with the attention sound where the
// organizer plays it.
#ifndef TARVOK_MESSAGES_MESSAGES_SERVICE_H_
#define TARVOK_MESSAGES_MESSAGES_SERVICE_H_

#include <string>
#include <vector>

#include "common/host.h"
#include "dates/today.h"
#include "messages/mail_check.h"
#include "messages/mailbox.h"
#include "platform/file.h"
#include "users/current_user.h"

namespace tarvok {

class MessagesService {
 public:
  MessagesService(const CurrentUser& user, FileSystem& fs, Host& host, Today& today);

  const Mailbox& own_box() const { return own_box_; }
  // Whether the program's sounds play (the user's Sound setting).
  void set_sound_on(bool on) { sound_on_ = on; }

  // Whether the send dialog may open: refused with the attention sound and
  // 1163 when the user refuses messages, 1154 when nobody else is registered.
  [[nodiscard]] bool MaySend();
  // The registered users other than the sender, in number order.
  [[nodiscard]] std::vector<std::string> Recipients() const;
  // Delivers `text` to each name in order; every refusal is shown with its
  // message and the others are still served. True when all were delivered.
  [[nodiscard]] bool Send(const std::vector<std::string>& names, const std::string& text);

  // One tick of the periodic check (timer 2129): the decision on the box as
  // it is now, with 1158 shown for kWarnFull and the mark of new mail taken
  // for the notice. kNothing when the box cannot be read or written (the
  // next tick tries again).
  [[nodiscard]] MailCheckAction CheckMail(bool notice_open);

  // Whether Saved Messages may open: refused with the attention sound and
  // 1164 when the user refuses messages, 1155 when nothing is saved.
  [[nodiscard]] bool MayShowSaved();
  [[nodiscard]] std::vector<MailSlot> SavedMessages() const;
  // Deletes a saved message, with the deletion sound. False after a message.
  [[nodiscard]] bool DeleteSaved(int slot);

  [[nodiscard]] bool Receiving() const { return own_box_.Receiving(); }
  // False after a message when the choice could not be stored.
  [[nodiscard]] bool SetReceiving(bool receive);

  void Sound(int code);

 private:
  [[nodiscard]] bool DeliverTo(const std::string& name, const std::string& text,
                               const std::string& date);

  CurrentUser user_;
  FileSystem& fs_;
  Host& host_;
  Today& today_;
  Mailbox own_box_;
  bool sound_on_ = true;
  // Message 1158 is shown once a run.
  bool full_warning_shown_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_MESSAGES_SERVICE_H_
