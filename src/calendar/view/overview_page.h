// The Calendar's week page (4 x 2 cells, Monday to Sunday) and month page
// (7 x 6 cells, Sunday first): read-only overviews in which each day's cell
// lists its appointments as far as they fit, with the over-mark when more
// remain; Sunday's heading in red; the title line below the grid. A click on
// a day's cell reports that day.
//
// The grid arithmetic and the texts are the plain functions of
// calendar/page_grid.h and calendar/page_texts.h; the page only paints them.
#ifndef TARVOK_CALENDAR_VIEW_OVERVIEW_PAGE_H_
#define TARVOK_CALENDAR_VIEW_OVERVIEW_PAGE_H_

#include <QWidget>
#include <optional>
#include <set>

#include "calendar/page_grid.h"
#include "dates/date.h"
#include "platform/national_settings.h"

namespace tarvok {

class AppointmentStore;

// Sunday's headings (RGB 255,0,0) and the appointment lines (RGB 128,128,128).
inline constexpr unsigned kSundayRgb = 0xff0000;
inline constexpr unsigned kCellLineRgb = 0x808080;
// The over-mark stands this far inside the cell's lower right corner.
inline constexpr int kOverMarkInset = 9;

class OverviewPage : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { kWeek, kMonth };

  OverviewPage(Kind kind, AppointmentStore& store, const NationalSettings& national,
               QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  // The week beginning on `monday`, or the month of `date`.
  void ShowWeek(const Date& monday);
  void ShowMonth(const Date& date);
  // The day drawn as today.
  void set_today(const Date& today) { today_ = today; }
  // The week's Monday, or the 1st of the month.
  const Date& first() const { return first_; }
  // The day shown in cell `cell`, or nullopt for a blank cell.
  [[nodiscard]] std::optional<Date> DateOfCell(int cell) const;
  [[nodiscard]] PageGrid Grid() const;
  // The centre of the cell of `date` (for tests); (-1, -1) when not shown.
  [[nodiscard]] QPoint CellCentre(const Date& date) const;
  // The cells that carried the over-mark at the last paint.
  const std::set<int>& over_cells() const { return over_cells_; }

 Q_SIGNALS:
  void DayClicked(const Date& date);
  // The arrows beside the title line: the next or previous week or month.
  void StepRequested(bool forward);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void PaintCell(QPainter& painter, int cell, const Date& date);
  [[nodiscard]] QString Heading(int cell, const Date& date) const;

  Kind kind_;
  AppointmentStore& store_;
  NationalSettings national_;
  Date first_;
  Date today_;
  QFont small_font_;
  QFont heading_font_;
  std::set<int> over_cells_;
  QWidget* previous_;
  QWidget* next_;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_OVERVIEW_PAGE_H_
