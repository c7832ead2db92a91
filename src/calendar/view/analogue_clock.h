// The day page's analogue clock: a dial with 12 tick marks and the minute and
// hour hands of the editor's start time.
#ifndef TARVOK_CALENDAR_VIEW_ANALOGUE_CLOCK_H_
#define TARVOK_CALENDAR_VIEW_ANALOGUE_CLOCK_H_

#include <QWidget>

namespace tarvok {

class AnalogueClock : public QWidget {
  Q_OBJECT

 public:
  explicit AnalogueClock(QWidget* parent = nullptr);

  // `hour` 0..11, `minute` 0..59.
  void SetTime(int hour, int minute);
  int hour() const { return hour_; }
  int minute() const { return minute_; }

  QSize sizeHint() const override { return QSize(120, 120); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int hour_ = 0;
  int minute_ = 0;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_ANALOGUE_CLOCK_H_
