// The Planner view (command 153, class PlannerClass): the year grid
// (PlannerMrezaClass) with its two mode buttons, and the panel
// (PlannerMiniClass) with the "From:" and "To:" buttons, the colour list,
// the text, the selected day's projects and "&Ok", "&Delete", "&Reset".
//
// The view draws and forwards: the panel's state and what its buttons do
// belong to the ProjectForm, which stores through the PlannerService.
#ifndef TARVOK_PLANNER_VIEW_PLANNER_VIEW_H_
#define TARVOK_PLANNER_VIEW_PLANNER_VIEW_H_

#include <memory>

#include "shell/view/organizer_view.h"
#include "shell/view/view_registry.h"

class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tarvok {

class PlannerGrid;
class PlannerModule;
class ProjectForm;

class PlannerView : public OrganizerView {
  Q_OBJECT

 public:
  explicit PlannerView(const ViewContext& context, QWidget* parent = nullptr);
  ~PlannerView() override;

  void HandleCommand(int command, int param) override;

  PlannerGrid* grid() const { return grid_; }
  ProjectForm& form() const { return *form_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* delete_button() const { return delete_; }
  QComboBox* colours() const { return colours_; }
  QPlainTextEdit* text() const { return text_; }
  QListWidget* projects() const { return projects_; }

 private:
  QWidget* BuildPanel();
  void ChooseDate(bool start);
  // Puts the form's state into the controls.
  void ShowForm();

  ViewContext context_;
  PlannerModule* planner_;
  std::unique_ptr<ProjectForm> form_;
  PlannerGrid* grid_ = nullptr;
  QPushButton* projects_mode_ = nullptr;
  QPushButton* overview_mode_ = nullptr;
  QPushButton* from_ = nullptr;
  QPushButton* to_ = nullptr;
  QComboBox* colours_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QListWidget* projects_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* reset_ = nullptr;
  bool showing_ = false;  // while ShowForm fills the controls
};

}  // namespace tarvok

#endif  // TARVOK_PLANNER_VIEW_PLANNER_VIEW_H_
