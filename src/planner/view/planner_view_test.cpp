// The Planner view on a temporary workspace, offscreen.
#include "planner/view/planner_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "planner/colour_index.h"
#include "planner/planner_module.h"
#include "planner/project_form.h"
#include "planner/view/planner_grid.h"
#include "planner/view/planner_grid_geometry.h"
#include "planner/view/planner_options_dialog.h"
#include "platform/clock.h"
#include "shell/module_list.h"
#include "shell/view/frame_commands.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/workspace_view_test.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// The fixture gives its base a fixed moment and keeps the workspace's Planner module, through
// whose service the tests store and read projects directly.
class PlannerViewTest : public WorkspaceViewTest {
 protected:
  PlannerViewTest() : WorkspaceViewTest(LocalDateTime{1997, 6, 3, 10, 0, 0}) {
    module_ = workspace_->Find<PlannerModule>();
  }
  // The view is built from the fixture's frame, host and workspace, so it is destroyed first,
  // before the base fixture's members go.
  ~PlannerViewTest() override { view_.reset(); }

  // The view is made on first use, so projects stored beforehand are in the grid from its first
  // paint; the options test sends a refresh command after a later change.
  PlannerView& View() {
    if (!view_) {
      view_ = std::make_unique<PlannerView>(
          ViewContext{frame_, host_, workspace_.get(), NationalSettings{}, nullptr});
      view_->resize(1200, 640);
      view_->show();
    }
    return *view_;
  }

  void Store(Date start, Date end, int colour, const std::string& text) {
    PlannerProject project;
    project.start = start;
    project.end = end;
    project.colour = static_cast<uint8_t>(colour);
    // A failed ASSERT here ends only this helper, not the test that called it.
    ASSERT_EQ(module_->service().InsertProject(&project, text), 1);
  }

  // The colour drawn in band `band` of `bands` of a day's cell.
  QColor BandColour(int month, int day, int band, int bands) {
    PlannerGrid* grid = View().grid();
    const GridRect r = Band(DayCell(grid->geometry_now(), month, day), band, bands);
    return grid->grab().toImage().pixelColor(r.x + r.width / 2, r.y + r.height / 2);
  }

  QPoint CellCentre(int month, int day) {
    // In grid widget coordinates, which is what the mouse events sent to the grid need.
    const GridRect r = DayCell(View().grid()->geometry_now(), month, day);
    return QPoint(r.x + r.width / 2, r.y + r.height / 2);
  }

  // Screenshots for a person to look at, when asked for.
  void Shot(QWidget* widget, const char* name) {
    // Without TARVOK_SHOTS in the environment, nothing is written to /tmp.
    if (std::getenv("TARVOK_SHOTS") == nullptr) return;
    widget->grab().save(QString("/tmp/%1.png").arg(name));
  }

  PlannerModule* module_ = nullptr;
  std::unique_ptr<PlannerView> view_;
};

