// The painted day page of the Calendar: a sheet of paper with the long date
// as its heading and the shown day's appointments on ruled lines - the time
// (or "start-end"), the recurring, alarm and call markers where they fit, and
// the text; call texts in teal; the selected row with a check mark. The
// lower right and upper left corners turn the page.
//
// The page draws the DayAppointmentList it is given and reports clicks; what
// a click means is the view's decision.
#ifndef TARVOK_CALENDAR_VIEW_DAY_PAGE_H_
#define TARVOK_CALENDAR_VIEW_DAY_PAGE_H_

#include <QWidget>

#include "calendar/view/day_page_geometry.h"
#include "platform/national_settings.h"

namespace tarvok {

class DayAppointmentList;

// The colour of call texts (RGB 0,128,128).
inline constexpr unsigned kCallTextRgb = 0x008080;

class DayPage : public QWidget {
  Q_OBJECT

 public:
  DayPage(const DayAppointmentList& list, const NationalSettings& national,
          QWidget* parent = nullptr);

  // The geometry for the page's present size and fonts.
  DayPageLayout Layout() const;
  // The centre of the day's row `row` while it is shown, else (-1, -1).
  QPoint RowCentre(int row) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 Q_SIGNALS:
  // A row in use was clicked.
  void RowClicked(int row);
  // The link marker of a linked appointment's row was clicked.
  void LinkMarkerClicked(int row);
  // A corner was clicked: `next` for the lower right one.
  void CornerClicked(bool next);
  // The page holds a different number of rows after a resize.
  void PageSizeChanged(int rows);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int RowHeight() const;
  int HeadingHeight() const;
  int TimeColumnWidth() const;

  void PaintPaper(QPainter& painter, const DayPageLayout& layout) const;
  void PaintHeading(QPainter& painter, const DayPageLayout& layout) const;
  void PaintRows(QPainter& painter, const DayPageLayout& layout) const;
  // `time_width` is TimeColumnWidth(), measured once per paint.
  void PaintRow(QPainter& painter, const QRect& rect, int row, int time_width) const;
  void PaintCorners(QPainter& painter, const DayPageLayout& layout) const;

  const DayAppointmentList& list_;
  NationalSettings national_;
  QFont heading_font_;
  int page_size_ = 0;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_DAY_PAGE_H_
