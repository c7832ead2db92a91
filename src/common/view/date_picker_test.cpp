/*
 * Drives DatePickerDialog through its numbered controls, found by their objectNames, with a
 * ScriptedHost recording beeps and help requests. The last test runs the modal DatePicker twice,
 * with a ModalDriver given the actions to perform on the dialog named dlg_DateTime.
 */
#include "common/view/date_picker.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/view/calendar_pane.h"
#include "testing/view/modal_driver.h"
#include "testing/scripted_host.h"

namespace tarvok {
namespace {

// Buttons carry their number as objectName, as NumberedButton sets it.
QPushButton* Button(QWidget* dialog, int id) {
  return dialog->findChild<QPushButton*>(QString::number(id));
}

TEST(DatePickerTest, SwitchesBetweenMonthAndYearView) {
  ScriptedHost host;
  DatePickerDialog dialog(host, {1996, 6, 3});
  dialog.show();
  auto* years = dialog.findChild<QListWidget*>("264");
  auto* heading = dialog.findChild<QLabel*>("heading");
  EXPECT_EQ(heading->text(), "June 1996");
  EXPECT_FALSE(years->isVisible());
  EXPECT_EQ(Button(&dialog, 261)->text(), "&Yearly");
  EXPECT_EQ(years->count(), kYearCount);
  EXPECT_EQ(years->item(0)->text(), "1994");

  Button(&dialog, 261)->click();
  EXPECT_TRUE(dialog.year_view());
  EXPECT_EQ(dialog.size(), QSize(520, 420));
  EXPECT_TRUE(years->isVisible());
  EXPECT_EQ(heading->text(), "1996");
  EXPECT_EQ(Button(&dialog, 261)->text(), "&Monthly");
  // Row 2 holds 1996 when the list starts at 1994.
  EXPECT_EQ(years->currentRow(), 2);
}

TEST(DatePickerTest, StepsBeepAtTheEndsOfTheCalendar) {
  ScriptedHost host;
  DatePickerDialog dialog(host, {1994, 2, 28});
  Button(&dialog, 262)->click();
  EXPECT_EQ(dialog.selected(), (Date{1994, 1, 28}));
  EXPECT_EQ(host.beeps(), 0);
  // January 1994 is the first month, so this step is refused with a beep and no change.
  Button(&dialog, 262)->click();
  EXPECT_EQ(dialog.selected(), (Date{1994, 1, 28}));
  EXPECT_EQ(host.beeps(), 1);

  Button(&dialog, 261)->click();  // year view: one year per step
  // One year back from 1994 is refused too.
  Button(&dialog, 262)->click();
  EXPECT_EQ(host.beeps(), 2);
  Button(&dialog, 263)->click();
  EXPECT_EQ(dialog.selected(), (Date{1995, 1, 28}));

  // This dialog shares the host, so the beeps keep counting from 2.
  DatePickerDialog end(host, {kLastYear, 12, 31});
  Button(&end, 263)->click();
  EXPECT_EQ(host.beeps(), 3);
  EXPECT_EQ(end.selected(), (Date{kLastYear, 12, 31}));
}

TEST(DatePickerTest, ClicksSelectAndTheYearListLowersTheDay) {
  ScriptedHost host;
  DatePickerDialog dialog(host, {1996, 2, 29});
  dialog.show();
  CalendarPane* pane = dialog.pane();
  QTest::mouseClick(pane, Qt::LeftButton, {}, pane->CentreOf({1996, 2, 14}));
  EXPECT_EQ(dialog.selected(), (Date{1996, 2, 14}));
  // A click beside the month's days changes nothing.
  QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(2, pane->height() - 2));
  EXPECT_EQ(dialog.selected(), (Date{1996, 2, 14}));

  Button(&dialog, 261)->click();
  // In the year view every month of the shown year has a centre.
  QTest::mouseClick(pane, Qt::LeftButton, {}, pane->CentreOf({1996, 11, 30}));
  EXPECT_EQ(dialog.selected(), (Date{1996, 11, 30}));
  QTest::mouseClick(pane, Qt::LeftButton, {}, pane->CentreOf({1996, 2, 29}));
  auto* years = dialog.findChild<QListWidget*>("264");
  // Picking 1997 while 29 February is selected lowers the day to the 28th.
  QTest::mouseClick(years->viewport(), Qt::LeftButton, {},
                    years->visualItemRect(years->item(1997 - kYearBase)).center());
  EXPECT_EQ(dialog.selected(), (Date{1997, 2, 28}));

  Button(&dialog, 4321)->click();
  EXPECT_EQ(host.help_opened(), std::vector<std::string>{"tarvok.hlp#Mini Calendar"});
}

TEST(DatePickerTest, DoubleClickChoosesCancelKeepsTheDate) {
  ScriptedHost host;
  ModalDriver driver;
  // The driver finds the dialog by the objectName its constructor sets.
  driver.Expect("dlg_DateTime", [](QWidget* dialog) {
    CalendarPane* pane = static_cast<DatePickerDialog*>(dialog)->pane();
    QTest::mouseDClick(pane, Qt::LeftButton, {}, pane->CentreOf({1996, 6, 20}));
  });
  driver.Expect("dlg_DateTime", [](QWidget* dialog) {
    // The second run steps to July and cancels, so the date from the first run must survive.
    Button(dialog, 263)->click();
    Button(dialog, 2)->click();
  });
  Date date{1996, 6, 3};
  std::string weekday;
  EXPECT_EQ(DatePicker(nullptr, host, &date, &weekday), 1);
  EXPECT_EQ(date, (Date{1996, 6, 20}));
  EXPECT_EQ(weekday, "Thursday");
  EXPECT_EQ(DatePicker(nullptr, host, &date), -1);
  EXPECT_EQ(date, (Date{1996, 6, 20}));
}

}  // namespace
}  // namespace tarvok
