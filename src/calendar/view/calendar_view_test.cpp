// The Calendar's day page on a temporary workspace, offscreen. Dialogs that
// come up modally are driven by a ModalDriver.
#include "calendar/view/calendar_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "calendar/appointment_store.h"
#include "calendar/calendar_module.h"
#include "calendar/calendar_service.h"
#include "calendar/day_appointment_list.h"
#include "calendar/view/analogue_clock.h"
#include "calendar/view/calendar_registration.h"
#include "calendar/view/calendar_view_ids.h"
#include "calendar/view/conflict_dialog.h"
#include "calendar/view/day_page.h"
#include "calendar/view/recurring_dialog.h"
#include "common/view/control_id.h"
#include "common/view/time_field.h"
#include "common/view/toggle_button.h"
#include "platform/clock.h"
#include "shell/module_list.h"
#include "shell/view/frame_window.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/modal_driver.h"
#include "testing/view/workspace_view_test.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// Every test runs with the workspace clock set to 10:00 on this Monday, so the view opens on this
// date and the weekly series below starts on it.
constexpr Date kMonday{1996, 6, 3};  // today in these tests, 10:00

class CalendarViewTest : public WorkspaceViewTest {
 protected:
  // The base class builds the workspace and frame for that moment; the store pointer is taken from
  // the Calendar module so the tests can read what OK and Delete actually wrote.
  CalendarViewTest() : WorkspaceViewTest(LocalDateTime{1996, 6, 3, 10, 0, 0}) {
    store_ = &workspace_->Find<CalendarModule>()->store();
  }
  // The view goes first, while the workspace, frame, host and national settings named in its
  // context are still alive.
  ~CalendarViewTest() override { view_.reset(); }

  CalendarView& View() {
    // The view is made on first use, so a test can change `national_` beforehand, as the
    // twelve-hour test does, and have the view built with it.
    if (!view_) {
      view_ = std::make_unique<CalendarView>(
          ViewContext{frame_, host_, workspace_.get(), national_, nullptr});
      // A fixed size keeps the page layout, and so the page size and row centres the tests use,
      // the same from run to run.
      view_->resize(1000, 640);
      view_->show();
    }
    return *view_;
  }

