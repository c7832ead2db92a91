// The To Do view on a temporary workspace, offscreen. Dialogs that come up
// modally are driven by a ModalDriver.
#include "todo/view/todo_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "platform/clock.h"
#include "shell/module_list.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/modal_driver.h"
#include "testing/view/workspace_view_test.h"
#include "todo/task_editor.h"
#include "todo/todo_module.h"
#include "todo/view/task_row_lines.h"
#include "todo/view/todo_dialogs.h"
#include "todo/view/todo_registration.h"
#include "todo/view/todo_view_ids.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// The fixture's clock stands at 10:00 on this day, so the view opens on it and a fresh draft both
// starts and ends on it.
constexpr Date kMonday{1996, 6, 3};  // today in these tests

// The view is built on the first call to View(), so a test can change the module's options before
// the view reads them, as the colours test does.
class TodoViewTest : public WorkspaceViewTest {
 protected:
  TodoViewTest() : WorkspaceViewTest(LocalDateTime{1996, 6, 3, 10, 0, 0}) {
    module_ = workspace_->Find<TodoModule>();
  }
  // The view goes first, while the workspace, frame, host and national settings it was given still
  // exist.
  ~TodoViewTest() override { view_.reset(); }

  TodoView& View() {
    if (!view_) {
      view_ = std::make_unique<TodoView>(
          ViewContext{frame_, host_, workspace_.get(), national_, nullptr});
      view_->resize(900, 600);
      view_->show();
    }
    return *view_;
  }
  bool Enabled(int id) { return FindControl<QWidget>(&View(), id)->isEnabled(); }
  // The keys go into the text box as real edits, so the editor sees them; they land at the cursor,
  // so " draft" after a selected "Report" gives "Report draft".
  void Type(const QString& text) {
    QTest::keyClicks(FindControl<QLineEdit>(&View(), kTodoText), text);
  }
  // A new activity from the shown day to `end`, typed in and stored.
  void Enter(const QString& text, const Date& end, int priority = 1) {
    // The text comes first because the priority buttons do nothing while the text is empty. The
    // end is set without opening the Mini Calendar, and the button clicked is the one whose id is
    // the priority.
    Type(text);
    View().ChooseDate(kTodoEndDate, end);
    Click(&View(), priority);
    Click(&View(), kTodoOk);
  }
  // The list's rows as "priority text".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // The rows come from the page, not from the list widget, whose only row on an empty page is
    // the empty list's text.
    for (const TaskRow& row : View().page().rows) {
      rows.push_back(std::to_string(row.record.priority) + " " + row.text);
    }
    return rows;
  }

  TodoModule* module_ = nullptr;
  NationalSettings national_;
  std::unique_ptr<TodoView> view_;
};

TEST_F(TodoViewTest, OpensOnTodaysEmptyDayListWithTheEditorReset) {
  TodoView& view = View();
  EXPECT_EQ(view.objectName(), "TaskClass");
  EXPECT_EQ(view.kind(), 151);
  EXPECT_EQ(view.mode(), TaskListMode::kDay);
  EXPECT_TRUE(view.page().rows.empty());
  ASSERT_EQ(view.list()->count(), 1);  // the empty list's text
  EXPECT_EQ(view.editor().draft().start, kMonday);
  EXPECT_EQ(view.editor().draft().end, kMonday);
  for (int id : {kTodoOk, kTodoDelete, kTodoFinish, kTodoReturn}) EXPECT_FALSE(Enabled(id)) << id;
  // Priorities wait for a text.
  Click(&view, 5);
  // The click on 5 was ignored because there is no text yet.
  EXPECT_EQ(view.editor().draft().priority, 1);
}

TEST_F(TodoViewTest, OkStoresInPriorityOrderAndTheMonthListShowsEveryActivity) {
  TodoView& view = View();
  Enter("Report", {1996, 6, 5}, 3);
  // Storing sends kTodoReloadDay to the other views through the frame.
  EXPECT_EQ(frame_.broadcast, std::vector<int>{400});
  Enter("Order paper", {1996, 6, 3}, 1);
  Enter("Call Bob", {1996, 6, 3}, 3);  // after the other 3: stored later
  // "Report" spans 3 to 5 June, so it is in Monday's list, and "Call Bob" has the same priority 3
  // but was stored later, so it comes after "Report".
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Order paper", "3 Report", "3 Call Bob"}));
  EXPECT_FALSE(Enabled(kTodoOk));  // Reset followed
  EXPECT_EQ(view.list()->count(), 3);

  // 504/505 step the day; the report spans to Wednesday.
  view.HandleCommand(505, 0);
  EXPECT_EQ(module_->date(), (Date{1996, 6, 4}));
  EXPECT_EQ(Rows(), std::vector<std::string>{"3 Report"});

  Click(&view, kTodoMonthList);
  EXPECT_EQ(view.mode(), TaskListMode::kMonth);
  // The month list moves the module's date to the first of the month.
  EXPECT_EQ(module_->date(), (Date{1996, 6, 1}));
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_FALSE(FindControl<QWidget>(&view, kTodoFinish)->isVisibleTo(&view));
  Click(&view, kTodoDayList);
  EXPECT_TRUE(FindControl<QWidget>(&view, kTodoFinish)->isVisibleTo(&view));
}

