// tarvok-cli message: messages between the users of the installation. The
// sender or owner is the logged-in user (--user).
//
//   message send --to NAME[,NAME...] --text TEXT
//   message check [--save]
//   message saved
//   message delete SLOT
//   message options --receive | --reject
//
// Messages print as SLOT|DATE|SENDER|TEXT, in slot order.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "args.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "messages/mail_notice.h"
#include "messages/messages_module.h"
#include "messages/recipient_list.h"
#include "session.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// Implements the message verb. Run picks the action from the first positional word, and each
// action checks its own arguments before logging in. OpenMessages then opens the session and finds
// the MessagesModule whose service does the work. When the service's checks (MaySend,
// MayShowSaved, SetReceiving) refuse, these functions return 1 with no message of their own. Check
// walks new mail through a MailNotice, prints each message as SLOT|DATE|SENDER|TEXT, then either
// discards the new messages or saves each slot it printed.
struct OpenMessages {
  int Open(Context& context) {
    if (int e = OpenSession(context, &session)) return e;
    module = session.workspace->Find<MessagesModule>();
    return 0;
  }
  // Dereferences module, so it is used only after Open returned 0.
  MessagesService& service() { return module->service(); }
  Session session;
  MessagesModule* module = nullptr;
};

// The whole line is formatted first and written with fwrite, so the message text itself is never
// read as a printf format.
void PrintMessage(const MailSlot& slot) {
  const std::string line =
      Format("%d|%s|%s|%s\n", slot.number, slot.date.c_str(), slot.name.c_str(), slot.text.c_str());
  std::fwrite(line.data(), 1, line.size(), stdout);
}

int Send(Context& context) {
  Args& args = context.args;
  std::optional<std::string> to = args.Take("--to", Need::kRequired);
  std::optional<std::string> text = args.Take("--text", Need::kRequired);
  // Arguments are checked and leftovers rejected before logging in, so a bad command line fails
  // without opening a session.
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenMessages messages;
  if (int e = messages.Open(context)) return e;
  if (!messages.service().MaySend()) return 1;
  // For example, "Bob,Cy" asks for two deliveries. An empty list, as --to "" gives, is refused
  // here with kStrNoRecipient.
  const std::vector<std::string> names = SplitRecipients(*to);
  if (names.empty()) {
    context.host->Inform(kStrNoRecipient);
    return 1;
  }
  // The dialog sends nothing without a text.
  if (text->empty()) return Fail("The message has no text; nothing was sent.");
  // A false result from Send means exit code 1 and no Sent. line.
  if (!messages.service().Send(names, *text)) return 1;
  std::printf("Sent.\n");
  return 0;
}

int Check(Context& context) {
  Args& args = context.args;
  const bool save = args.TakeFlag("--save");
  if (!NoLeftover(args)) return 1;
  OpenMessages messages;
  if (int e = messages.Open(context)) return e;
  MailCheckAction found = messages.service().CheckMail(false);
  // The warning of a full box ends its tick; the organizer's next tick, a
  // minute later, goes on normally.
  if (found == MailCheckAction::kWarnFull) found = messages.service().CheckMail(false);
  // Any result other than kOpenNotice means there is nothing to show: exit code 0 and no output.
  if (found != MailCheckAction::kOpenNotice) return 0;
  const Mailbox& box = messages.service().own_box();
  MailNotice notice(box);
  std::vector<int> shown;
  // Walks the notice from first to last, printing each message and keeping its slot number, so
  // --save acts on exactly the slots printed.
  for (bool more = notice.ShowFirst(); more; more = notice.ShowNext()) {
    PrintMessage(*notice.current());
    shown.push_back(notice.current()->number);
  }
  if (!save) {
    // The notice's Cancel.
    if (!notice.DiscardNew()) return Fail("The new messages could not be discarded.");
    return 0;
  }
  // Saves the slots one by one. The first failure stops with a message, and slots saved before it
  // stay saved.
  for (int slot : shown) {
    if (box.Save(slot) == MailChange::kFailed) {
      return Fail(Format("The message in slot %d could not be saved.", slot));
    }
  }
  return 0;
}

int Saved(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  OpenMessages messages;
  if (int e = messages.Open(context)) return e;
  if (!messages.service().MayShowSaved()) return 1;
  for (const MailSlot& slot : messages.service().SavedMessages()) PrintMessage(slot);
  return 0;
}

int Delete(Context& context) {
  Args& args = context.args;
  std::optional<std::string> slot_text = args.TakePositional();
  // A missing word, a non-number, zero or a negative slot is refused before logging in.
  std::optional<int> slot = slot_text ? ParseInt(*slot_text) : std::nullopt;
  if (!slot || *slot < 1) {
    return args.Problem("message delete takes a slot number, as `message saved` prints it.");
  }
  if (!NoLeftover(args)) return 1;
  OpenMessages messages;
  if (int e = messages.Open(context)) return e;
  if (!messages.service().MayShowSaved()) return 1;
  // The slot must hold a saved message. So deleting the same slot twice fails the second time with
  // "There is no saved message".
  std::optional<MailSlot> read = messages.service().own_box().ReadSlot(*slot);
  if (!read || read->state != kSlotSaved) {
    return Fail(Format("There is no saved message in slot %d.", *slot));
  }
  if (!messages.service().DeleteSaved(*slot)) return 1;
  std::printf("Deleted.\n");
  return 0;
}

int Options(Context& context) {
  Args& args = context.args;
  const bool receive = args.TakeFlag("--receive");
  const bool reject = args.TakeFlag("--reject");
  // Equal flags mean neither or both were given, and both cases are refused.
  if (receive == reject) return args.Problem("message options takes --receive or --reject.");
  if (!NoLeftover(args)) return 1;
  OpenMessages messages;
  if (int e = messages.Open(context)) return e;
  // Receiving is switched on for --receive and off for --reject. The service's result becomes the
  // exit code.
  return messages.service().SetReceiving(receive) ? 0 : 1;
}

// The first positional word chooses the action. The action functions read the remaining arguments.
int Run(Context& context) {
  std::optional<std::string> what = context.args.TakePositional();
  if (!what) return Fail("message needs send, check, saved, delete or options.");
  if (*what == "send") return Send(context);
  if (*what == "check") return Check(context);
  if (*what == "saved") return Saved(context);
  if (*what == "delete") return Delete(context);
  if (*what == "options") return Options(context);
  return Fail("message: unknown action \"" + *what + "\" (send, check, saved, delete or options).");
}

}  // namespace

// One entry for the verb table: the name matched in Main, the usage text printed by PrintUsage,
// and Run.
std::vector<Verb> MessagesVerbs() {
  return {{"message",
           "message send|check|saved|delete|options ...   messages between the users\n"
           "    message send --to NAME[,NAME...] --text TEXT   (one delivery per name)\n"
           "    message check [--save]   new messages, then discarded unless --save\n"
           "    message saved            the saved messages\n"
           "        (lines: SLOT|DATE|SENDER|TEXT, in slot order)\n"
           "    message delete SLOT      a saved message\n"
           "    message options --receive | --reject",
           &Run}};
}

}  // namespace tarvok::cli
