// The Calendar's dialogs on their own, offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "calendar/calendar_options.h"
#include "calendar/view/alarm_dialog.h"
#include "calendar/view/calendar_options_dialog.h"
#include "calendar/view/conflict_dialog.h"
#include "calendar/view/recurring_dialog.h"
#include "calendar/view/series_scope_dialog.h"
#include "common/view/control_id.h"
#include "platform/file.h"
#include "users/user_settings.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/modal_driver.h"
#include "users/option_file.h"

namespace tarvok {
namespace {

// Looks a button up by control id. A missing one adds a non-fatal failure naming the id and
// returns null.
QAbstractButton* Button(QWidget* dialog, int id) {
  auto* button = FindControl<QAbstractButton>(dialog, id);
  EXPECT_NE(button, nullptr) << id;
  return button;
}

// --- Calendar options ------------------------------------------------------

class CalendarOptionsDialogTest : public ::testing::Test {
 protected:
  // options_ is built from the file path first. The body then makes sure the file holds the
  // kCalendarOptions defaults, which the tests read as hours 7 to 16 and ten suggestions.
  CalendarOptionsDialogTest() : options_(LocalFileSystem(), dir_.File("toremin.op")) {
    EXPECT_TRUE(EnsureOptionFile(LocalFileSystem(), dir_.File("toremin.op"), kCalendarOptions));
  }

  TempDir dir_;
  ScriptedHost host_;
  CalendarOptions options_;
};

TEST_F(CalendarOptionsDialogTest, HoursAreCoupledAndWrittenOnOk) {
  CalendarOptionsDialog dialog(options_, host_);
  QComboBox* from = dialog.from_list();
  QComboBox* to = dialog.to_list();
  // One entry per hour, so an entry's index is its hour.
  ASSERT_EQ(from->count(), 24);
  EXPECT_EQ(from->itemText(7), "07:00");
  EXPECT_EQ(to->itemText(16), "16:00");
  EXPECT_EQ(from->currentIndex(), 7);
  EXPECT_EQ(to->currentIndex(), 16);

  // A From not before To pushes To on; a To not after From pulls From back.
  from->setCurrentIndex(18);
  // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the dialog's
  // coupling. Traced: From 18 over To 16 gives To 19, To 5 under From 18 gives From 4, and From 23
  // leaves To at 23, the last entry.
  emit from->activated(18);
  EXPECT_EQ(to->currentIndex(), 19);
  to->setCurrentIndex(5);
  emit to->activated(5);
  EXPECT_EQ(from->currentIndex(), 4);
  from->setCurrentIndex(23);
  emit from->activated(23);
  EXPECT_EQ(to->currentIndex(), 23);

  // Cancel writes nothing; OK writes the header.
  dialog.reject();
  EXPECT_EQ(options_.ReadWorkingHours(), (WorkingHours{7, 16}));
  from->setCurrentIndex(8);
  to->setCurrentIndex(20);
  Button(&dialog, 1)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(options_.ReadWorkingHours(), (WorkingHours{8, 20}));
}

TEST_F(CalendarOptionsDialogTest, TextsAreAddedAndDeletedAtOnce) {
  CalendarOptionsDialog dialog(options_, host_);
  QListWidget* texts = dialog.suggestion_list();
  ASSERT_EQ(texts->count(), 10);
  EXPECT_EQ(texts->item(0)->text(), "Business meeting with ");

  ModalDriver driver;
  // The driver answers the modal dialog with this object name when it opens. The lambda runs while
  // AskNewText is inside exec.
  driver.Expect("DLG_NOVITEKST", [](QWidget* text_dialog) {
    auto* field = text_dialog->findChild<QLineEdit*>("text");
    EXPECT_FALSE(Button(text_dialog, 1)->isEnabled());
    // The field takes what an item holds with its zero: 199 bytes.
    QTest::keyClicks(field, QString(250, 'a'));
    EXPECT_EQ(field->text().size(), 199);
    field->setText(QString::fromUtf8("Yoga at the caf\u00e9"));
    Button(text_dialog, 1)->click();
  });
  Button(&dialog, kCtlNewText)->click();
  EXPECT_TRUE(driver.done());
  ASSERT_EQ(texts->count(), 11);
  // A new text is appended, and the options' list ends with it.
  EXPECT_EQ(options_.Suggestions().back(), "Yoga at the caf\u00e9");

  // Delete Text asks 1135; No keeps the text.
  texts->setCurrentRow(2);
  // AnswerNext scripts the reply to the host's next Ask. The first delete is refused, the second
  // confirmed, and each click asks 1135 again.
  host_.AnswerNext(false);
  Button(&dialog, kCtlDeleteText)->click();
  EXPECT_EQ(texts->count(), 11);
  host_.AnswerNext(true);
  Button(&dialog, kCtlDeleteText)->click();
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1135, 1135}));
  EXPECT_EQ(texts->count(), 10);
  // After row 2 is deleted, the text that was at row 3 moves up to row 2.
  EXPECT_EQ(options_.Suggestions()[2], "Business dinner ");

  // Nothing selected: a beep.
  texts->setCurrentRow(-1);
  Button(&dialog, kCtlDeleteText)->click();
  EXPECT_EQ(host_.beeps(), 1);
}

