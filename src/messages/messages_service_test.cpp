/*
 * Tests the messages service against real files in a temporary directory with three registered
 * users, a fixed clock and a scripted host that records every message and sound shown. Table tests
 * check the recipient list and the check decision on their own. Fixture tests check delivery and
 * its refusals, the dialogs' refusals to open, the periodic check, and how the notice walks, saves
 * and discards messages.
 */
#include "messages/messages_service.h"

#include <gtest/gtest.h>

#include "common/string_ids.h"
#include "messages/mail_notice.h"
#include "messages/recipient_list.h"
#include "testing/messages_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

class MessagesServiceTest : public ::testing::Test {
 protected:
  // The fixed clock makes the date text of delivered messages predictable. today_ is built from
  // clock_, so clock_ must be declared first, as it is.
  MessagesServiceTest() : clock_({1997, 3, 7, 9, 5, 0}), today_(clock_) {
    // The users are registered before any service is built, so every service sees the others as
    // recipients.
    AddMailUsers(root_.path(), {"Ann", "Bob", "Cy"});
  }

  // Every service shares the fixture's host, so messages from all of them land in one record.
  MessagesService ServiceOf(const std::string& name) {
    return MessagesService(MakeCurrentUser(root_.path(), name), LocalFileSystem(), host_, today_);
  }
  Mailbox BoxOf(const std::string& name) { return Mailbox(MailboxPath(root_.path(), name)); }

  TempDir root_;
  FixedClock clock_;
  Today today_;
  ScriptedHost host_;
};

// Names are compared whole and without regard to case: a prefix or suffix of a listed name is no
// duplicate, but "bob" matches "Bob" and leaves the list unchanged.
TEST(RecipientListTest, WholeNamesAreCompared) {
  struct Case {
    const char* list;
    const char* name;
    int result;
    const char* after;
  } cases[] = {
      {"", "Ann", 0, "Ann"},
      {"Anna", "Ann", 0, "Anna,Ann"},
      {"Anna,Bob", "bob", kStrAlreadyRecipient, "Anna,Bob"},
      {"Bob,Ann", "Ann", kStrAlreadyRecipient, "Bob,Ann"},
      {"Joanna", "Anna", 0, "Joanna,Anna"},
  };
  for (const Case& c : cases) {
    std::string list = c.list;
    EXPECT_EQ(AddRecipient(list, c.name), c.result) << c.list << " + " << c.name;
    EXPECT_EQ(list, c.after);
  }
  // The empty part between the two commas is dropped rather than returned as an empty name.
  EXPECT_EQ(SplitRecipients("Ann,,Bob"), (std::vector<std::string>{"Ann", "Bob"}));
}

// Per these cases, a refusing or unmarked box never acts, a count of 101 warns unless a warning
// was already shown, and a waiting mark either opens a notice or tells the open one.
TEST(MailCheckTest, TheTickDecidesOnTheBoxAsItIs) {
  struct Case {
    int flag, count;
    bool warned, notice_open;
    MailCheckAction action;
  } cases[] = {
      {kMailRefused, 0, false, false, MailCheckAction::kNothing},
      {kAbsentFlagInCheck, 0, false, false, MailCheckAction::kNothing},
      {kMailAccepted, 3, false, false, MailCheckAction::kNothing},
      {kMailWaiting, 3, false, false, MailCheckAction::kOpenNotice},
      {kMailWaiting, 3, false, true, MailCheckAction::kTellNotice},
      {kMailAccepted, 101, false, false, MailCheckAction::kWarnFull},
      {kMailWaiting, 101, false, true, MailCheckAction::kWarnFull},
      {kMailWaiting, 101, true, false, MailCheckAction::kOpenNotice},
      {kMailRefused, 101, false, false, MailCheckAction::kNothing},
  };
  for (const Case& c : cases) {
    MailboxState box;
    box.flag = c.flag;
    box.count = c.count;
    EXPECT_EQ(DecideMailCheck(box, c.warned, c.notice_open), c.action)
        << c.flag << " " << c.count << " " << c.warned << " " << c.notice_open;
  }
}

