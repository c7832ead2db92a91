// The To Do view (command 151, class TaskClass): the activities of the shown
// day (21) or month (22) in priority order, a page of 400 rows at a time, and
// under them the editor: the date box (its left half changes the start 17,
// its right half the end 18, in the Mini Calendar), the text 14 with the
// suggestions 403, the priority buttons 1..9, and OK 11, Delete 12, Reset
// 13, Finish 16 and Return 15 (the last two in the day list only).
//
// The view draws and forwards: the editor's state and rules belong to the
// TaskEditor, which stores through the TaskService. Every command arrives
// through HandleCommand, whether from a control, a key or the frame.
#ifndef TARVOK_TODO_VIEW_TODO_VIEW_H_
#define TARVOK_TODO_VIEW_TODO_VIEW_H_

#include <array>
#include <memory>

#include "shell/view/organizer_view.h"
#include "shell/view/view_registry.h"
#include "todo/task_service.h"
#include "todo/task_store.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tarvok {

class TaskEditor;
class TodoModule;

class TodoView : public OrganizerView {
  Q_OBJECT

 public:
  explicit TodoView(const ViewContext& context, QWidget* parent = nullptr);
  ~TodoView() override;

  void HandleCommand(int command, int param) override;

  // The Mini Calendar's answer for the start (17) or the end (18).
  void ChooseDate(int command, const Date& date);

  TaskListMode mode() const { return mode_; }
  const TaskPage& page() const { return page_; }
  const TaskEditor& editor() const { return *editor_; }
  QListWidget* list() const { return list_; }

 private:
  void BuildControls();
  void Connect();

  // The commands.
  void ShowList(TaskListMode mode, int page);
  void SelectRow();
  void TextChanged();
  void Ok();
  void Delete(int param);
  void Finish();
  void Return();
  void Reset();
  void AskDate(int command);
  void Suggestions();
  void SetPriority(int priority);
  void Step(int direction);
  void SelectNeighbour(int direction);
  void MoveFocus(int direction);

  // After a store or a delete: the list again, the editor reset and the other
  // views told.
  void Stored();
  TaskContext Context() const;
  // Puts the editor's state into the controls.
  void ShowEditor();

  ViewContext context_;
  TodoModule& module_;
  std::unique_ptr<TaskEditor> editor_;
  TaskListMode mode_ = TaskListMode::kDay;
  TaskPage page_;
  QLabel* heading_ = nullptr;
  QLabel* page_label_ = nullptr;
  QToolButton* day_button_ = nullptr;
  QToolButton* month_button_ = nullptr;
  QToolButton* previous_ = nullptr;
  QToolButton* next_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* start_ = nullptr;  // the date box: its left half
  QPushButton* end_ = nullptr;    // and its right half
  QLineEdit* text_ = nullptr;
  QPushButton* suggestions_ = nullptr;
  std::array<QToolButton*, 9> priorities_{};
  QPushButton* ok_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* finish_ = nullptr;
  QPushButton* return_ = nullptr;
  bool showing_ = false;  // the controls are being filled: their signals are not edits
};

}  // namespace tarvok

#endif  // TARVOK_TODO_VIEW_TODO_VIEW_H_