  template <class T = QAbstractButton>
  T* Control(int id) {
    // Controls are found by their numeric id, which is also the command they send; a missing one
    // is reported with that id.
    T* control = FindControl<T>(&View(), id);
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  bool Enabled(int id) { return Control<QWidget>(id)->isEnabled(); }
  bool ToggleOn(int id) { return Control<ToggleButton>(id)->on(); }

  void Type(const QString& text) { QTest::keyClicks(View().editor(), text); }

  // Chooses a start time in the list, as a click would.
  void ChooseStart(const QString& text) {
    // Exact matching on the shown text means the twelve-hour test must name times as "01:00pm",
    // and a time outside the list fails here rather than later.
    QList<QListWidgetItem*> found = View().start_times()->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // Setting the current item goes through the same list signal as a click, so the draft, the
    // Starts field and the clock all follow.
    View().start_times()->setCurrentItem(found.front());
  }

  void ClickRow(int row) {
    // RowCentre gives (-1, -1) for a row that is not on the shown page, which the next line
    // rejects before clicking.
    const QPoint centre = View().page()->RowCentre(row);
    ASSERT_NE(centre, QPoint(-1, -1));
    QTest::mouseClick(View().page(), Qt::LeftButton, {}, centre);
  }

  // A new appointment typed in and stored with OK.
  void Enter(const QString& start, const QString& text) {
    ChooseStart(start);
    Type(text);
    Click(&View(), kCmdStore);
  }

  // The day's appointments as "HH:MM text".
  std::vector<std::string> Day(const Date& date) {
    std::vector<std::string> lines;
    for (const StoredAppointment& a : store_->ReadDay(date)) {
      char time[16];
      // Stored starts keep a half-of-day marker, so they are turned into 24-hour form here; 1:00
      // pm is printed as "13:00".
      std::snprintf(time, sizeof time, "%02d:%02d ", To24Hour(a.record.start),
                    a.record.start.minute);
      lines.push_back(time + a.text);
    }
    return lines;
  }

  // A weekly series on Mondays and Wednesdays at 15:00 from the shown Monday
  // to 19 June, made in the recurring dialog.
  void EnterWeeklySeries() {
    ModalDriver driver;
    // The driver answers the recurring dialog when it comes up modally during the toggle click
    // below; the dialog opens with Weekly already chosen.
    driver.Expect("DLG_RECURRING", [](QWidget* dialog) {
      EXPECT_TRUE(FindControl<QRadioButton>(dialog, kCtlWeekly)->isChecked());
      Click(dialog, kCtlMonday);
      // Two ids on from Monday is Wednesday, so the series runs on Mondays and Wednesdays.
      Click(dialog, kCtlMonday + 2);
      qobject_cast<RecurringDialog*>(dialog)->ToChosen({1996, 6, 19});
      // Button 1 accepts the dialog, the same id every dialog in these tests uses for OK.
      Click(dialog, 1);
    });
    ChooseStart("15:00");
    Type("Team");
    Click(&View(), kCmdRecurringToggle);
    EXPECT_TRUE(driver.done());
    // An accepted rule leaves the recurring toggle on; OK then stores the whole series.
    EXPECT_TRUE(ToggleOn(kCmdRecurringToggle));
    Click(&View(), kCmdStore);
  }

  AppointmentStore* store_ = nullptr;
  NationalSettings national_;
  std::unique_ptr<CalendarView> view_;
};

TEST_F(CalendarViewTest, OpensOnTheCalendarDateWithTheWorkingHoursAsStartTimes) {
  CalendarView& view = View();
  EXPECT_EQ(view.objectName(), "ToRenimdClass");
  EXPECT_EQ(view.kind(), 150);
  EXPECT_EQ(view.list().date(), kMonday);
  // 7:00 to 16:00 in five-minute steps, the first one chosen.
  QListWidget* times = view.start_times();
  // 7:00 to 16:00 is 9 hours of 12 five-minute slots, plus 16:00 itself: 109 entries.
  ASSERT_EQ(times->count(), 9 * 12 + 1);
  EXPECT_EQ(times->item(0)->text(), "07:00");
  EXPECT_EQ(times->item(times->count() - 1)->text(), "16:00");
  EXPECT_EQ(times->currentRow(), 0);
  EXPECT_EQ(view.draft().start, From24Hour(7, 0));
  EXPECT_FALSE(Enabled(kCmdStore));
  EXPECT_FALSE(Enabled(kCmdDeleteAppointment));
  EXPECT_TRUE(Enabled(kCmdGraph));
  EXPECT_TRUE(Enabled(kCmdWeekPage));
  EXPECT_TRUE(ToggleOn(kCmdDayPage));
  // Opening the view posts exactly one message, 400, to the frame.
  EXPECT_EQ(frame_.posted, std::vector<int>{400});
}

TEST_F(CalendarViewTest, StartsAndEndsTakeTypedTimesAndTheClockFollows) {
  CalendarView& view = View();
  // From the first moment the clock shows the start the fields show.
  EXPECT_EQ(view.start_time()->time(), QTime(7, 0));
  EXPECT_EQ(view.clock()->hour(), 7);

  ChooseStart("09:00");
  EXPECT_EQ(view.start_time()->time(), QTime(9, 0));
  // Choosing a start also moves the end to the same time when nothing later was set.
  EXPECT_EQ(view.end_time()->time(), QTime(9, 0));
  // A time typed into Ends counts once it is complete, not digit by digit.
  view.end_time()->selectAll();
  QTest::keyClicks(view.end_time(), "10:00");
  // Typing "10:00" alone leaves the draft's end at 9:00; only Return commits the typed time.
  EXPECT_EQ(view.draft().end, From24Hour(9, 0));
  QTest::keyClick(view.end_time(), Qt::Key_Return);
  EXPECT_EQ(view.draft().end, From24Hour(10, 0));
  // The arrows move it in five-minute steps, as the start list does, never
  // before the start.
  QTest::keyClick(view.end_time(), Qt::Key_Up);
  EXPECT_EQ(view.draft().end, From24Hour(10, 5));
  for (int i = 0; i < 20; ++i) QTest::keyClick(view.end_time(), Qt::Key_Down);
  // Twenty steps down from 10:05 would reach 8:25, but the end stops at the start, 9:00.
  EXPECT_EQ(view.draft().end, From24Hour(9, 0));
  // What is no time gives way to the time shown before.
  view.end_time()->selectAll();
  QTest::keyClicks(view.end_time(), "25:00");
  QTest::keyClick(view.end_time(), Qt::Key_Return);
  // 25:00 is no time of day, so the field shows again the 09:00 it held before.
  EXPECT_EQ(view.end_time()->text(), "09:00");

  // Starts takes any five-minute slot of the day, also outside the working
  // hours the list holds; the list then has nothing chosen.
  view.start_time()->selectAll();
  QTest::keyClicks(view.start_time(), "6:32");
  QTest::keyClick(view.start_time(), Qt::Key_Return);
  // The typed 6:32 lands on the five-minute slot 6:30, which the draft, the field and the clock
  // all take.
  EXPECT_EQ(view.draft().start, From24Hour(6, 30));
  EXPECT_EQ(view.start_time()->time(), QTime(6, 30));
  // 06:30 lies before the list's first entry, 07:00, so no row is current.
  EXPECT_EQ(view.start_times()->currentRow(), -1);
  EXPECT_EQ(view.clock()->hour(), 6);
  EXPECT_EQ(view.clock()->minute(), 30);
  Type("Early run");
  Click(&view, kCmdStore);
  EXPECT_EQ(Day(kMonday), std::vector<std::string>{"06:30 Early run"});
  // Reset brings back the list's first entry, and the clock with it.
  EXPECT_EQ(view.start_time()->time(), QTime(7, 0));
  EXPECT_EQ(view.clock()->hour(), 7);
  EXPECT_EQ(view.start_times()->currentRow(), 0);
}

TEST_F(CalendarViewTest, TypingEnablesOkAndOkStoresTheRowWithItsMarkers) {
  CalendarView& view = View();
  Type("Dentist");
  EXPECT_TRUE(Enabled(kCmdStore));

  ModalDriver driver;
  driver.Expect("dlg_Alarm", [](QWidget* dialog) {
    dialog->findChild<QComboBox*>("sound")->setCurrentIndex(2);  // Alarm2
    dialog->findChild<QComboBox*>("lead")->setCurrentIndex(10);
    Click(dialog, 1);
  });
  ChooseStart("14:30");
  // The analogue clock has twelve hours, so 14:30 shows as hour 2, minute 30.
  EXPECT_EQ(view.clock()->hour(), 2);
  EXPECT_EQ(view.clock()->minute(), 30);
  Click(&view, kCmdAlarmToggle);
  EXPECT_TRUE(driver.done());
  EXPECT_TRUE(ToggleOn(kCmdAlarmToggle));
  Click(&view, kCmdStore);

  EXPECT_EQ(Day(kMonday), std::vector<std::string>{"14:30 Dentist"});
  ASSERT_EQ(view.list().count(), 1);
  const DayRow& row = view.list().row(0);
  // The row keeps the alarm's sound and lead as the view stored them from the dialog's two
  // choices.
  EXPECT_EQ(row.alarm_sound, 4);
  EXPECT_EQ(row.alarm_lead, 10);
  EXPECT_FALSE(row.recurring());
  EXPECT_NE(view.page()->RowCentre(0), QPoint(-1, -1));
  // The editor is new again and the other views were told.
  EXPECT_TRUE(view.editing_new());
  EXPECT_TRUE(view.editor()->toPlainText().isEmpty());
  EXPECT_FALSE(Enabled(kCmdStore));
  EXPECT_FALSE(ToggleOn(kCmdAlarmToggle));
  // After the store the other views are told through one broadcast of 400, and the host plays the
  // stored sound.
  EXPECT_EQ(frame_.broadcast, std::vector<int>{400});
  EXPECT_EQ(host_.sounds(), std::vector<int>{kSoundStored});
  EXPECT_TRUE(host_.messages().empty());

  // OK with nothing typed only beeps.
  view.HandleCommand(kCmdStore, 0);
  // With an empty editor OK stores nothing; the command only beeps once.
  EXPECT_EQ(host_.beeps(), 1);
}

TEST_F(CalendarViewTest, TheCallToggleFollowsTheTextAndPutsThePrefix) {
  CalendarView& view = View();
  Type("[ Call ] - Ann");
  EXPECT_TRUE(ToggleOn(kCmdCallToggle));
  // Without the space before the dash the text no longer starts with the exact prefix "[ Call ] -
  // ", so the toggle goes off.
  view.editor()->setPlainText("[ Call ]- Ann");
  EXPECT_FALSE(ToggleOn(kCmdCallToggle));

  view.editor()->setPlainText("Bob");
  Click(&view, kCmdCallToggle);
  EXPECT_EQ(view.editor()->toPlainText(), "[ Call ] - Bob");
  EXPECT_TRUE(ToggleOn(kCmdCallToggle));
  // The cursor sits after the prefix: "[ Call ] - " is 11 characters.
  EXPECT_EQ(view.editor()->textCursor().position(), 11);
  Click(&view, kCmdCallToggle);
  EXPECT_EQ(view.editor()->toPlainText(), "Bob");
  EXPECT_FALSE(ToggleOn(kCmdCallToggle));

  // The editor holds 1024 bytes of text, never half a character.
  view.editor()->setPlainText(QString(1023, 'a') + QString::fromUtf8("\u00e9"));
  // 1023 ASCII bytes plus the two UTF-8 bytes of the accented letter would be 1025, over the
  // limit, so the whole letter is dropped, leaving 1023 bytes and one beep.
  EXPECT_EQ(view.editor()->toPlainText().toUtf8().size(), 1023);
  EXPECT_EQ(host_.beeps(), 1);
}

TEST_F(CalendarViewTest, AClashOffersTheDaysFreeTimes) {
  CalendarView& view = View();
  Enter("14:00", "Meeting");
  std::vector<QString> offered;
  ModalDriver driver;
  driver.Expect("CONFLICTING", [&offered](QWidget* dialog) {
    QComboBox* list = dialog->findChild<QComboBox*>("free_time");
    for (int i = 0; i < list->count(); ++i) offered.push_back(list->itemText(i));
    // The Skip button stays disabled in this clash dialog.
    EXPECT_FALSE(FindControl<QAbstractButton>(dialog, kCtlSkip)->isEnabled());
    // OK waits for a time: "(choose)" is no answer.
    QAbstractButton* ok = FindControl<QAbstractButton>(dialog, 1);
    // The list opens on an entry that is no time, so OK stays disabled until a real slot is
    // picked.
    EXPECT_FALSE(ok->isEnabled());
    list->setCurrentIndex(list->findText("14:30"));
    EXPECT_TRUE(ok->isEnabled());
    Click(dialog, 1);
  });
  Enter("14:00", "Lunch");
  EXPECT_TRUE(driver.done());

  // 7:00 .. 15:55 in five-minute steps, less the taken 14:00.
  ASSERT_EQ(offered.size(), 9u * 12 - 1);
  EXPECT_EQ(offered.front(), "07:00");
  EXPECT_EQ(offered.back(), "15:55");
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "14:00"), 0);
  EXPECT_EQ(Day(kMonday), (std::vector<std::string>{"14:00 Meeting", "14:30 Lunch"}));
  EXPECT_EQ(view.list().count(), 2);

  // Cancel stores nothing and keeps the typed text.
  driver.Expect("CONFLICTING", [](QWidget* dialog) { Click(dialog, 2); });
  Enter("14:00", "Coffee");
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(Day(kMonday).size(), 2u);
  EXPECT_EQ(view.editor()->toPlainText(), "Coffee");
}

