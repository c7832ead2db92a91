// The Reminder view (command 302, class ReminderClass): one day at a glance.
// Its work child (ReminderWorkChild, 10 pixels inside the view) draws the
// heading and four panels - Calendar, To Do, Planner, Anniversary - each
// clipped to its box, and holds the buttons for the previous (100) and next
// (101) day. A click on a panel opens that module's view at the Reminder's
// date.
//
// The panels' contents are gathered by shell/reminder_day.h; the view keeps
// only its own shown date, independent of the modules' dates.
#ifndef TARVOK_SHELL_VIEW_REMINDER_VIEW_H_
#define TARVOK_SHELL_VIEW_REMINDER_VIEW_H_

#include <QWidget>

#include "dates/date.h"
#include "shell/reminder_day.h"
#include "shell/view/organizer_view.h"
#include "shell/view/view_registry.h"

class QPushButton;

namespace tarvok {

inline constexpr char kReminderClassName[] = "ReminderClass";
inline constexpr int kCmdReminderPreviousDay = 100;
inline constexpr int kCmdReminderNextDay = 101;

// The painted heading and panels.
class ReminderPanels : public QWidget {
  Q_OBJECT

 public:
  explicit ReminderPanels(QWidget* parent = nullptr);

  void SetDay(ReminderDay day);
  const ReminderDay& day() const { return day_; }
  // The box of panel `index` (0..3) for the present size.
  [[nodiscard]] QRect PanelRect(int index) const;
  // Panels whose entries did not all fit at the last paint.
  [[nodiscard]] const std::vector<bool>& clipped() const { return clipped_; }

 Q_SIGNALS:
  void PanelClicked(int kind);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  [[nodiscard]] int HeadingHeight() const;
  void PaintPanel(QPainter& painter, int index);

  ReminderDay day_;
  QFont heading_font_;
  QFont title_font_;
  std::vector<bool> clipped_;
};

class ReminderView : public OrganizerView {
  Q_OBJECT

 public:
  explicit ReminderView(const ViewContext& context, QWidget* parent = nullptr);

  void HandleCommand(int command, int param) override;

  const Date& date() const { return date_; }
  ReminderPanels* panels() const { return panels_; }

 private:
  void Step(bool forward);
  void Redraw();
  void OpenPanel(int kind);

  ViewContext context_;
  Date date_;
  ReminderPanels* panels_;
  QPushButton* previous_;
  QPushButton* next_;
};

// Registers the Reminder view (302).
void RegisterReminderView(ViewRegistry& registry);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_REMINDER_VIEW_H_