// --- Recurring appointment -------------------------------------------------

class RecurringDialogTest : public ::testing::Test {
 protected:
  ScriptedHost host_;
  NationalSettings national_;
};

TEST_F(RecurringDialogTest, ANewRuleStartsWeeklyAndOkChecksIt) {
  // The first argument marks a new rule; it is built from a cleared rule with 5 June 1996 as the
  // start.
  RecurringDialog dialog(true, RecurrenceRule::Cleared(), {1996, 6, 5}, host_, national_);
  EXPECT_TRUE(FindControl<QRadioButton>(&dialog, kCtlWeekly)->isChecked());
  EXPECT_TRUE(FindControl<QRadioButton>(&dialog, kCtlUntil)->isChecked());
  EXPECT_TRUE(FindControl<QAbstractButton>(&dialog, kCtlIncludeWeekends)->isChecked());
  EXPECT_EQ(FindControl<QLineEdit>(&dialog, kCtlEvery)->text(), "1");
  EXPECT_EQ(dialog.findChild<QLabel*>("every_unit")->text(), "Weeks");

  // Start and end on the same day: 1077, and the dialog stays.
  Button(&dialog, 1)->click();
  EXPECT_EQ(host_.message_ids(), std::vector<int>{1077});
  EXPECT_NE(dialog.result(), QDialog::Accepted);

  dialog.ToChosen({1996, 6, 30});
  // After To is set to 30 June, a From of 1 July would pass To, so it is refused and From keeps 5
  // June.
  dialog.FromChosen({1996, 7, 1});  // after To: refused with a beep
  EXPECT_EQ(host_.beeps(), 1);
  EXPECT_EQ(dialog.form().from(), (Date{1996, 6, 5}));
  Button(&dialog, 1)->click();  // no week day
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1077, 2423}));

  // Monday + 4 is Friday. It sets bit 4 of day_mask, which is 16.
  Button(&dialog, kCtlMonday + 4)->click();  // Friday
  Button(&dialog, 1)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.changed());
  EXPECT_EQ(dialog.rule().type, kRuleWeekly);
  EXPECT_EQ(dialog.rule().day_mask, 1u << 4);
  EXPECT_EQ(dialog.rule().end(), (Date{1996, 6, 30}));
}

