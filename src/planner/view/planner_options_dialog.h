// The "Planner Options" dialog (DLG_OPCIJE_PLANER): the colours of the year
// overview's three marks, "Calendar:", "To Do:" and "Planner:", preset from
// planner.op; "&Ok" writes them, "&Help" opens the help.
#ifndef TARVOK_PLANNER_VIEW_PLANNER_OPTIONS_DIALOG_H_
#define TARVOK_PLANNER_VIEW_PLANNER_OPTIONS_DIALOG_H_

#include <QDialog>

#include "common/host.h"
#include "planner/planner_options.h"

class QComboBox;

namespace tarvok {

class PlannerOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  PlannerOptionsDialog(PlannerOptions& options, Host& host, QWidget* parent = nullptr);

  QComboBox* calendar_list() const { return calendar_; }
  QComboBox* todo_list() const { return todo_; }
  QComboBox* planner_list() const { return planner_; }
  void Ok();

 private:
  PlannerOptions& options_;
  Host& host_;
  QComboBox* calendar_;
  QComboBox* todo_;
  QComboBox* planner_;
};

}  // namespace tarvok

#endif  // TARVOK_PLANNER_VIEW_PLANNER_OPTIONS_DIALOG_H_
