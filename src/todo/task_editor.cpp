/*
 * Holds the To Do editor's draft and selection, and checks each command against them before
 * passing it to TaskService. Select reloads the whole activity from the store. The setters change
 * the draft and set the changed flag. After every command the service reports as done, the editor
 * is reset to a new activity on the shown day.
 */
#include "todo/task_editor.h"

#include "common/string_ids.h"

namespace tarvok {

void TaskEditor::Reset(const Date& shown) {
  selected_.reset();
  draft_ = TaskDraft{shown, shown, kLowestPriority, {}};
  changed_ = false;
}

void TaskEditor::Select(const TaskRow& row) {
  // The row keeps only the start of the text; the editor wants all of it.
  std::optional<TaskRow> whole = store_.ReadPrimary(row.primary_at());
  selected_ = whole ? *whole : row;
  const TaskRecord& r = selected_->record;
  draft_ = TaskDraft{r.start, r.end, r.priority, selected_->text};
  changed_ = false;
}

void TaskEditor::SetText(std::string text) {
  draft_.text = std::move(text);
  changed_ = true;
}

void TaskEditor::SetPriority(int priority) {
  if (completed()) {
    host_.Inform(kStrToDoCompletedPriority);
    return;
  }
  // Priority changes only once there is text and only within 1..9; out-of-range values are ignored
  // without a beep.
  if (draft_.text.empty() || priority < kLowestPriority || priority > kHighestPriority) return;
  draft_.priority = priority;
  changed_ = true;
}

void TaskEditor::SetStart(const Date& date) {
  if (completed()) {
    host_.Inform(kStrToDoCompletedDate);
    return;
  }
  if (DayNumber(date) < 0) return;
  draft_.start = date;
  // A start past the end drags the end along; e.g. a start of 10 June with an end of 3 June gives
  // 10 to 10 June.
  if (DayNumber(date) > DayNumber(draft_.end)) draft_.end = date;
  changed_ = true;
}

void TaskEditor::SetEnd(const Date& date) {
  if (completed()) {
    host_.Inform(kStrToDoCompletedDate);
    return;
  }
  // A date outside the calendar is refused with the same beep as an end before the start.
  if (DayNumber(date) < 0 || DayNumber(date) < DayNumber(draft_.start)) {
    host_.Beep();
    return;
  }
  draft_.end = date;
  changed_ = true;
}

TaskOutcome TaskEditor::After(TaskOutcome outcome, const TaskContext& context) {
  if (outcome.done) Reset(context.shown);
  return outcome;
}

TaskOutcome TaskEditor::Ok(const TaskContext& context) {
  // While linking, the draft goes to StoreNew whatever the enabled state, and no Reset follows.
  if (context.linking) return service_.StoreNew(context, draft_);  // refused with 1009
  if (!ok_enabled()) {
    host_.Beep();
    return {};
  }
  if (is_new()) return After(service_.StoreNew(context, draft_), context);
  return After(service_.Change(context, selected_primary(), draft_), context);
}

TaskOutcome TaskEditor::Delete(const TaskContext& context, bool confirm) {
  // While linking, the enabled check is skipped and the service decides.
  if (!context.linking && !delete_enabled()) {
    host_.Beep();
    return {};
  }
  return After(service_.Delete(context, selected_primary(), confirm), context);
}

TaskOutcome TaskEditor::Finish(const TaskContext& context) {
  if (!context.linking && !finish_enabled()) {
    host_.Beep();
    return {};
  }
  return After(service_.Finish(context, selected_primary()), context);
}

TaskOutcome TaskEditor::Return(const TaskContext& context) {
  if (!context.linking && !return_enabled()) {
    host_.Beep();
    return {};
  }
  return After(service_.Return(context, selected_primary()), context);
}

}  // namespace tarvok