// One send goes to a refusing box, a registered name in other case, an unregistered name and the
// sender herself.
TEST_F(MessagesServiceTest, ARefusingRecipientDoesNotStopTheNext) {
  ASSERT_TRUE(BoxOf("Bob").SetReceiving(false));
  MessagesService ann = ServiceOf("Ann");
  EXPECT_EQ(ann.Recipients(), (std::vector<std::string>{"Bob", "Cy"}));
  // The result is false because not every name was delivered, yet "cy" still reaches Cy's box
  // under the registered spelling.
  EXPECT_FALSE(ann.Send({"Bob", "cy", "Dave", "Ann"}, "Meeting moved"));
  ASSERT_EQ(host_.messages().size(), 3u);
  EXPECT_EQ(host_.messages()[0].id, kStrRecipientRefuses);
  EXPECT_EQ(host_.messages()[0].text, "User -Bob- does not wish to communicate with you.");
  EXPECT_EQ(host_.messages()[1].text, "There is no other user -Dave- to send a message to.");
  EXPECT_EQ(host_.messages()[2].text, "There is no other user -Ann- to send a message to.");
  // The first slot holds the sender's registered name, the date text from the fixed clock, and the
  // text.
  std::optional<MailSlot> got = BoxOf("Cy").ReadSlot(1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name, "Ann");
  EXPECT_EQ(got->date, "07-03-1997/09:05");
  EXPECT_EQ(got->text, "Meeting moved");
  EXPECT_EQ(BoxOf("Bob").ReadState()->count, 0);

  // A user who never logged in gets the settings file of a first opening
  // with the message in it; one without a directory gets nothing.
  UserRegistry registry(root_.path());
  // Dee and Eve are registered but have never logged in, and only Dee is given a directory.
  ASSERT_TRUE(registry.AddUser(4, "Dee"));
  ASSERT_TRUE(registry.AddUser(5, "Eve"));
  ASSERT_TRUE(LocalFileSystem().MakeDirectory(root_.File("Dee")));
  host_.ClearMessages();
  EXPECT_FALSE(ann.Send({"Dee", "Eve"}, "Welcome"));
  const std::string dee = FileBytes(BoxOf("Dee").path());
  const std::string fresh = kFreshUserSettings;
  // Up to its [mail] section, Dee's file matches a fresh settings file; delivery then changed that
  // section.
  EXPECT_EQ(dee.substr(0, fresh.find("[mail]")), fresh.substr(0, fresh.find("[mail]")));
  EXPECT_EQ(BoxOf("Dee").ReadSlot(1)->text, "Welcome");
  ASSERT_EQ(host_.messages().size(), 1u);
  // Only the fixed start of the message is compared, because the temporary path varies.
  EXPECT_EQ(host_.messages()[0].text.substr(0, 46),
            "The message to -Eve- could not be delivered: /");
  EXPECT_FALSE(LocalFileSystem().Exists(BoxOf("Eve").path()));
}

// The order of the checks matters: at first, Saved Messages is refused because nothing is saved;
// once receiving is off, both dialogs get their mail-off refusals.
TEST_F(MessagesServiceTest, SendAndSavedAreRefusedWithTheirMessages) {
  MessagesService ann = ServiceOf("Ann");
  EXPECT_TRUE(ann.MaySend());
  EXPECT_FALSE(ann.MayShowSaved());
  ASSERT_TRUE(ann.SetReceiving(false));
  EXPECT_FALSE(ann.MaySend());
  EXPECT_FALSE(ann.MayShowSaved());
  EXPECT_EQ(host_.message_ids(),
            (std::vector<int>{kStrNoSavedMessages, kStrMailOffSend, kStrMailOffSaved}));
  EXPECT_EQ(host_.sounds(), (std::vector<int>{9, 9, 9}));

  // A separate root with one registered user, so the registry counts fewer than two users.
  TempDir alone;
  AddMailUsers(alone.path(), {"Solo"});
  MessagesService solo(MakeCurrentUser(alone.path(), "Solo"), LocalFileSystem(), host_, today_);
  host_.ClearMessages();
  EXPECT_FALSE(solo.MaySend());
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrOnlyUser}));
}

