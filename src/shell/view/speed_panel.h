// The upper part of the speed bar: a panel that belongs to the active view.
// The speed bar makes the panel of a view's kind when that view becomes
// active and destroys the one before it; a module gives its view a panel by
// registering a factory (ViewRegistry::RegisterPanel). A kind without one
// gets an empty panel.
#ifndef TARVOK_SHELL_VIEW_SPEED_PANEL_H_
#define TARVOK_SHELL_VIEW_SPEED_PANEL_H_

#include <QWidget>

namespace tarvok {

class SpeedPanel : public QWidget {
  Q_OBJECT

 public:
  SpeedPanel(int kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

  int kind() const { return kind_; }

  // The current date or the view's data changed (command 400): redraw.
  virtual void Refresh() { update(); }

  // How much of the bar's height the panel takes.
  QSize sizeHint() const override { return QSize(160, 190); }

 private:
  int kind_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_SPEED_PANEL_H_