TEST_F(CalendarViewTest, AWeeklySeriesFromTheRecurringDialogAppearsOnItsDays) {
  CalendarView& view = View();
  EnterWeeklySeries();
  // Mondays and Wednesdays from 3 to 19 June give these six days; 19 June is both the end date and
  // a Wednesday.
  for (const Date& day : {Date{1996, 6, 3}, Date{1996, 6, 5}, Date{1996, 6, 10}, Date{1996, 6, 12},
                          Date{1996, 6, 17}, Date{1996, 6, 19}}) {
    EXPECT_EQ(Day(day), std::vector<std::string>{"15:00 Team"}) << day.day;
  }
  // A Tuesday inside the series and the Monday after its end date, 24 June, stay empty.
  for (const Date& day : {Date{1996, 6, 4}, Date{1996, 6, 11}, Date{1996, 6, 24}})
    EXPECT_TRUE(Day(day).empty()) << day.day;
  ASSERT_EQ(view.list().count(), 1);
  EXPECT_TRUE(view.list().row(0).recurring());
  EXPECT_TRUE(host_.messages().empty());
}

TEST_F(CalendarViewTest, DeletingFutureOccurrencesKeepsTheShownDay) {
  CalendarView& view = View();
  EnterWeeklySeries();
  // Moving the module's date and sending Refresh makes the view reload on 10 June, a Monday inside
  // the series.
  workspace_->Find<CalendarModule>()->date() = {1996, 6, 10};
  view.HandleCommand(kCmdViewRefresh, 0);
  ASSERT_EQ(view.list().date(), (Date{1996, 6, 10}));

  ClickRow(0);
  EXPECT_FALSE(view.editing_new());
  EXPECT_TRUE(Enabled(kCmdDeleteAppointment));
  // Selecting an occurrence of a series turns the recurring toggle on, so Delete asks about the
  // scope of the series.
  EXPECT_TRUE(ToggleOn(kCmdRecurringToggle));
  ModalDriver driver;
  driver.Expect("dlg_DelRecurrAsk", [](QWidget* dialog) {
    // The scope dialog opens on choice 101; choosing 102 removes the occurrences after the shown
    // day, as the checks below show.
    EXPECT_TRUE(FindControl<QRadioButton>(dialog, 101)->isChecked());
    Click(dialog, 102);
    Click(dialog, 1);
  });
  Click(&view, kCmdDeleteAppointment);
  EXPECT_TRUE(driver.done());

  for (const Date& day : {Date{1996, 6, 3}, Date{1996, 6, 5}, Date{1996, 6, 10}})
    EXPECT_EQ(Day(day), std::vector<std::string>{"15:00 Team"}) << day.day;
  for (const Date& day : {Date{1996, 6, 12}, Date{1996, 6, 17}, Date{1996, 6, 19}})
    EXPECT_TRUE(Day(day).empty()) << day.day;
  // The kept occurrences end on the shown day.
  EXPECT_EQ(store_->ReadDay({1996, 6, 3}).front().record.rule.end(), (Date{1996, 6, 10}));
  EXPECT_EQ(view.list().date(), (Date{1996, 6, 10}));
  EXPECT_EQ(view.list().count(), 1);
  EXPECT_TRUE(view.editing_new());
}

