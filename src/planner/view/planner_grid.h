// The Planner's year grid (PlannerMrezaClass): twelve month rows of days in
// project mode (five bands per day, each in the colour of the project in
// that row) or overview mode (three bands: appointments, To Do activities,
// projects, in the mark colours). Pressing on a day and dragging along its
// month row chooses a span; the grid reports and the view decides.
#ifndef TARVOK_PLANNER_VIEW_PLANNER_GRID_H_
#define TARVOK_PLANNER_VIEW_PLANNER_GRID_H_

#include <QWidget>
#include <functional>
#include <optional>

#include "daystore/day_slot.h"
#include "planner/planner_options.h"
#include "planner/view/planner_grid_geometry.h"

namespace tarvok {

class PlannerGrid : public QWidget {
  Q_OBJECT

 public:
  enum class Mode { kProjects, kOverview };
  using SlotReader = std::function<DaySlot(int day_number)>;

  PlannerGrid(SlotReader read_slot, QWidget* parent = nullptr);

  void set_year(int year);
  int year() const { return year_; }
  void set_mode(Mode mode);
  Mode mode() const { return mode_; }
  void set_marks(const PlannerMarks& marks);
  // The span drawn as chosen.
  void set_selection(const Date& start, const Date& end);

  GridGeometry geometry_now() const { return FitGrid(width(), height()); }
  QSize sizeHint() const override { return {kGridColumns * 24, kGridRows * 40}; }
  QSize minimumSizeHint() const override { return {kGridColumns * 12, kGridRows * 20}; }

 signals:
  void DayPressed(const Date& day);
  void DragExtended(const Date& day);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  SlotReader read_slot_;
  int year_ = kYearBase;
  Mode mode_ = Mode::kProjects;
  PlannerMarks marks_;
  std::optional<Date> anchor_;  // while dragging
  Date selection_start_;
  Date selection_end_;
};

}  // namespace tarvok

#endif  // TARVOK_PLANNER_VIEW_PLANNER_GRID_H_
