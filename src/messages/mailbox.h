// A user's mailbox in their user.mli, as the owner and the senders reach it.
//
// Every change is one read-modify-write under the file's exclusive lock, from
// the read of the keys to the replacement of the file: two copies delivering
// to one user at the same moment never take the same slot or lose a count,
// and a delivery never meets the owner's save or delete half done. A change
// that fails leaves the file as it was.
#ifndef TARVOK_MESSAGES_MAILBOX_H_
#define TARVOK_MESSAGES_MAILBOX_H_

#include <optional>
#include <string>
#include <vector>

#include "messages/mailbox_state.h"
#include "platform/profile_file.h"

namespace tarvok {

// The user.mli of the user `name` of the installation at `program_directory`:
// the user's directory is named after the user.
[[nodiscard]] std::string MailboxPath(const std::string& program_directory,
                                      const std::string& name);

// What a change of the owner did.
enum class MailChange { kDone, kRefused, kFailed };

class Mailbox {
 public:
  explicit Mailbox(std::string path, FileSystem& fs = LocalFileSystem())
      : file_(std::move(path), fs) {}

  [[nodiscard]] const std::string& path() const { return file_.path(); }

  // The box now; nullopt when the file cannot be read. A missing file is an
  // empty box.
  [[nodiscard]] std::optional<MailboxState> ReadState(int absent_flag = kAbsentKey) const;
  // One slot, read as the program reads it (see ReadMailSlot).
  [[nodiscard]] std::optional<MailSlot> ReadSlot(int slot) const;
  // Every readable slot in `state`, in slot order.
  [[nodiscard]] std::vector<MailSlot> ReadSlotsIn(int state) const;

  // A sender's delivery. A box whose file is missing is delivered nothing
  // (its count is absent: kBoxFull), and the file is not made.
  [[nodiscard]] Delivery Deliver(const std::string& sender, const std::string& message,
                                 const std::string& date) const;

  // The owner's changes; kRefused when the slot is not new (Save) or not in
  // use (Delete).
  [[nodiscard]] MailChange Save(int slot) const;
  [[nodiscard]] MailChange Delete(int slot) const;
  // Deletes those of `slots` that are still new, in one change.
  [[nodiscard]] bool DeleteNew(const std::vector<int>& slots) const;

  // The periodic check's step: `message` 2 becomes 1. True when it was 2.
  [[nodiscard]] bool TakeWaitingMark() const;

  // `message` 1 becomes 2 again while a new message waits, so that the next
  // check shows it (the notice closed with the program). True when written.
  [[nodiscard]] bool MarkWaitingIfNew() const;

  // Whether the owner accepts messages (`message` at least 1, or absent).
  [[nodiscard]] bool Receiving() const;
  // The options' OK (ApplyReceiving). False when the file cannot be written.
  [[nodiscard]] bool SetReceiving(bool receive) const;

 private:
  ProfileFile file_;
};

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_MAILBOX_H_
