// The message dialogs and the new-message check in a frame, over an
// installation of three users; Ann is logged in.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

#include "common/string_ids.h"
#include "messages/messages_module.h"
#include "messages/view/mail_checker.h"
#include "messages/view/messages_registration.h"
#include "messages/view/messages_view_ids.h"
#include "messages/view/saved_messages_dialog.h"
#include "shell/module_list.h"
#include "shell/view/frame_commands.h"
#include "shell/view/frame_window.h"
#include "testing/messages_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/modal_driver.h"
#include "testing/view/workspace_view_test.h"

namespace tarvok {
namespace {

// Each test builds a temporary installation with three mail users and opens a workspace for the
// first of them with all modules. It then registers the message commands and runs the frame's
// start hooks, so checker_ is the MailChecker that the start hook created.
class MessagesViewTest : public ::testing::Test {
 protected:
  // A fixed clock makes the dates in notices and saved lines predictable.
  MessagesViewTest() : clock_({1997, 3, 7, 9, 5, 0}), today_(clock_) {
    AddMailUsers(root_.path(), {"Ann", "Bob", "Cy"});
    workspace_ = std::make_unique<Workspace>(MakeCurrentUser(root_.path(), "Ann"),
                                             LocalFileSystem(), host_, today_);
    AddModules(*workspace_);
    workspace_->Open();
    // Registration must come before the frame is built and RunStartHooks is called, or no checker
    // would be started.
    RegisterMessagesModule(registry_);
    frame_ = std::make_unique<FrameWindow>(
        FrameWindow::Services{host_, registry_, workspace_.get(), &workspace_->settings(), {}});
    frame_->resize(900, 650);
    frame_->RunStartHooks();
    // This is null if the start hook made no checker; tests that use it assert it first.
    checker_ = FindMailChecker(frame_.get());
  }
  ~MessagesViewTest() override {
    // The frame, which was handed the workspace, is destroyed before the workspace is closed.
    frame_.reset();
    workspace_->Close();
  }

  // `from` sends `text` to Ann, as another copy of the program would.
  void SendToAnn(const std::string& from, const std::string& text) {
    // A second service with its own host acts as the other copy of the program, so its messages
    // and beeps stay out of host_'s records.
    MessagesService sender(MakeCurrentUser(root_.path(), from), LocalFileSystem(), other_host_,
                           today_);
    ASSERT_TRUE(sender.Send({"Ann"}, text));
  }
  MessagesService& Service() { return workspace_->Find<MessagesModule>()->service(); }
  const Mailbox& Box() { return Service().own_box(); }
  bool Enabled(int command) { return frame_->action(command)->isEnabled(); }
  QString StatusText() { return FindControl<QLabel>(checker_->notice(), kCtlNoticeStatus)->text(); }

  TempDir root_;
  ScriptedHost host_;
  ScriptedHost other_host_;
  FixedClock clock_;
  Today today_;
  std::unique_ptr<Workspace> workspace_;
  ViewRegistry registry_;
  std::unique_ptr<FrameWindow> frame_;
  MailChecker* checker_ = nullptr;
};

TEST_F(MessagesViewTest, TheSendDialogListsWholeNamesAndDeliversToEach) {
  ModalDriver driver;
  driver.Expect("DLG_MAILSEND", [this](QWidget* dialog) {
    auto* users = FindControl<QComboBox>(dialog, kCtlSendUsers);
    auto* send = FindControl<QPushButton>(dialog, 1);
    // The logged-in user is not offered, so the combo holds only the prompt and the two other
    // users.
    ASSERT_EQ(users->count(), 3);  // the prompt, Bob and Cy
    EXPECT_FALSE(send->isEnabled());
    emit users->activated(1);
    emit users->activated(1);  // Bob again: 1151
    emit users->activated(2);
    // Recipients are joined by a comma with no blank.
    EXPECT_EQ(FindControl<QLineEdit>(dialog, kCtlSendRecipients)->text(), "Bob,Cy");
    EXPECT_TRUE(send->isEnabled());
    // Sending without a text keeps the dialog.
    send->click();
    // Sending an empty text only beeps, so the dialog is still shown.
    EXPECT_TRUE(dialog->isVisible());
    auto* text = FindControl<QPlainTextEdit>(dialog, kCtlSendText);
    text->setPlainText("Lunch at one?\nIn the canteen." + QString(300, 'x'));
    // The newline became a blank and the extra characters were cut, leaving exactly
    // kMaxMailTextBytes, that is 199 bytes.
    EXPECT_EQ(text->toPlainText().toUtf8().size(), 199);
    EXPECT_FALSE(text->toPlainText().contains('\n'));
    dialog->grab().save("/tmp/messages_send.png");
    send->click();
  });
  frame_->SendCommand(kCmdSendMessage);
  EXPECT_TRUE(driver.done());
  // The duplicate pick produced the only message, and the empty-text send the only beep.
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrAlreadyRecipient}));
  EXPECT_EQ(host_.beeps(), 1);
  for (const char* name : {"Bob", "Cy"}) {
    std::optional<MailSlot> got = Mailbox(MailboxPath(root_.path(), name)).ReadSlot(1);
    ASSERT_TRUE(got) << name;
    EXPECT_EQ(got->name, "Ann");
    // The 30 characters are the 13 of the first line, the blank that replaced the newline, the 15
    // of the second line, and then the first x.
    EXPECT_EQ(got->text.substr(0, 30), "Lunch at one? In the canteen.x");
  }
}

