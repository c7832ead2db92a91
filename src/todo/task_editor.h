// The To Do view's editor as a core object: the draft (start, end, priority,
// text), whether it holds a new activity or a selected one, the changed flag,
// and the rules of its commands. The view draws its state and forwards the
// commands; refusals are told through the Host.
#ifndef TARVOK_TODO_TASK_EDITOR_H_
#define TARVOK_TODO_TASK_EDITOR_H_

#include <optional>
#include <string>

#include "common/host.h"
#include "todo/task_service.h"
#include "todo/task_store.h"

namespace tarvok {

class TaskEditor {
 public:
  TaskEditor(TaskService& service, TaskStore& store, Host& host)
      : service_(service), store_(store), host_(host) {}

  // Reset (13): a new activity on `shown`, priority 1, no text.
  void Reset(const Date& shown);
  // Selecting a row: the editor holds that activity (whole text).
  void Select(const TaskRow& row);

  // Text changed (14).
  void SetText(std::string text);
  // Priority buttons 1..9: only while there is text; 1006 for a completed
  // activity.
  void SetPriority(int priority);
  // The date box: 1005 for a completed activity; a start after the end moves
  // both; an end before the start is refused with a beep.
  void SetStart(const Date& date);
  void SetEnd(const Date& date);

  // OK (11): stores a new activity or the change; Reset follows on success.
  // A beep while OK is disabled.
  TaskOutcome Ok(const TaskContext& context);
  // Delete (12), Finish (16), Return (15) on the selected activity; Reset
  // follows on success. A beep while disabled.
  TaskOutcome Delete(const TaskContext& context, bool confirm);
  TaskOutcome Finish(const TaskContext& context);
  TaskOutcome Return(const TaskContext& context);

  const TaskDraft& draft() const { return draft_; }
  bool is_new() const { return !selected_; }
  bool changed() const { return changed_; }
  bool completed() const { return selected_ && selected_->record.completed(); }
  // The selected activity's primary copy, -1 for a new one.
  int32_t selected_primary() const { return selected_ ? selected_->primary_at() : -1; }

  bool ok_enabled() const { return changed_ && !draft_.text.empty(); }
  bool delete_enabled() const { return selected_.has_value(); }
  bool finish_enabled() const { return selected_ && !completed(); }
  bool return_enabled() const { return completed(); }

 private:
  TaskOutcome After(TaskOutcome outcome, const TaskContext& context);

  TaskService& service_;
  TaskStore& store_;
  Host& host_;
  std::optional<TaskRow> selected_;
  TaskDraft draft_;
  bool changed_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_TODO_TASK_EDITOR_H_