TEST_F(RecurringDialogTest, TheDayListRunsInColumnsAndItsFillersStayBlank) {
  RecurringDialog dialog(true, RecurrenceRule::Cleared(), {1996, 6, 5}, host_, national_);
  Button(&dialog, kCtlMonthlyDates)->click();
  EXPECT_EQ(dialog.findChild<QLabel*>("every_unit")->text(), "Months");
  auto* days = FindControl<QListWidget>(&dialog, kCtlDayList);
  // 31 days plus 4 blank fillers make 35 items, laid out five to a column. Item 5 is therefore day
  // 2, beside day 1 in the first row.
  ASSERT_EQ(days->count(), 35);
  const char* expected[] = {"1", "8", "15", "22", "29", "2", "9"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(days->item(i)->text(), expected[i]) << i;
  // 1 and 2 sit side by side in the first row, 8 under 1.
  const QRect one = days->visualItemRect(days->item(0));
  EXPECT_EQ(days->visualItemRect(days->item(5)).top(), one.top());
  EXPECT_GT(days->visualItemRect(days->item(5)).left(), one.left());
  EXPECT_GT(days->visualItemRect(days->item(1)).top(), one.top());

  days->item(5)->setSelected(true);   // 2
  // Selecting a filler is undone at once, while day 2 counts as a chosen month day.
  days->item(34)->setSelected(true);  // a filler
  EXPECT_FALSE(days->item(34)->isSelected());
  EXPECT_TRUE(dialog.form().month_day(2));

  // "Every" typed as 0 becomes 1 when the field is left; 40 months become 12.
  auto* every = FindControl<QLineEdit>(&dialog, kCtlEvery);
  // An empty Every disables OK. On leaving the field, 0 is raised to 1 and 40 months are cut to
  // 12.
  every->setText("");
  emit every->textEdited("");
  EXPECT_FALSE(Button(&dialog, 1)->isEnabled());
  every->setText("0");
  emit every->textEdited("0");
  emit every->editingFinished();
  EXPECT_EQ(every->text(), "1");
  every->setText("40");
  emit every->textEdited("40");
  emit every->editingFinished();
  EXPECT_EQ(every->text(), "12");
  EXPECT_TRUE(Button(&dialog, 1)->isEnabled());
}

TEST_F(RecurringDialogTest, ForSetsTheEndFromTheStart) {
  RecurringDialog dialog(true, RecurrenceRule::Cleared(), {1996, 6, 5}, host_, national_);
  // In Until mode the From button is on and the count is off. Choosing For swaps both.
  EXPECT_TRUE(Button(&dialog, kCtlFrom)->isEnabled());
  EXPECT_FALSE(FindControl<QWidget>(&dialog, kCtlForCount)->isEnabled());
  Button(&dialog, kCtlFor)->click();
  EXPECT_FALSE(Button(&dialog, kCtlFrom)->isEnabled());
  EXPECT_TRUE(FindControl<QWidget>(&dialog, kCtlForCount)->isEnabled());
  auto* units = FindControl<QComboBox>(&dialog, kCtlForUnit);
  EXPECT_EQ(units->itemText(1), "Week(s)");
  units->setCurrentIndex(1);
  FindControl<QSpinBox>(&dialog, kCtlForCount)->setValue(3);
  // Three weeks from 5 June is 26 June. The To label shows it as a long date text.
  EXPECT_EQ(dialog.form().to(), (Date{1996, 6, 26}));
  EXPECT_EQ(dialog.findChild<QLabel*>("to_date")->text(), "26 June 1996 Wednesday");
}

TEST_F(RecurringDialogTest, AnExistingRuleIsShownAndAnUnchangedOkIsNoEdit) {
  RecurrenceRule rule;
  rule.type = kRuleMonthlyWeekdays;
  rule.weekends = kWeekendsSkipped;
  rule.interval = 2;
  rule.set_start({1996, 6, 1});
  rule.set_end({1997, 6, 1});
  rule.SetNthWeekday(1, 2, true);  // the second Tuesday
  rule.SetLastWeekday(5, true);    // the last Friday
  RecurrenceRule edited = rule;
  ModalDriver driver;
  driver.Expect("DLG_RECURRING", [](QWidget* dialog) {
    EXPECT_TRUE(FindControl<QRadioButton>(dialog, kCtlMonthlyDays)->isChecked());
    EXPECT_FALSE(FindControl<QAbstractButton>(dialog, kCtlIncludeWeekends)->isChecked());
    EXPECT_EQ(FindControl<QLineEdit>(dialog, kCtlEvery)->text(), "2");
    EXPECT_TRUE(FindControl<QListWidget>(dialog, 223)->item(1)->isSelected());
    EXPECT_FALSE(FindControl<QListWidget>(dialog, 221)->item(1)->isSelected());
    EXPECT_TRUE(FindControl<QListWidget>(dialog, kCtlLastWeekdays)->item(4)->isSelected());
    Button(dialog, 1)->click();
  });
  // OK on an unchanged existing rule makes EditRule return 0 and leaves `edited` equal to `rule`.
  EXPECT_EQ(EditRule(nullptr, host_, national_, false, &edited, {1996, 6, 11}), 0);
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(edited, rule);

  // A type change of an existing rule first brings the end back to the start.
  driver.Expect("DLG_RECURRING", [](QWidget* dialog) {
    Button(dialog, kCtlDaily)->click();
    EXPECT_EQ(qobject_cast<RecurringDialog*>(dialog)->form().to(), (Date{1996, 6, 1}));
    qobject_cast<RecurringDialog*>(dialog)->ToChosen({1996, 6, 9});
    Button(dialog, 1)->click();
  });
  EXPECT_EQ(EditRule(nullptr, host_, national_, false, &edited, {1996, 6, 11}), 1);
  EXPECT_EQ(edited.type, kRuleDaily);
  EXPECT_EQ(edited.end(), (Date{1996, 6, 9}));
}

// --- Clash, scope and alarm -----------------------------------------------

TEST(ConflictDialogTest, AnswersWithThePickedTimeSkipOrCancel) {
  // 12-hour, month-first settings; the date label must read "Monday, June 3, 1996".
  NationalSettings twelve{DateOrder::kMonthFirst, ClockStyle::k12Hour};
  const std::vector<TimeEntry> free = {{{11, 55, kBeforeNoon}, "11:55am"},
                                       {{1, 0, kAfterNoon}, "01:00pm"}};
  const TimeOfDay wanted{2, 0, kAfterNoon};
  {
    // With false as the first argument Skip is disabled. With true it is enabled and answers
    // kConflictSkip.
    ConflictDialog dialog(false, {1996, 6, 3}, wanted, free, twelve);
    EXPECT_FALSE(Button(&dialog, kCtlSkip)->isEnabled());
    EXPECT_EQ(dialog.findChild<QLabel*>("date")->text(), "Monday, June 3, 1996");
    // OK with nothing picked is Cancel.
    Button(&dialog, 1)->click();
    EXPECT_EQ(dialog.result(), kConflictCancel);
  }
  {
    ConflictDialog dialog(true, {1996, 6, 3}, wanted, free, twelve);
    EXPECT_TRUE(Button(&dialog, kCtlSkip)->isEnabled());
    Button(&dialog, kCtlSkip)->click();
    EXPECT_EQ(dialog.result(), kConflictSkip);
    EXPECT_EQ(dialog.Answer().result, kConflictSkip);
  }
  // Through the chooser: "01:00pm" is one in the afternoon.
  ModalDriver driver;
  // Index 1 in free_time is "01:00pm", which the chooser returns as TimeOfDay{1, 0, kAfterNoon}.
  // Button 2 cancels.
  driver.Expect("CONFLICTING", [](QWidget* dialog) {
    dialog->findChild<QComboBox*>("free_time")->setCurrentIndex(1);
    Button(dialog, 1)->click();
  });
  QtConflictChooser chooser(nullptr, twelve);
  ConflictAnswer answer = chooser.AskConflict(true, {1996, 6, 3}, wanted, free);
  EXPECT_EQ(answer.result, kConflictChosen);
  EXPECT_EQ(answer.chosen, (TimeOfDay{1, 0, kAfterNoon}));
  driver.Expect("CONFLICTING", [](QWidget* dialog) { Button(dialog, 2)->click(); });
  EXPECT_EQ(chooser.AskConflict(true, {1996, 6, 3}, wanted, free).result, kConflictCancel);
}

TEST(SeriesScopeDialogTest, OffersItsChoicesWithTheirDefaults) {
  struct Case {
    SeriesScopeDialog::Kind kind;
    const char* name;
    int first;
    int last;
  } cases[] = {{SeriesScopeDialog::Kind::kChange, "DLG_RECURR_CHANGE", 100, 103},
               {SeriesScopeDialog::Kind::kDelete, "dlg_DelRecurrAsk", 101, 103}};
  for (const Case& c : cases) {
    SeriesScopeDialog dialog(c.kind);
    EXPECT_EQ(dialog.objectName(), c.name);
    EXPECT_EQ(dialog.chosen(), c.first);
    for (int id = c.first; id <= c.last; ++id) EXPECT_NE(Button(&dialog, id), nullptr);
    EXPECT_EQ(FindControl<QAbstractButton>(&dialog, c.first - 1), nullptr);
  }
  ModalDriver driver;
  driver.Expect("DLG_RECURR_CHANGE", [](QWidget* dialog) {
    Button(dialog, 103)->click();
    Button(dialog, 1)->click();
  });
  driver.Expect("dlg_DelRecurrAsk", [](QWidget* dialog) { Button(dialog, 2)->click(); });
  // The change dialog answers the picked 103, and the delete dialog closed with button 2 answers
  // 0.
  EXPECT_EQ(AskChangeScope(nullptr), 103);
  EXPECT_EQ(AskDeleteScope(nullptr), 0);
}

TEST(AlarmDialogTest, ListsSoundsAndLeadsAndPlaysOnlyAlarms) {
  TempDir dir;
  ScriptedHost host;
  UserSettings settings(dir.File("user.mli"));
  ASSERT_TRUE(settings.CreateOrLoad());
  AlarmDialog dialog(host, &settings);
  QComboBox* sounds = dialog.sound_list();
  QComboBox* leads = dialog.lead_list();
  // Six sound entries with "No sound" first, and sixty lead entries from "00 min." to "59 min.".
  ASSERT_EQ(sounds->count(), 6);
  EXPECT_EQ(sounds->itemText(0), "No sound");
  EXPECT_EQ(sounds->itemText(5), "Alarm5");
  ASSERT_EQ(leads->count(), 60);
  EXPECT_EQ(leads->itemText(0), "00 min.");
  EXPECT_EQ(leads->itemText(9), "09 min.");
  EXPECT_EQ(leads->itemText(59), "59 min.");
  EXPECT_EQ(dialog.sound(), 0);
  EXPECT_EQ(dialog.lead(), 0);

  // "No sound" adds no played sound. Entry 3 plays sound 5, the same value sound() reports, and
  // nothing more plays once the user's Sound setting is off.
  Button(&dialog, kCtlPlay)->click();  // "No sound" plays nothing
  sounds->setCurrentIndex(3);          // Alarm3
  leads->setCurrentIndex(45);
  Button(&dialog, kCtlPlay)->click();
  EXPECT_EQ(host.sounds(), std::vector<int>{5});
  ASSERT_TRUE(settings.SetSound(false));
  Button(&dialog, kCtlPlay)->click();
  EXPECT_EQ(host.sounds(), std::vector<int>{5});
  EXPECT_EQ(dialog.sound(), 5);
  EXPECT_EQ(dialog.lead(), 45);
}

}  // namespace
}  // namespace tarvok
