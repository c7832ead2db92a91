// TimeField: a time of day to type, or to step in five-minute slots (the
// grain of the day store's chains) with the Up and Down keys, an hour with
// Page Up and Page Down. A typed time counts once it is complete (Enter, or
// the focus leaving), never digit by digit, so the "1" of "10:00" is not taken
// for one o'clock; what cannot be read as a time beeps and gives way to the
// time shown before. Typed times are cut to the start of their slot.
#ifndef TARVOK_COMMON_VIEW_TIME_FIELD_H_
#define TARVOK_COMMON_VIEW_TIME_FIELD_H_

#include <QLineEdit>
#include <QTime>
#include <optional>

namespace tarvok {

// A typed time: "9", "9:30", "0930", "9.30", "9:30pm", "9:30 am" (an hour
// of 1..12 with am/pm, 0..23 without); nullopt for anything else.
[[nodiscard]] std::optional<QTime> ReadTypedTime(const QString& text);

class TimeField : public QLineEdit {
  Q_OBJECT

 public:
  // `twelve_hour`: the clock style of the user's national settings.
  explicit TimeField(bool twelve_hour, QWidget* parent = nullptr);

  [[nodiscard]] QTime time() const { return time_; }
  // Shows `time` without announcing it.
  void setTime(QTime time);
  // The earliest time the field takes (the start, for an end time).
  void setMinimumTime(QTime time);

 signals:
  // A time was typed or stepped to: already cut to its slot and kept within
  // the minimum.
  void timeChanged(QTime time);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void TakeTyped();
  void Step(int minutes);
  void Enter(QTime time);
  [[nodiscard]] QString TextOf(QTime time) const;

  bool twelve_hour_;
  QTime time_{0, 0};
  QTime minimum_{0, 0};
};

}  // namespace tarvok

#endif  // TARVOK_COMMON_VIEW_TIME_FIELD_H_
