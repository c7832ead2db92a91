/*
 * Tests the mailbox against a real file in a temporary directory. Each fixture test starts from
 * the fresh user settings and acts through box_ or a second Mailbox. It checks either the exact
 * bytes of the mail section or what ReadState and ReadSlot return. Helper writes go through a
 * separate ProfileFile, so a test can set keys to values Mailbox never writes. The last two tests
 * inject write faults and run two processes delivering into one file.
 */
#include "messages/mailbox.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "messages/mail_date.h"
#include "messages/mailbox_check.h"
#include "testing/faulty_file_system.h"
#include "testing/file_bytes.h"
#include "testing/fresh_user_settings.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

class MailboxTest : public ::testing::Test {
 protected:
  // path_ uses dir_ and box_ uses path_. The members are declared in that order, so they are built
  // in it.
  MailboxTest() : path_(dir_.File("user.mli")), box_(path_) {
    WriteFileBytes(path_, kFreshUserSettings);
  }

  // The "mail" section as it stands in the file, from its header on.
  std::string MailSection() const {
    const std::string bytes = FileBytes(path_);
    return bytes.substr(bytes.find("[mail]"));
  }

  void Deliver(int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(box_.Deliver("Bob", "Text " + std::to_string(i), "01-02-1997/10:00"),
                Delivery::kDelivered);
    }
  }

  void SetKey(const char* key, const std::string& value) {
    ASSERT_TRUE(ProfileFile(path_).Write(kMailSection, key, value));
  }

  TempDir dir_;
  std::string path_;
  Mailbox box_;
};

// Day, month, hour and minute below ten get a leading zero; the year is written whole.
TEST(MailDateTest, DayAndMonthBelowTenGetTheirZero) {
  struct Case {
    Date date;
    int hour, minute;
    const char* text;
  } cases[] = {
      {{1997, 3, 7}, 9, 5, "07-03-1997/09:05"},
      {{1997, 3, 17}, 23, 59, "17-03-1997/23:59"},
      {{1997, 11, 7}, 0, 0, "07-11-1997/00:00"},
      {{2024, 12, 31}, 12, 30, "31-12-2024/12:30"},
  };
  for (const Case& c : cases) EXPECT_EQ(MailDateText(c.date, c.hour, c.minute), c.text);
}

TEST_F(MailboxTest, DeliveryWritesTheSlotKeysInOrderAndCountsIt) {
  ASSERT_EQ(box_.Deliver("Bob", "Lunch at one?", "07-03-1997/09:05"), Delivery::kDelivered);
  EXPECT_EQ(MailSection(),
            "[mail]\nmessage=2\nnum_message=1\nlast_message=1\n"
            "1_date=07-03-1997/09:05\n1_name=Bob\n1_text=Lunch at one?\n1_state=2\n");
  // The file is the fresh one with only the mail section grown.
  const std::string fresh = kFreshUserSettings;
  EXPECT_EQ(FileBytes(path_).substr(0, fresh.find("[mail]")),
            fresh.substr(0, fresh.find("[mail]")));

  // A second delivery takes the next slot; line breaks become blanks and
  // the texts are cut to their buffers.
  ASSERT_EQ(box_.Deliver("Christopher", "two\r\nlines" + std::string(300, 'x'), "x"),
            Delivery::kDelivered);
  std::optional<MailSlot> second = box_.ReadSlot(2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->state, kSlotNew);
  EXPECT_EQ(second->name, "Christop");
  EXPECT_EQ(second->text.size(), 199u);
  EXPECT_EQ(second->text.substr(0, 10), "two  lines");
  EXPECT_EQ(MailInt(*ProfileFile(path_).Read(), kMessageCountKey), 2);
}

