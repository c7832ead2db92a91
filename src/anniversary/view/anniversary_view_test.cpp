// The Anniversary view on a temporary workspace, offscreen.
#include "anniversary/view/anniversary_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "anniversary/anniversary_editor.h"
#include "anniversary/anniversary_module.h"
#include "anniversary/anniversary_store.h"
#include "anniversary/view/anniversary_page_geometry.h"
#include "anniversary/view/anniversary_view_ids.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "platform/clock.h"
#include "shell/module_list.h"
#include "shell/view/frame_commands.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/workspace_view_test.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// PageCornerAt on a 400 by 300 page: x and y from 0 to 19 give kPrevious and from 380 to 399 give
// kNext. The points just past either square, such as (20,5), (379,299) and (399,279), give kNone,
// as do the middle, the page size itself (400,300) and a negative x.
TEST(AnniversaryPageGeometryTest, TheCornersTurnTheQuarter) {
  struct Case {
    int x, y;
    PageCorner corner;
  } cases[] = {
      {0, 0, PageCorner::kPrevious}, {19, 19, PageCorner::kPrevious}, {20, 5, PageCorner::kNone},
      {380, 280, PageCorner::kNext}, {399, 299, PageCorner::kNext},   {379, 299, PageCorner::kNone},
      {399, 279, PageCorner::kNone}, {200, 150, PageCorner::kNone},   {400, 300, PageCorner::kNone},
      {-1, 5, PageCorner::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageCornerAt(400, 300, c.x, c.y), c.corner) << c.x << "," << c.y;
  }
}

// The fixture's workspace is dated 3 June 1997 at 10:00. The view is built on the first View()
// call, so a test can store anniversaries first and find them in the rows.
class AnniversaryViewTest : public WorkspaceViewTest {
 protected:
  AnniversaryViewTest() : WorkspaceViewTest(LocalDateTime{1997, 6, 3, 10, 0, 0}) {
    module_ = workspace_->Find<AnniversaryModule>();
  }
  // Destroys the view in the destructor body, before the base fixture tears down the frame, host
  // and workspace that the view was given.
  ~AnniversaryViewTest() override { view_.reset(); }

  // Built once with the fixture's frame, host and workspace and default national settings, then
  // resized and shown, so that clicks and focus act on a real, laid-out widget.
  AnniversaryView& View() {
    if (!view_) {
      view_ = std::make_unique<AnniversaryView>(
          ViewContext{frame_, host_, workspace_.get(), NationalSettings{}, nullptr});
      view_->resize(1100, 720);
      view_->show();
    }
    return *view_;
  }

  // Finds a control by its numeric id; when it is missing, the failure names that id.
  template <class T = QAbstractButton>
  T* Control(int id) {
    T* control = FindControl<T>(&View(), id);
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  bool Enabled(int id) { return Control<QWidget>(id)->isEnabled(); }
  void Click(int id) { Control(id)->click(); }

  // Stores through the module's service, so the record goes where the view reads from; the test
  // stops when the service reports it not done.
  void Store(int month, int day, const std::string& text, int category) {
    ASSERT_TRUE(module_->service().StoreNew({month, day, category, text}).done);
  }

  // The rows of month list i as "DAY WEEKDAY text".
  std::vector<std::string> Rows(int i) {
    std::vector<std::string> rows;
    // Each row joins the item's three user roles (day, weekday, text) with single spaces, so an
    // empty weekday leaves two spaces, as in "29  Leap".
    QListWidget* list = View().month_list(i);
    for (int r = 0; r < list->count(); ++r) {
      QListWidgetItem* item = list->item(r);
      rows.push_back((item->data(Qt::UserRole + 1).toString() + " " +
                      item->data(Qt::UserRole + 2).toString() + " " +
                      item->data(Qt::UserRole + 3).toString())
                         .toStdString());
    }
    return rows;
  }

  // Labels are found by the object names from anniversary_view_ids.h, because they carry no
  // control number.
  QString Label(const char* name) { return View().findChild<QLabel*>(name)->text(); }

  AnniversaryModule* module_ = nullptr;
  std::unique_ptr<AnniversaryView> view_;
};

// Today, 3 June 1997, opens the quarter starting in April: list 0 is April, list 1 is May (empty)
// and list 2 is June, where both entries of 3 June show, Bo before Cy.
TEST_F(AnniversaryViewTest, ShowsTodaysQuarterAndTurnsItAtTheCorners) {
  Store(4, 1, "April Fool's Day", 1001);
  Store(6, 3, "Bo", 1007);
  Store(6, 3, "Cy", 1006);
  Store(2, 29, "Leap", 1003);
  EXPECT_EQ(View().quarter_month(), 4);
  EXPECT_EQ(Label(kAnniversaryYearLabelName), "1997");
  EXPECT_EQ(Rows(0), (std::vector<std::string>{"01 Tuesday April Fool's Day"}));
  EXPECT_TRUE(Rows(1).empty());
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"03 Tuesday Bo", "03 Tuesday Cy"}));

  // A click at (5,5) lies in the previous-page corner and turns the quarter from April back to
  // January.
  QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(View().quarter_month(), 1);
  // 29 February of 1997 falls on no week day.
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"29  Leap"}));
  QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(View().quarter_month(), 1);  // January's quarter is the first
  // From January, three clicks in the next-page corner reach April, July and October, and the
  // fourth leaves October in place.
  for (int i = 0; i < 4; ++i) {
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(View().width() - 5, View().height() - 5));
  }
  EXPECT_EQ(View().quarter_month(), 10);
}