TEST_F(CalendarViewTest, ASelectedRowCarriesItsWholeTextIntoTheEditor) {
  CalendarView& view = View();
  const QString long_text = QString("Quarterly review ").repeated(8);  // 136 characters
  Enter("09:00", long_text);
  ASSERT_EQ(view.list().count(), 1);
  // The day list keeps only the first 99 characters of the 136-character text for drawing.
  EXPECT_EQ(view.list().row(0).text.size(), 99u);

  ClickRow(0);
  // Selecting the row loads the full 136-character text from the store, not the cut text from the
  // day list.
  EXPECT_EQ(view.editor()->toPlainText(), long_text);
  // Right after a selection nothing has changed, so OK is off while Delete is on.
  EXPECT_FALSE(Enabled(kCmdStore));
  EXPECT_TRUE(Enabled(kCmdDeleteAppointment));
  EXPECT_EQ(view.clock()->hour(), 9);

  // A changed time is stored with the whole text.
  ChooseStart("11:00");
  Click(&view, kCmdStore);
  EXPECT_EQ(Day(kMonday), std::vector<std::string>{"11:00 " + long_text.toStdString()});

  // Delete a single appointment after question 1141.
  ClickRow(0);
  // The host answers yes to the next question, here 1141, so the single appointment is deleted.
  host_.AnswerNext(true);
  Click(&view, kCmdDeleteAppointment);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{1141});
  EXPECT_TRUE(Day(kMonday).empty());
  // Delete with its own number as parameter does not ask.
  Enter("12:00", "Gone");
  ClickRow(0);
  // A parameter equal to the command's own number deletes without asking, so the message ids still
  // hold only 1141.
  view.HandleCommand(kCmdDeleteAppointment, kCmdDeleteAppointment);
  EXPECT_EQ(host_.message_ids().size(), 1u);
  EXPECT_TRUE(Day(kMonday).empty());
}