TEST_F(TodoViewTest, SelectingChangesAndFinishAndReturnMoveTheActivity) {
  TodoView& view = View();
  Enter("Report", {1996, 6, 5}, 2);
  view.HandleCommand(503, 0);  // the first row
  EXPECT_FALSE(view.editor().is_new());
  EXPECT_TRUE(Enabled(kTodoDelete));
  EXPECT_TRUE(Enabled(kTodoFinish));
  EXPECT_FALSE(Enabled(kTodoReturn));

  // A change of text and priority replaces the activity.
  Type(" draft");
  Click(&view, 7);
  Click(&view, kTodoOk);
  EXPECT_EQ(Rows(), std::vector<std::string>{"7 Report draft"});

  // The next yes/no question is answered yes, which lets Finish go ahead.
  host_.AnswerNext(true);
  view.HandleCommand(503, 0);
  Click(&view, kTodoFinish);
  // Finish gives the activity priority 10; Return below gives it priority 9.
  EXPECT_EQ(Rows(), std::vector<std::string>{"10 Report draft"});
  view.HandleCommand(503, 0);
  EXPECT_TRUE(Enabled(kTodoReturn));
  // A completed activity keeps its priority and dates.
  Click(&view, 4);
  view.ChooseDate(kTodoStartDate, {1996, 6, 1});
  EXPECT_EQ(view.editor().draft().priority, 10);
  EXPECT_EQ(view.editor().draft().start, kMonday);

  host_.AnswerNext(true);
  Click(&view, kTodoReturn);
  EXPECT_EQ(Rows(), std::vector<std::string>{"9 Report draft"});

  host_.AnswerNext(true);
  view.HandleCommand(503, 0);
  Click(&view, kTodoDelete);
  EXPECT_TRUE(view.page().rows.empty());
}

TEST_F(TodoViewTest, RefusesASpanOverSixMonthsAndKeepsTheDraft) {
  TodoView& view = View();
  Type("Long");
  // Counting from 3 June, 3 December is 183 days away (30+31+31+30+31+30), one day beyond what is
  // accepted, while the 2nd, 182 days away, is stored.
  view.ChooseDate(kTodoEndDate, {1996, 12, 3});  // 183 days
  Click(&view, kTodoOk);
  EXPECT_TRUE(view.page().rows.empty());
  EXPECT_EQ(view.editor().draft().text, "Long");
  EXPECT_TRUE(Enabled(kTodoOk));
  view.ChooseDate(kTodoEndDate, {1996, 12, 2});  // 182
  Click(&view, kTodoOk);
  EXPECT_EQ(Rows(), std::vector<std::string>{"1 Long"});
}

TEST_F(TodoViewTest, SuggestionsFillTheTextAndCancelEmptiesIt) {
  TodoView& view = View();
  ModalDriver driver;
  // The handler runs when the dialog of that name comes up modally. It picks row 2 and clicks
  // button 1, and the chosen text arrives with a trailing space.
  driver.Expect("DLG_PREDLOG_PODSETNIK", [](QWidget* dialog) {
    auto* d = qobject_cast<TodoSuggestionsDialog*>(dialog);
    ASSERT_NE(d, nullptr);
    ASSERT_GE(d->list()->count(), 4);
    d->list()->setCurrentRow(2);
    Click(dialog, 1);
  });
  Click(&view, kTodoSuggestions);
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(view.editor().draft().text, "Presentation ");
  EXPECT_TRUE(Enabled(kTodoOk));

  // Button 2 cancels, which empties the text and so disables OK again.
  driver.Expect("DLG_PREDLOG_PODSETNIK", [](QWidget* dialog) { Click(dialog, 2); });
  Click(&view, kTodoSuggestions);
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(view.editor().draft().text, "");
  EXPECT_FALSE(Enabled(kTodoOk));
}

TEST_F(TodoViewTest, OptionsDialogWritesTheColoursThatTheBarsTake) {
  TodoOptionsDialog dialog(module_->options(), host_);
  // The second colour list is set to the entry whose data is 4, and the three colours are read
  // back with 4 in the second place.
  dialog.colour_list(1)->setCurrentIndex(dialog.colour_list(1)->findData(4));
  dialog.Ok();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(module_->options().ReadColours(), (TodoColours{3, 4, 12}));

  TodoView& view = View();
  Enter("Now", kMonday);
  view.list()->setCurrentRow(0);
  // The selected row's item carries that colour 4 in role UserRole+3.
  EXPECT_EQ(view.list()->item(0)->data(Qt::UserRole + 3).toInt(), 4);
}

TEST(TaskRowLinesTest, SpanAndCompletionLinesInTheDateOrder) {
  TaskRecord r;
  r.start = {1996, 6, 3};
  r.end = {2001, 7, 5};
  // Both dates show a two-digit year, in the order given, after six spaces; a completed record
  // shows "Completed on" with only its start date.
  EXPECT_EQ(TaskSpanLine(r, DateOrder::kDayFirst), "      3/6/96 to 5/7/01");
  EXPECT_EQ(TaskSpanLine(r, DateOrder::kMonthFirst), "      6/3/96 to 7/5/01");
  r.priority = kCompletedPriority;
  EXPECT_EQ(TaskSpanLine(r, DateOrder::kDayFirst), "Completed on   3/6/96");
  EXPECT_EQ(PaletteRgb(3), 0x0000ffu);
  EXPECT_EQ(PaletteRgb(0), 0xffffffu);
}

}  // namespace
}  // namespace tarvok