// Selecting Anna loads her into the editor. OK stays disabled until something changes, and Delete
// is enabled because a record is selected.
TEST_F(AnniversaryViewTest, SelectChangeTheCategoryAndDelete) {
  Store(5, 8, "Anna", 1007);
  Store(5, 8, "Ben", 1007);
  View().month_list(1)->setCurrentRow(0);
  EXPECT_EQ(Control<QLineEdit>(kAnniversaryText)->text(), "Anna");
  EXPECT_EQ(Label(kAnniversaryDateLabelName), "8 May");
  EXPECT_FALSE(Enabled(kAnniversaryOk));
  EXPECT_TRUE(Enabled(kAnniversaryDelete));
  EXPECT_TRUE(Control(1007)->isChecked());

  // Choosing category 1004 is a change and enables OK. Once OK stores it, the editor is emptied
  // and the date label falls back to "Date".
  Click(1004);
  EXPECT_TRUE(Enabled(kAnniversaryOk));
  Click(kAnniversaryOk);
  const std::vector<StoredAnniversary> may = module_->store().ReadMonth(5);
  ASSERT_EQ(may.size(), 2u);
  EXPECT_EQ(may[0].text, "Anna");
  EXPECT_EQ(may[0].record.category, 1004);
  EXPECT_EQ(Label(kAnniversaryDateLabelName), "Date");

  // Selects Ben and answers yes to the delete question. Only Anna remains, and Delete is disabled
  // again with nothing selected.
  View().month_list(1)->setCurrentRow(1);
  host_.AnswerNext(true);
  Click(kAnniversaryDelete);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrDeleteAnniversary}));
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"08 Thursday Anna"}));
  EXPECT_FALSE(Enabled(kAnniversaryDelete));
}

// A text alone enables OK, but OK without a date only informs kStrDateNotSet. After ChooseDate(6,
// 30) the entry lands in the June list; 30 June 1997 is a Monday.
TEST_F(AnniversaryViewTest, NewAnniversariesByHandAndFromTheSuggestions) {
  QTest::keyClicks(Control<QLineEdit>(kAnniversaryText), "Eva");
  EXPECT_TRUE(Enabled(kAnniversaryOk));
  Click(kAnniversaryOk);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrDateNotSet}));
  View().ChooseDate(6, 30);
  EXPECT_EQ(Label(kAnniversaryDateLabelName), "30 June");
  Click(kAnniversaryOk);
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"30 Monday Eva"}));

  QListWidget* suggestions = Control<QListWidget>(kAnniversarySuggestions);
  suggestions->setCurrentRow(1);  // Christmas
  // Sending the list's own command applies the selected suggestion. It fills the text, date and
  // category 1001, and OK then stores it on 25 December.
  View().HandleCommand(kAnniversarySuggestions, 0);
  EXPECT_EQ(Control<QLineEdit>(kAnniversaryText)->text(), "Christmas");
  EXPECT_EQ(Label(kAnniversaryDateLabelName), "25 December");
  EXPECT_TRUE(Control(1001)->isChecked());
  Click(kAnniversaryOk);
  const std::vector<StoredAnniversary> december = module_->store().ReadMonth(12);
  ASSERT_EQ(december.size(), 1u);
  EXPECT_EQ(december[0].record.day, 25);
  EXPECT_EQ(december[0].record.category, 1001);
}

// Starting from the June list, Next goes to the text and passes over the disabled OK and Delete.
// After Date it reaches the first month list, which shows the cycle wraps, and Prev from there
// returns to the suggestions.
TEST_F(AnniversaryViewTest, TheTabCycleSkipsDisabledButtons) {
  View().month_list(2)->setFocus();
  View().HandleCommand(kCmdNextField, 0);
  EXPECT_TRUE(View().focusWidget() == Control<QWidget>(kAnniversaryText));
  View().HandleCommand(kCmdNextField, 0);  // OK is disabled
  EXPECT_TRUE(View().focusWidget() == Control<QWidget>(kAnniversaryReset));
  View().HandleCommand(kCmdNextField, 0);  // and Delete
  EXPECT_TRUE(View().focusWidget() == Control<QWidget>(kAnniversaryDate));
  View().HandleCommand(kCmdNextField, 0);
  View().HandleCommand(kCmdNextField, 0);
  EXPECT_TRUE(View().focusWidget() == Control<QWidget>(kAnniversaryMonthList1));
  View().HandleCommand(kCmdPrevField, 0);
  EXPECT_TRUE(View().focusWidget() == Control<QWidget>(kAnniversarySuggestions));
}

// Not a check: a picture of a quarter with every category, for a look by eye
// (TARVOK_SCREENSHOTS=dir).
TEST_F(AnniversaryViewTest, Screenshot) {
  // Without TARVOK_SCREENSHOTS set, the test is skipped.
  const char* dir = std::getenv("TARVOK_SCREENSHOTS");
  if (dir == nullptr) GTEST_SKIP();
  const char* texts[] = {"Labour Day",        "Our first date",     "Trip to Lisbon", "Lottery",
                         "Ana & Tom wedding", "Grandma's birthday", "Founders' Day"};
  // Gives one entry to each category from 1001 to 1007, spread over April, May and June by i % 3,
  // on days 3, 7, ... 27 (3 + 4 * 6).
  for (int i = 0; i < 7; ++i) Store(4 + i % 3, 3 + 4 * i, texts[i], 1001 + i);
  // A text much longer than a row, on a day that already holds an entry.
  Store(6, 3, "Bo's birthday (turns 30) - bring the long present from the attic", 1007);
  View().month_list(2)->setCurrentRow(1);
  View().grab().save(QString(dir) + "/anniversary_view.png");
}

}  // namespace
}  // namespace tarvok
