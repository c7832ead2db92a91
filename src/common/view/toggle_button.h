// A two-state picture button (the day page's recurring, alarm and call
// toggles, and the page buttons): one picture while off, another while on.
// A click does not change the state by itself; the view decides and calls
// SetOn.
#ifndef TARVOK_COMMON_VIEW_TOGGLE_BUTTON_H_
#define TARVOK_COMMON_VIEW_TOGGLE_BUTTON_H_

#include <QIcon>
#include <QToolButton>

namespace tarvok {

class ToggleButton : public QToolButton {
  Q_OBJECT

 public:
  // `id` becomes the objectName; `off_icon` and `on_icon` are resource paths.
  ToggleButton(int id, const QString& off_icon, const QString& on_icon, const QString& tip,
               QWidget* parent = nullptr);

  void SetOn(bool on);
  bool on() const { return on_; }

 private:
  QIcon off_;
  QIcon on_icon_;
  bool on_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_COMMON_VIEW_TOGGLE_BUTTON_H_