TEST_F(MessagesViewTest, TheCheckOpensTheNoticeWhichSavesAndDiscards) {
  ASSERT_NE(checker_, nullptr);
  EXPECT_EQ(checker_->timer()->interval(), kMailCheckMs);
  // The start hook has already started the timer at one minute.
  EXPECT_TRUE(checker_->timer()->isActive());
  checker_->Tick();
  // A tick with no new mail opens nothing.
  EXPECT_EQ(checker_->notice(), nullptr);

  SendToAnn("Bob", "Lunch at one?");
  SendToAnn("Cy", "The report is on your desk.");
  checker_->Tick();
  MailNoticeDialog* notice = checker_->notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  // While the notice is open, the check runs every second.
  EXPECT_EQ(checker_->timer()->interval(), kMailCheckNoticeMs);
  // Saved Messages and Message Options are disabled while the notice is open; sending stays
  // available.
  EXPECT_FALSE(Enabled(kCmdSavedMessages));
  EXPECT_FALSE(Enabled(kCmdMessageOptions));
  EXPECT_TRUE(Enabled(kCmdSendMessage));
  EXPECT_EQ(FindControl<QLabel>(notice, kCtlNoticeSender)->text(), "Bob");
  // The fixed clock's time, formatted as day-month-year/hour:minute.
  EXPECT_EQ(FindControl<QLabel>(notice, kCtlNoticeDate)->text(), "07-03-1997/09:05");
  EXPECT_EQ(FindControl<QPlainTextEdit>(notice, kCtlNoticeText)->toPlainText(), "Lunch at one?");
  EXPECT_EQ(notice->findChild<QLabel*>("position")->text(), "message 1 of 2");

  Click(notice, kCtlNoticePrevious);
  // Going back from the first message only reports that it is the first and stays there.
  EXPECT_EQ(StatusText(), "This is your first message.");
  Click(notice, kCtlNoticeNext);
  EXPECT_EQ(FindControl<QLabel>(notice, kCtlNoticeSender)->text(), "Cy");
  Click(notice, kCtlNoticeNext);
  EXPECT_EQ(StatusText(), "This is your last message.");
  // One beep is recorded for each end reached: before the first message and after the last.
  EXPECT_EQ(host_.beeps(), 2);

  // Saving Cy's goes back to the first new one, Bob's.
  Click(notice, 1);
  EXPECT_EQ(StatusText(), "Message has been saved.");
  // Saving the last message moves the view back to the first new one.
  EXPECT_EQ(FindControl<QLabel>(notice, kCtlNoticeSender)->text(), "Bob");

  // New mail while it is open: the attention sound, and back to the first.
  SendToAnn("Bob", "Or at two.");
  checker_->Tick();
  // The same notice is reused rather than a second one being opened.
  EXPECT_EQ(checker_->notice(), notice);
  EXPECT_TRUE(StatusText().startsWith("New message just in."));
  notice->grab().save("/tmp/messages_notice.png");
  // The sound ids that host_ has recorded so far, in order.
  EXPECT_EQ(host_.sounds(), (std::vector<int>{1, 9}));

  // Cancel discards the two not saved; the saved one stays.
  Click(notice, 2);
  // Lets the notice finish closing before it is checked for null.
  QApplication::processEvents();
  EXPECT_EQ(checker_->notice(), nullptr);
  EXPECT_TRUE(Enabled(kCmdSavedMessages));
  EXPECT_TRUE(Enabled(kCmdMessageOptions));
  EXPECT_EQ(checker_->timer()->interval(), kMailCheckMs);
  std::vector<MailSlot> saved = Service().SavedMessages();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].name, "Cy");
  // Only the saved slot is left in the mailbox.
  EXPECT_EQ(Box().ReadState()->count, 1);
}

