/*
 * Reads typed times and keeps a TimeField's shown text, stored time and minimum in step. Typed
 * text is read only by TakeTyped, on Enter or when the focus leaves. Both typing and the step keys
 * end in Enter, which cuts the time to its slot, raises it to the minimum, shows it and emits
 * timeChanged; setTime alone changes the time without a signal.
 */
#include "common/view/time_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>

namespace tarvok {
namespace {

// Start of the day's last five-minute slot, 1435 minutes (23:55): the upper bound for Step.
constexpr int kLastSlot = 23 * 60 + 55;

int MinutesOf(QTime time) { return time.hour() * 60 + time.minute(); }
QTime TimeOfMinutes(int minutes) { return QTime(minutes / 60, minutes % 60); }
// Rounds down to a multiple of five minutes, e.g. 9:37 becomes 9:35, with seconds dropped.
QTime SlotOf(QTime time) { return QTime(time.hour(), time.minute() - time.minute() % 5); }

}  // namespace

std::optional<QTime> ReadTypedTime(const QString& text) {
  // Minutes need exactly two digits. With no separator the hour gives back a digit when it must,
  // so "930" reads as 9 and 30, like "0930".
  static const QRegularExpression pattern(
      R"(^\s*(\d{1,2})(?:\s*[:.]?\s*(\d{2}))?\s*(am|pm|a|p)?\s*$)",
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  int hour = match.captured(1).toInt();
  const int minute = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
  const QString half = match.captured(3).toLower();
  if (minute > 59) return std::nullopt;
  if (!half.isEmpty()) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // 12 am becomes hour 0 and 12 pm stays 12 (12 % 12 + 12); 1:15 pm gives 1 + 12 = 13.
    hour = hour % 12 + (half.startsWith('p') ? 12 : 0);
  } else if (hour > 23) {
    return std::nullopt;
  }
  return QTime(hour, minute);
}

TimeField::TimeField(bool twelve_hour, QWidget* parent)
    : QLineEdit(parent), twelve_hour_(twelve_hour) {
  setText(TextOf(time_));
  setMaxLength(9);
  connect(this, &QLineEdit::returnPressed, this, &TimeField::TakeTyped);
}

QString TimeField::TextOf(QTime time) const {
  return time.toString(twelve_hour_ ? "hh:mm ap" : "HH:mm");
}

void TimeField::setTime(QTime time) {
  time_ = time;
  setText(TextOf(time));
}

void TimeField::setMinimumTime(QTime time) { minimum_ = time; }

void TimeField::Enter(QTime time) {
  QTime slot = SlotOf(time);
  if (slot < minimum_) slot = minimum_;
  setTime(slot);
  emit timeChanged(slot);
}

void TimeField::TakeTyped() {
  // Unchanged text, such as the focus leaving without an edit, emits nothing.
  if (text() == TextOf(time_)) return;
  const std::optional<QTime> typed = ReadTypedTime(text());
  if (!typed) {
    QApplication::beep();
    setTime(time_);
    return;
  }
  Enter(*typed);
}

void TimeField::Step(int minutes) {
  const int from = MinutesOf(SlotOf(time_));
  // Starts from the current slot. E.g. from 23:50, Page Up gives 1490, clamped to 1435 (23:55).
  // selectAll lets the next typed text replace the whole time.
  Enter(TimeOfMinutes(std::clamp(from + minutes, MinutesOf(minimum_), kLastSlot)));
  selectAll();
}

void TimeField::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      // The step keys stop here and never reach QLineEdit, so the cursor does not move.
      return Step(5);
    case Qt::Key_Down:
      return Step(-5);
    case Qt::Key_PageUp:
      return Step(60);
    case Qt::Key_PageDown:
      return Step(-60);
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void TimeField::focusOutEvent(QFocusEvent* event) {
  TakeTyped();
  QLineEdit::focusOutEvent(event);
}

}  // namespace tarvok