// No notice is open during these ticks, so each tick decides on the box state the previous one
// left.
TEST_F(MessagesServiceTest, TheCheckWarnsOfAFullBoxOnceAndThenShowsNewMail) {
  MessagesService cy = ServiceOf("Cy");
  EXPECT_EQ(cy.CheckMail(false), MailCheckAction::kNothing);
  ASSERT_TRUE(ServiceOf("Ann").Send({"Cy"}, "one"));
  // The count is written straight into the profile to reach the full threshold without a hundred
  // deliveries.
  ASSERT_TRUE(ProfileFile(BoxOf("Cy").path()).Write(kMailSection, kMessageCountKey, "101"));
  // Full outranks waiting mail as long as no warning has been shown yet.
  EXPECT_EQ(cy.CheckMail(false), MailCheckAction::kWarnFull);
  EXPECT_EQ(BoxOf("Cy").ReadState()->flag, kMailWaiting);  // the warning's tick ends there
  // With the warning remembered, this tick takes the waiting mark and the flag becomes accepted,
  // so the next tick finds nothing.
  EXPECT_EQ(cy.CheckMail(false), MailCheckAction::kOpenNotice);
  EXPECT_EQ(BoxOf("Cy").ReadState()->flag, kMailAccepted);
  EXPECT_EQ(cy.CheckMail(false), MailCheckAction::kNothing);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrOwnBoxFull}));

  // A user who refuses, or whose box has no mark at all, is not bothered.
  for (const char* flag : {static_cast<const char*>("0"), static_cast<const char*>(nullptr)}) {
    // First the flag is set to refusing, then it is removed; both ticks must stay quiet.
    ProfileFile file(BoxOf("Cy").path());
    if (flag) {
      ASSERT_TRUE(file.Write(kMailSection, kMessageFlagKey, flag));
    } else {
      ASSERT_TRUE(file.DeleteKey(kMailSection, kMessageFlagKey));
    }
    EXPECT_EQ(cy.CheckMail(false), MailCheckAction::kNothing);
  }
}

// Three sends fill slots 1 to 3. At either end the notice refuses to move and keeps its current
// message.
TEST_F(MessagesServiceTest, TheNoticeSavesWalksAndDiscardsWhatItSaw) {
  MessagesService ann = ServiceOf("Ann");
  ASSERT_TRUE(ann.Send({"Cy"}, "first"));
  ASSERT_TRUE(ann.Send({"Cy"}, "second"));
  ASSERT_TRUE(ann.Send({"Cy"}, "third"));
  const Mailbox cy = BoxOf("Cy");
  MailNotice notice(cy);
  ASSERT_TRUE(notice.ShowFirst());
  EXPECT_EQ(notice.current()->text, "first");
  EXPECT_FALSE(notice.ShowPrevious());
  ASSERT_TRUE(notice.ShowNext());
  ASSERT_TRUE(notice.ShowNext());
  EXPECT_EQ(notice.current()->text, "third");
  EXPECT_FALSE(notice.ShowNext());
  EXPECT_EQ(notice.current()->text, "third");
  ASSERT_TRUE(notice.ShowPrevious());
  // Saving "second" goes back to the first new one.
  ASSERT_EQ(notice.Save(), MailNotice::Saved::kSaved);
  // After "second" is saved, the notice shows the first new message again.
  EXPECT_EQ(notice.current()->text, "first");

  // A message that arrives after the notice's last look survives the Cancel
  // and is shown by the next check.
  ASSERT_TRUE(ann.Send({"Cy"}, "late"));
  // The message sent after the notice's last look is not discarded by this Cancel.
  ASSERT_TRUE(notice.DiscardNew());
  MessagesService owner = ServiceOf("Cy");
  std::vector<MailSlot> saved = owner.SavedMessages();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].text, "second");
  std::optional<MailboxState> state = cy.ReadState();
  // Two slots remain: "second", which is saved, and the late message, which is new in slot 4.
  EXPECT_EQ(state->count, 2);
  EXPECT_EQ(state->SlotsIn(kSlotNew), (std::vector<int>{4}));
  EXPECT_EQ(cy.ReadSlot(4)->text, "late");
  // The late message still counts as waiting, so the next check opens a notice.
  EXPECT_EQ(owner.CheckMail(false), MailCheckAction::kOpenNotice);

  // The last new message saved closes the notice.
  MailNotice again(cy);
  ASSERT_TRUE(again.ShowFirst());
  ASSERT_EQ(again.Save(), MailNotice::Saved::kSaved);
  // Saving the only new message leaves nothing current, and a further save reports that.
  EXPECT_EQ(again.current(), nullptr);
  EXPECT_EQ(again.Save(), MailNotice::Saved::kNoCurrent);

  // Deleting the highest saved slot lowers last_message to the next in use.
  ASSERT_TRUE(owner.DeleteSaved(4));
  EXPECT_EQ(cy.ReadState()->last_slot, 2);
  // The slot is already empty, so the delete is refused with a message and no sound.
  EXPECT_FALSE(owner.DeleteSaved(4));
  EXPECT_EQ(host_.sounds(), (std::vector<int>{2}));
}

}  // namespace
}  // namespace tarvok