TEST_F(MailboxTest, TheFirstFreeSlotIsTakenBeforeANewOne) {
  Deliver(3);
  // Slot 2 is freed below last_message 3, so the next delivery, "Text 0", fills it instead of
  // opening slot 4.
  ASSERT_EQ(box_.Delete(2), MailChange::kDone);
  Deliver(1);
  std::optional<MailboxState> state = box_.ReadState();
  ASSERT_TRUE(state);
  EXPECT_EQ(state->last_slot, 3);
  EXPECT_EQ(state->count, 3);
  EXPECT_EQ(state->SlotsIn(kSlotNew), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(box_.ReadSlot(2)->text, "Text 0");
}

TEST_F(MailboxTest, RefusalsAndTheLimitOfTheBox) {
  struct Case {
    const char* flag;   // nullptr: key removed
    const char* count;  // nullptr: key removed
    Delivery result;
  } cases[] = {
      {"0", "0", Delivery::kRefused},     {"1", "100", Delivery::kDelivered},
      {"2", "101", Delivery::kBoxFull},   {"1", nullptr, Delivery::kBoxFull},
      {"1", "-1", Delivery::kWrongCount}, {nullptr, "5", Delivery::kDelivered},
  };
  // Each case starts from a box holding only last_message, so an unset key reads as 32000. An
  // absent flag is not 0 and takes the message, and an absent count is above 100, so the box is
  // full. A count of exactly 100 is still taken.
  for (const Case& c : cases) {
    WriteFileBytes(path_, "[mail]\nlast_message=0\n");
    if (c.flag) SetKey(kMessageFlagKey, c.flag);
    if (c.count) SetKey(kMessageCountKey, c.count);
    const std::string before = FileBytes(path_);
    EXPECT_EQ(box_.Deliver("Bob", "hi", "d"), c.result) << c.flag << " " << c.count;
    if (c.result != Delivery::kDelivered) {
      EXPECT_EQ(FileBytes(path_), before);
    }
  }
  // From 100 one more is taken, and then the box is full.
  WriteFileBytes(path_, "[mail]\nmessage=1\nnum_message=100\nlast_message=0\n");
  // 100 is not above the limit, so the delivery makes it 101, which is.
  Deliver(1);
  EXPECT_EQ(box_.ReadState()->count, 101);
  EXPECT_EQ(box_.Deliver("Bob", "one more", "d"), Delivery::kBoxFull);
  // A box without a file gets nothing, and no file is made.
  Mailbox missing(dir_.File("nobody/user.mli"));
  EXPECT_EQ(missing.Deliver("Bob", "hi", "d"), Delivery::kBoxFull);
  EXPECT_FALSE(LocalFileSystem().Exists(missing.path()));
}

TEST_F(MailboxTest, DeletingTheHighestSlotLowersLastMessage) {
  Deliver(4);
  ASSERT_EQ(box_.Save(1), MailChange::kDone);
  ASSERT_EQ(box_.Save(3), MailChange::kDone);
  EXPECT_EQ(box_.Save(3), MailChange::kRefused);  // saved already
  // Slot 4 is the highest, so last_message falls to 3, the next slot in use below it. Deleting
  // slot 2 then leaves it at 3, and deleting 3 drops it to 1.
  ASSERT_EQ(box_.Delete(4), MailChange::kDone);
  ASSERT_EQ(box_.Delete(2), MailChange::kDone);
  EXPECT_EQ(box_.ReadState()->last_slot, 3);
  ASSERT_EQ(box_.Delete(3), MailChange::kDone);
  EXPECT_EQ(box_.ReadState()->last_slot, 1);
  EXPECT_EQ(box_.Delete(3), MailChange::kRefused);
  EXPECT_EQ(box_.Delete(0), MailChange::kRefused);
  ASSERT_EQ(box_.Delete(1), MailChange::kDone);
  // A delete never touches message, so it stays 2 from the deliveries.
  EXPECT_EQ(MailSection(), "[mail]\nmessage=2\nnum_message=0\nlast_message=0\n");

  // A count past the limit counts as 101; -1 is left alone.
  Deliver(1);
  SetKey(kMessageCountKey, "32000");
  // min(32000, 101) - 1 gives 100.
  ASSERT_EQ(box_.Delete(1), MailChange::kDone);
  EXPECT_EQ(box_.ReadState()->count, 100);
  Deliver(1);
  SetKey(kMessageCountKey, "-1");
  ASSERT_EQ(box_.Delete(1), MailChange::kDone);
  EXPECT_EQ(box_.ReadState()->count, -1);
}

TEST_F(MailboxTest, WaitingMarkAndReceivingOptions) {
  EXPECT_FALSE(box_.TakeWaitingMark());
  Deliver(1);
  EXPECT_TRUE(box_.TakeWaitingMark());
  EXPECT_EQ(box_.ReadState()->flag, kMailAccepted);
  EXPECT_FALSE(box_.TakeWaitingMark());

  ASSERT_TRUE(box_.SetReceiving(false));
  EXPECT_FALSE(box_.Receiving());
  EXPECT_EQ(box_.Deliver("Bob", "hi", "d"), Delivery::kRefused);
  // Receiving again with a new message waiting marks it for the next check.
  ASSERT_TRUE(box_.SetReceiving(true));
  // Slot 1 is still new while the box refuses, so turning receiving back on writes 2 rather than
  // 1.
  EXPECT_EQ(box_.ReadState()->flag, kMailWaiting);
  ASSERT_TRUE(box_.TakeWaitingMark());
  // Receiving while receiving writes nothing.
  const std::string before = FileBytes(path_);
  ASSERT_TRUE(box_.SetReceiving(true));
  // ApplyReceiving declines to change a flag of 1. SetReceiving still reports true because nothing
  // needed writing.
  EXPECT_EQ(FileBytes(path_), before);
}

TEST_F(MailboxTest, ADamagedBoxIsReportedAndNeverWrittenBelowSlotOne) {
  EXPECT_TRUE(CheckMailbox(*ProfileFile(path_).Read()).empty());
  Deliver(2);
  EXPECT_TRUE(CheckMailbox(*ProfileFile(path_).Read()).empty());
  SetKey(kMessageCountKey, "5");
  SetKey(kLastSlotKey, "1");
  SetKey("message", "7");
  ASSERT_TRUE(ProfileFile(path_).DeleteKey(kMailSection, "1_text"));
  // The problems come in this order: the flag, then slot by slot, then the count. Slot 2 still
  // counts as in use although it lies above last_message.
  EXPECT_EQ(CheckMailbox(*ProfileFile(path_).Read()),
            (std::vector<std::string>{"user.mli: message is 7, not 0, 1 or 2",
                                      "user.mli: slot 1 lacks its date, name or text",
                                      "user.mli: slot 2 is in use above last_message 1",
                                      "user.mli: num_message is 5, but 2 slots are in use"}));
  // A last_message below zero counts as none.
  WriteFileBytes(path_, "[mail]\nmessage=1\nnum_message=0\nlast_message=-4\n");
  // last_message -4 is treated as 0, so the delivery opens slot 1.
  Deliver(1);
  EXPECT_EQ(box_.ReadState()->last_slot, 1);
  EXPECT_EQ(box_.ReadSlot(1)->text, "Text 0");
}

TEST_F(MailboxTest, AFailedWriteLeavesTheBoxAsItWas) {
  Deliver(2);
  ASSERT_EQ(box_.Save(1), MailChange::kDone);
  const std::string waiting = FileBytes(path_);
  ASSERT_TRUE(box_.TakeWaitingMark());
  // MarkWaitingIfNew writes only from message 1 with a new slot, so it needs this state rather
  // than waiting.
  const std::string accepted = FileBytes(path_);  // message = 1 with slot 2 new
  FaultyFileSystem faulty;
  const Mailbox box(path_, faulty);
  // Each operation has something to write from its state. In waiting, message is 2, slot 1 is
  // saved and slot 2 is new.
  struct Op {
    const char* name;
    const std::string& before;
    std::function<bool()> run;  // true when it reported success
  } ops[] = {
      {"deliver", waiting, [&] { return box.Deliver("Cy", "hi", "d") == Delivery::kDelivered; }},
      {"save", waiting, [&] { return box.Save(2) == MailChange::kDone; }},
      {"delete", waiting, [&] { return box.Delete(1) == MailChange::kDone; }},
      {"discard", waiting, [&] { return box.DeleteNew({2}); }},
      {"reject", waiting, [&] { return box.SetReceiving(false); }},
      {"take mark", waiting, [&] { return box.TakeWaitingMark(); }},
      {"mark again", accepted, [&] { return box.MarkWaitingIfNew(); }},
  };
  // For each operation, the nth file change is made to fail for n = 1, 2, and so on, until a run
  // where the fault never fires. Every faulted run must report failure and leave the bytes
  // unchanged. The final run must succeed and change them.
  for (const Op& op : ops) {
    for (bool full : {false, true}) {
      for (int n = 1;; ++n) {
        WriteFileBytes(path_, op.before);
        faulty.FailAt(n, full);
        const bool ok = op.run();
        faulty.Disarm();
        if (!faulty.fired()) {
          EXPECT_TRUE(ok) << op.name;
          EXPECT_NE(FileBytes(path_), op.before) << op.name;
          break;
        }
        EXPECT_FALSE(ok) << op.name << " at change " << n;
        EXPECT_EQ(FileBytes(path_), op.before) << op.name << " at change " << n;
      }
    }
  }
}

TEST_F(MailboxTest, TwoProcessesDeliveringAtOnceLoseNothing) {
  constexpr int kEach = 50;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    // ASSERT_GE runs before the branch, so a failed fork stops the parent.
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      const Mailbox box(path_);
      const std::string sender = c == 0 ? "Ann" : "Bob";
      for (int i = 0; i < kEach; ++i) {
        // A child reports a failed delivery only through its exit status, which the parent checks
        // below. _exit leaves without running exit handlers in the child.
        if (box.Deliver(sender, sender + " " + std::to_string(i), "d") != Delivery::kDelivered) {
          ::_exit(1);
        }
      }
      ::_exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::optional<MailboxState> state = box_.ReadState();
  ASSERT_TRUE(state);
  // A count, used size and last_message all equal to 100 mean no slot was taken twice and no count
  // was lost. The distinct texts below confirm that every message survived.
  EXPECT_EQ(state->count, 2 * kEach);
  EXPECT_EQ(static_cast<int>(state->used.size()), 2 * kEach);
  EXPECT_EQ(state->last_slot, 2 * kEach);
  std::set<std::string> texts;
  for (const MailSlot& slot : box_.ReadSlotsIn(kSlotNew)) texts.insert(slot.text);
  EXPECT_EQ(texts.size(), static_cast<size_t>(2 * kEach));
  for (int i = 0; i < kEach; ++i) {
    EXPECT_EQ(texts.count("Ann " + std::to_string(i)), 1u);
    EXPECT_EQ(texts.count("Bob " + std::to_string(i)), 1u);
  }
}

}  // namespace
}  // namespace tarvok