TEST_F(CalendarViewTest, CornersAndPageCommandsTurnTheDay) {
  CalendarView& view = View();
  const DayPageLayout layout = view.page()->Layout();
  // A click in the next-page corner turns to the next day and moves the Calendar module's date
  // with it.
  QTest::mouseClick(view.page(), Qt::LeftButton, {}, NextCornerRect(layout.page).center());
  EXPECT_EQ(view.list().date(), (Date{1996, 6, 4}));
  EXPECT_EQ(workspace_->Find<CalendarModule>()->date(), (Date{1996, 6, 4}));
  view.HandleCommand(kCmdPageOn, 0);
  EXPECT_EQ(view.list().date(), (Date{1996, 6, 5}));
  view.HandleCommand(kCmdPageBack, 0);
  QTest::mouseClick(view.page(), Qt::LeftButton, {}, PreviousCornerRect(layout.page).center());
  EXPECT_EQ(view.list().date(), kMonday);

  // A day longer than a page is paged first; back from the next day shows
  // its last page.
  for (int hour = 7; hour < 16; ++hour) {
    for (int minute = 0; minute < 60; minute += 20)
      Enter(QString::asprintf("%02d:%02d", hour, minute), "x");
  }
  // Three entries an hour, at :00, :20 and :40, for nine hours give 27 rows, more than one page
  // holds.
  ASSERT_EQ(view.list().count(), 27);
  const int page_size = view.list().page_size();
  ASSERT_LT(page_size, 27);
  while (!view.list().on_first_page()) view.HandleCommand(kCmdPageBack, 0);
  EXPECT_EQ(view.list().date(), kMonday);
  // On a day longer than a page, PageOn first moves to the next page of the same day; the second
  // page starts at index page_size.
  view.HandleCommand(kCmdPageOn, 0);
  EXPECT_EQ(view.list().date(), kMonday);
  EXPECT_EQ(view.list().first_visible(), page_size);
  while (!view.list().on_last_page()) view.HandleCommand(kCmdPageOn, 0);
  view.HandleCommand(kCmdPageOn, 0);
  EXPECT_EQ(view.list().date(), (Date{1996, 6, 4}));
  // Going back from the next day lands on the previous day's last page, not its first.
  view.HandleCommand(kCmdPageBack, 0);
  EXPECT_EQ(view.list().date(), kMonday);
  EXPECT_TRUE(view.list().on_last_page());

  // The keyboard moves the selection row by row, across pages.
  view.HandleCommand(kCmdRowDown, 0);
  const int first = view.list().selected();
  EXPECT_EQ(first, view.list().first_visible());
  EXPECT_EQ(view.editor()->toPlainText(), "x");
  view.HandleCommand(kCmdRowUp, 0);
  EXPECT_EQ(view.list().selected(), first - 1);
  // Moving up from the top row of a page scrolls so the newly selected row is visible.
  EXPECT_LE(view.list().first_visible(), first - 1);
  EXPECT_GE(view.list().last_visible(), first - 1);
}