TEST_F(MessagesViewTest, SavedMessagesListShowAndDelete) {
  frame_->SendCommand(kCmdSavedMessages);
  // No dialog is opened here, so no ModalDriver is needed.
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrNoSavedMessages}));
  SendToAnn("Bob", "Lunch at one?");
  SendToAnn("Cy", "The quarterly report is on your desk; please read it before the meeting.");
  SendToAnn("Bob", "Bring the slides.");
  // The messages are saved directly through the mailbox, bypassing the notice.
  for (int slot : {1, 2, 3}) ASSERT_EQ(Box().Save(slot), MailChange::kDone);

  ModalDriver driver;
  driver.Expect("DLG_MAILPREVIEW", [](QWidget* dialog) {
    auto* list = FindControl<QListWidget>(dialog, kCtlSavedList);
    ASSERT_EQ(list->count(), 3);
    // The item's text is the plain SavedMessageLine, ending in slot number 1, even though the
    // delegate draws columns.
    EXPECT_EQ(list->item(0)->text(), "Bob 07-03-1997/09:05 Lunch at one? 1");
    EXPECT_FALSE(FindControl<QPushButton>(dialog, 1)->isEnabled());
    // Nothing is selected after filling, so both buttons start disabled.
    EXPECT_FALSE(FindControl<QPushButton>(dialog, kCtlSavedDelete)->isEnabled());
    list->setCurrentRow(1);
    dialog->grab().save("/tmp/messages_saved.png");
    EXPECT_TRUE(FindControl<QPushButton>(dialog, 1)->isEnabled());
    Click(dialog, 1);
  });
  driver.Expect("DLG_MAILSHWITEM", [](QWidget* dialog) {
    EXPECT_EQ(FindControl<QLabel>(dialog, kCtlShowSender)->text(), "Cy");
    dialog->grab().save("/tmp/messages_show.png");
    EXPECT_TRUE(FindControl<QPlainTextEdit>(dialog, kCtlShowText)
                    ->toPlainText()
                    .endsWith("before the meeting."));
    Click(dialog, 1);
    // This runs once the show dialog's exec has returned and the preview is the active modal
    // widget again.
    QTimer::singleShot(0, [] {
      QWidget* preview = QApplication::activeModalWidget();
      ASSERT_NE(preview, nullptr);
      // Deleting the highest slot, then the rest: the dialog closes when
      // the list is empty.
      FindControl<QListWidget>(preview, kCtlSavedList)->setCurrentRow(2);
      Click(preview, kCtlSavedDelete);
      // The selection then falls back to the last row, so each of the next two deletes hits a
      // selected line.
      EXPECT_EQ(FindControl<QListWidget>(preview, kCtlSavedList)->count(), 2);
      Click(preview, kCtlSavedDelete);
      Click(preview, kCtlSavedDelete);
    });
  });
  frame_->SendCommand(kCmdSavedMessages);
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(host_.sounds(), (std::vector<int>{9, 2, 2, 2}));  // the refusal, the deletions
  std::optional<MailboxState> state = Box().ReadState();
  EXPECT_EQ(state->count, 0);
  // With every slot deleted, last_slot returns to 0.
  EXPECT_EQ(state->last_slot, 0);
}

TEST_F(MessagesViewTest, NewMailClosesSavedMessagesAndOptionsGoRoundTheCheck) {
  SendToAnn("Bob", "Lunch at one?");
  ASSERT_EQ(Box().Save(1), MailChange::kDone);
  ModalDriver driver;
  driver.Expect("DLG_MAILPREVIEW", [this](QWidget*) {
    // Mail arrives while the preview is open, and the tick comes from inside its modal loop.
    SendToAnn("Cy", "Meeting moved to three.");
    checker_->Tick();
  });
  frame_->SendCommand(kCmdSavedMessages);
  EXPECT_TRUE(driver.done());
  // The preview's exec has returned, and the notice shows the newest sender.
  ASSERT_NE(checker_->notice(), nullptr);
  EXPECT_EQ(FindControl<QLabel>(checker_->notice(), kCtlNoticeSender)->text(), "Cy");
  Click(checker_->notice(), 2);
  QApplication::processEvents();

  // Rejecting messages: senders are refused, and Ann cannot send.
  driver.Expect("DLG_MAILOPTIONS", [](QWidget* dialog) {
    EXPECT_TRUE(FindControl<QRadioButton>(dialog, kCtlOptionsReceive)->isChecked());
    FindControl<QRadioButton>(dialog, kCtlOptionsReject)->setChecked(true);
    dialog->grab().save("/tmp/messages_options.png");
    Click(dialog, 1);
  });
  frame_->SendCommand(kCmdMessageOptions);
  EXPECT_TRUE(driver.done());
  EXPECT_FALSE(Service().Receiving());
  // Only messages reported from here on are checked.
  host_.ClearMessages();
  frame_->SendCommand(kCmdSendMessage);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrMailOffSend}));

  // A message that waits when the program ends is shown by the next run.
  ASSERT_TRUE(Service().SetReceiving(true));
  SendToAnn("Bob", "Still there?");
  checker_->Tick();
  ASSERT_NE(checker_->notice(), nullptr);
  frame_->close();
  // Closing the frame stops the check.
  EXPECT_FALSE(checker_->timer()->isActive());
  // The message left unread is marked as waiting in the mailbox.
  EXPECT_EQ(Box().ReadState()->flag, kMailWaiting);
}

}  // namespace
}  // namespace tarvok