QColor Colour(int index) {
  // The index must be one that ColourOf knows, because its result is dereferenced without a check.
  const ColourRgb rgb = *ColourOf(index);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

TEST_F(PlannerViewTest, DrawsProjectsInTheirRowsAndTheOverviewMarks) {
  Store({1997, 6, 2}, {1997, 6, 10}, 1, "Kitchen");
  Store({1997, 6, 5}, {1997, 7, 20}, 3, "Garden");
  Store({1997, 3, 1}, {1997, 3, 3}, 4, "Taxes");
  PlannerGrid* grid = View().grid();
  EXPECT_EQ(grid->geometry_now().width() % kGridColumns, 0);
  Shot(&View(), "planner_projects");
  // The kitchen project was stored first and holds band 0 from its start, and the garden project
  // overlaps it on this day, so it takes band 1.
  EXPECT_EQ(BandColour(6, 5, 0, kProjectBands), Colour(1));
  EXPECT_EQ(BandColour(6, 5, 1, kProjectBands), Colour(3));
  EXPECT_EQ(BandColour(7, 20, 1, kProjectBands), Colour(3));  // the same row on every day
  // Band 0 is free once the kitchen project has ended, yet it stays white rather than being filled
  // by the garden project.
  EXPECT_EQ(BandColour(7, 20, 0, kProjectBands), QColor(Qt::white));
  EXPECT_EQ(BandColour(3, 2, 0, kProjectBands), Colour(4));

  // The second mode button, found by its object name, switches the grid to the overview.
  View().findChild<QPushButton*>("bmp_CardPlanner2")->click();
  EXPECT_EQ(grid->mode(), PlannerGrid::Mode::kOverview);
  Shot(&View(), "planner_overview");
  const PlannerMarks marks = module_->options().ReadMarks();
  // In the overview, the planner mark colour from the options fills band 2 of a day with a
  // project, while a day without one stays white there.
  EXPECT_EQ(BandColour(3, 2, 2, kOverviewBands), Colour(marks.planner));
  EXPECT_EQ(BandColour(3, 2, 0, kOverviewBands), QColor(Qt::white));
  EXPECT_EQ(BandColour(3, 5, 2, kOverviewBands), QColor(Qt::white));
}

TEST_F(PlannerViewTest, PressAndDragChooseASpanThatOkStores) {
  Store({1997, 6, 2}, {1997, 6, 10}, 1, "Kitchen");
  PlannerGrid* grid = View().grid();
  // The press alone sets the start to the pressed day and lists that day's projects, which here is
  // only the kitchen project.
  QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(6, 4));
  EXPECT_EQ(View().form().start(), (Date{1997, 6, 4}));
  ASSERT_EQ(View().projects()->count(), 1);  // the day's projects
  // The move event is built by hand so that its buttons state carries the held left button.
  QMouseEvent move(QEvent::MouseMove, CellCentre(6, 12), grid->mapToGlobal(CellCentre(6, 12)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid, &move);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(6, 12));
  EXPECT_EQ(View().form().end(), (Date{1997, 6, 12}));

  // A span alone does not enable Ok; only after a colour is chosen and text is entered does it
  // become enabled.
  EXPECT_FALSE(View().ok_button()->isEnabled());
  QComboBox* colours = View().colours();
  colours->setCurrentIndex(colours->findData(2));
  // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
  // signal is raised here by hand.
  emit colours->activated(colours->currentIndex());
  View().text()->setPlainText("Painting");
  ASSERT_TRUE(View().ok_button()->isEnabled());
  Shot(&View(), "planner_panel_before_ok");
  View().ok_button()->click();
  // No message to the host means the project was stored without a refusal.
  EXPECT_TRUE(host_.message_ids().empty());
  std::vector<DayProject> day = module_->service().DayProjects({1997, 6, 12});
  ASSERT_EQ(day.size(), 1u);
  EXPECT_EQ(day[0].project.colour, 2);
  EXPECT_EQ(day[0].row, 1);  // row 0 is the kitchen's on 4 June
  EXPECT_EQ(BandColour(6, 12, 1, kProjectBands), Colour(2));

  // Choosing the project in the day's list loads it; Delete removes it.
  QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(6, 12));
  QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(6, 12));
  // The kitchen project ends before this day, so only the new project is listed.
  ASSERT_EQ(View().projects()->count(), 1);
  View().projects()->setCurrentRow(0);
  ASSERT_TRUE(View().form().loaded());
  EXPECT_EQ(View().text()->toPlainText(), "Painting");
  ASSERT_TRUE(View().delete_button()->isEnabled());
  // The scripted answer is queued before the click, so the question the delete asks gets a yes.
  host_.AnswerNext(true);
  View().delete_button()->click();
  EXPECT_TRUE(module_->service().DayProjects({1997, 6, 12}).empty());
}

TEST_F(PlannerViewTest, ARefusedProjectIsShownAndNothingStored) {
  Store({1997, 6, 2}, {1997, 6, 10}, 1, "Kitchen");
  QTest::mousePress(View().grid(), Qt::LeftButton, {}, CellCentre(6, 9));
  QTest::mouseRelease(View().grid(), Qt::LeftButton, {}, CellCentre(6, 9));
  QComboBox* colours = View().colours();
  colours->setCurrentIndex(colours->findData(1));  // the kitchen's colour
  emit colours->activated(colours->currentIndex());
  View().text()->setPlainText("Second");
  View().ok_button()->click();
  // The refusal reaches the host as a single message, and the day still has only the kitchen
  // project.
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1028}));
  EXPECT_EQ(module_->service().DayProjects({1997, 6, 9}).size(), 1u);
  EXPECT_EQ(View().text()->toPlainText(), "Second");  // the user's entry stays to be mended
}

TEST_F(PlannerViewTest, OptionsChangeTheOverviewMarks) {
  Store({1997, 3, 1}, {1997, 3, 3}, 4, "Taxes");
  View().findChild<QPushButton*>("bmp_CardPlanner2")->click();
  PlannerOptionsDialog dialog(module_->options(), host_);
  // A fresh workspace's marks are shown selected in the dialog's three lists.
  EXPECT_EQ(dialog.calendar_list()->currentData().toInt(), 3);
  EXPECT_EQ(dialog.todo_list()->currentData().toInt(), 11);
  EXPECT_EQ(dialog.planner_list()->currentData().toInt(), 12);
  dialog.show();
  Shot(&dialog, "planner_options");
  dialog.planner_list()->setCurrentIndex(dialog.planner_list()->findData(5));
  dialog.Ok();
  // The marks are read back in the order calendar, to-do, planner, matching the dialog's lists.
  EXPECT_EQ(module_->options().ReadMarks(), (PlannerMarks{3, 11, 5}));
  // The refresh command makes the view show the new marks before the band is sampled.
  View().HandleCommand(kCmdRefresh, 0);
  EXPECT_EQ(BandColour(3, 2, 2, kOverviewBands), Colour(5));
}

}  // namespace
}  // namespace tarvok