TEST_F(CalendarViewTest, TwelveHourStartTimesKeepTheirHalfOfTheDay) {
  national_.clock_style = ClockStyle::k12Hour;
  CalendarView& view = View();
  EXPECT_EQ(view.start_times()->item(0)->text(), "07:00am");
  ChooseStart("01:00pm");
  // "01:00pm" becomes hour 1 in the afternoon half, and the store returns it as 13:00.
  EXPECT_EQ(view.draft().start, (TimeOfDay{1, 0, kAfterNoon}));
  Type("Afternoon");
  Click(&view, kCmdStore);
  EXPECT_EQ(Day(kMonday), std::vector<std::string>{"13:00 Afternoon"});
}

TEST_F(CalendarViewTest, SuggestionsHaveAButtonAndAKeyAndOkAnAcceleratorOfItsOwn) {
  CalendarView& view = View();
  QAbstractButton* suggestions = view.findChild<QAbstractButton*>("suggestions");
  ASSERT_NE(suggestions, nullptr);
  EXPECT_TRUE(suggestions->text().contains('&'));
  const ShortcutTable keys = view.ExtraShortcuts();
  EXPECT_NE(std::find_if(keys.begin(), keys.end(),
                         [](const auto& key) {
                           return key.key == QKeyCombination(Qt::Key_F4) &&
                                  key.command == kCmdSuggestions;
                         }),
            keys.end());
  // Alt+O belongs to the Options menu.
  EXPECT_EQ(Control(kCmdStore)->text(), "O&k");
  ModalDriver driver;
  // Button 2 dismisses the suggestions dialog; the button click alone must have opened it.
  driver.Expect("DLG_PREDLOG_PODSETNIK", [](QWidget* dialog) { Click(dialog, 2); });
  suggestions->click();
  EXPECT_TRUE(driver.done());
}

TEST_F(CalendarViewTest, SuggestionsGoIntoTheEditor) {
  CalendarView& view = View();
  Type("Re: ");
  ModalDriver driver;
  driver.Expect("DLG_PREDLOG_PODSETNIK", [](QWidget* dialog) {
    auto* list = dialog->findChild<QListWidget*>("suggestions");
    // The dialog offers ten suggestions; row 2 is "Phone ", appended after the typed "Re: ".
    EXPECT_EQ(list->count(), 10);
    list->setCurrentRow(2);  // "Phone "
    Click(dialog, 1);
  });
  view.HandleCommand(kCmdSuggestions, 0);
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(view.editor()->toPlainText(), "Re: Phone ");
  // Text taken from the suggestions counts as a change and enables OK.
  EXPECT_TRUE(Enabled(kCmdStore));
}

TEST_F(CalendarViewTest, ClosingOnlyShowsMessage1034) {
  CalendarView& view = View();
  // close() returns false and the view stays visible; the only effect is message 1034.
  EXPECT_FALSE(view.close());
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(host_.message_ids(), std::vector<int>{1034});
}

TEST_F(CalendarViewTest, ForwardsAndBeepsAsTheDayPageTableSays) {
  CalendarView& view = View();
  view.HandleCommand(kCmdForward12, 0);
  view.HandleCommand(kCmdForward13, 0);
  view.HandleCommand(kCmdForward14, 0);
  // Commands 12, 13 and 14 go to the frame as 5, 4 and 3, in that order.
  EXPECT_EQ(frame_.sent, (std::vector<int>{5, 4, 3}));
  view.HandleCommand(kCmdViewSearch, 0);
  view.HandleCommand(kCmdDeleteAppointment, 0);  // nothing selected
  // Search and Delete with no selected row each beep, giving two beeps.
  EXPECT_EQ(host_.beeps(), 2);
  // Graph opens the free-time overview of the shown day.
  ModalDriver driver;
  driver.Expect("DLG_PREGLED", [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  view.HandleCommand(kCmdGraph, 0);
  EXPECT_TRUE(driver.done());
  // Command 9 enables OK even while the editor is empty.
  view.HandleCommand(kCmdEnableOk, 0);
  EXPECT_TRUE(Enabled(kCmdStore));
}

TEST_F(CalendarViewTest, TheFrameHostsTheViewAndItsOptions) {
  ViewRegistry registry;
  RegisterCalendarModule(registry);
  // A real frame with the registered Calendar module, so the view is made by the frame's command,
  // not by the fixture.
  FrameWindow frame({host_, registry, workspace_.get(), &workspace_->settings(), national_});
  frame.resize(1000, 700);
  frame.show();
  frame.SendCommand(kViewCalendar);
  auto* view = qobject_cast<CalendarView*>(frame.view(kViewCalendar));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->start_times()->count(), 9 * 12 + 1);

  // Close View (104) leaves the Calendar where it is.
  frame.SendCommand(104);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{1034});
  EXPECT_EQ(frame.view(kViewCalendar), view);

  // Options (109): OK writes the hours and the day page rebuilds its list.
  ModalDriver driver;
  driver.Expect("DLG_OPCIJE_PODSETNIK", [](QWidget* dialog) {
    FindControl<QComboBox>(dialog, 501)->setCurrentIndex(8);
    FindControl<QComboBox>(dialog, 502)->setCurrentIndex(10);
    Click(dialog, 1);
  });
  frame.SendCommand(109);
  EXPECT_TRUE(driver.done());
  // After Options, 25 entries means two hours of five-minute slots plus the last one, starting at
  // 08:00.
  EXPECT_EQ(view->start_times()->count(), 2 * 12 + 1);
  EXPECT_EQ(view->start_times()->item(0)->text(), "08:00");
}

TEST_F(CalendarViewTest, Screenshot) {
  const char* dir = std::getenv("TARVOK_SCREENSHOTS");
  // The screenshot is written only when the environment names a directory for it; otherwise the
  // test is skipped.
  if (dir == nullptr) GTEST_SKIP();
  CalendarView& view = View();
  Enter("09:00", "Dentist");
  Enter("11:30", "Lunch with Ana");
  ChooseStart("14:00");
  view.end_time()->setTime(QTime(15, 30));
  Type("Budget review");
  // The unsaved "Budget review" with its 14:00 to 15:30 times is captured next to the two stored
  // rows.
  view.grab().save(QString(dir) + "/calendar_day_page.png");
}

}  // namespace
}  // namespace tarvok
