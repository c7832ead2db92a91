/*
 * TaskService turns editor requests into changes to the To Do store. Each public operation first
 * refuses while a link is being built, then validates or reads the activity's primary copy, and
 * only then shows a wait cursor and touches the store. StoreNew takes a fresh itemId from the
 * IdPool. Change, Finish and Return all go through Replace, which takes the old copies out and
 * stores the new version, or stores the old one back when that fails. Every refusal is shown
 * through the Host and also returned in the TaskOutcome. The optional observer hears about moved
 * linked activities and deleted ones.
 */
#include "todo/task_service.h"

#include "common/program_sounds.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

// String-table ids of the Yes/No questions asked before deleting, finishing and returning.
inline constexpr int kStrDeleteTodo = 1130;
inline constexpr int kStrFinishTodo = 1131;
inline constexpr int kStrReturnTodo = 1132;

// Only priority and dates come from the draft. Offsets are set by TaskStore::Store, and item_id
// and link_count by the caller.
TaskRecord RecordOf(const TaskDraft& draft) {
  TaskRecord record;
  record.priority = draft.priority;
  record.start = draft.start;
  record.end = draft.end;
  return record;
}

}  // namespace

// Pairs the id with its string-table text, so the Host gets both.
TaskRefusal TaskMessage(int id) { return TaskRefusal{id, std::string(String(id))}; }

TaskService::TaskService(TaskStore& store, IdPool& ids, Host& host)
    : store_(store), ids_(ids), host_(host) {}

// Checks run in order and the first failure wins. Every refusal here except the too-long span uses
// id 0 with its own text.
std::optional<TaskRefusal> TaskService::CheckDraft(const TaskDraft& draft) {
  if (draft.text.empty()) return TaskRefusal{0, "The To Do activity has no text."};
  // Accepts kLowestPriority through kCompletedPriority inclusive.
  if (draft.priority < kLowestPriority || draft.priority > kCompletedPriority) {
    return TaskRefusal{0, "The priority is 1 to 9."};
  }
  // DayNumber is negative for a date outside the calendar.
  if (DayNumber(draft.start) < 0 || DayNumber(draft.end) < 0) {
    return TaskRefusal{0, "The dates lie outside the calendar."};
  }
  // The limit is inclusive. 1 January to 2 July 1997 is a span of 182 and passes, while one day
  // more is refused with kStrToDoTooLong.
  const int span = TaskSpan(draft.start, draft.end);
  if (span < 0) return TaskRefusal{0, "The end date lies before the start date."};
  if (span > kMaxTaskSpan) return TaskMessage(kStrToDoTooLong);
  return std::nullopt;
}

// The returned outcome has done false and primary -1, with the refusal kept after it was shown.
TaskOutcome TaskService::Refuse(TaskRefusal refusal) {
  host_.Inform(refusal.id, refusal.text);
  TaskOutcome outcome;
  outcome.refusal = std::move(refusal);
  return outcome;
}

// Writes the refusal into *outcome and returns true, so callers can return that outcome unchanged.
bool TaskService::RefuseWhileLinking(const TaskContext& context, TaskOutcome* outcome) {
  if (!context.linking) return false;
  *outcome = Refuse(TaskMessage(kStrLinkingInProgress));
  return true;
}

// Silent unless set_sound_on(true) was called; sound_on_ starts false.
void TaskService::Sound(int n) {
  if (sound_on_) host_.PlaySound(n);
}

TaskOutcome TaskService::StoreNew(const TaskContext& context, const TaskDraft& draft) {
  TaskOutcome outcome;
  if (RefuseWhileLinking(context, &outcome)) return outcome;
  if (auto refusal = CheckDraft(draft)) return Refuse(*refusal);
  WaitCursor wait(host_);
  TaskRecord record = RecordOf(draft);
  // kNoId means the IdPool could not hand out an id, so nothing has been stored yet.
  record.item_id = ids_.NewId();
  if (record.item_id == kNoId) return Refuse({0, "unique.fl cannot be read or written."});
  // A failed Store has already taken out its partial copies, so only the id needs to go back to
  // the pool.
  if (store_.Store(record, draft.text, &outcome.primary) != kOk) {
    ids_.GiveBack(record.item_id);
    return Refuse({0, "The To Do activity could not be stored."});
  }
  outcome.done = true;
  Sound(kSoundStored);
  return outcome;
}

TaskOutcome TaskService::Replace(const TaskRow& old, TaskRecord record, const std::string& text) {
  WaitCursor wait(host_);
  // The new version keeps the itemId and LinkCount, so links and other references to the activity
  // stay valid after it is rewritten.
  record.item_id = old.record.item_id;
  record.link_count = old.record.link_count;
  // Removal comes first. If it fails, nothing new is stored and the refusal is returned.
  if (store_.Remove(old.record) != kOk) {
    return Refuse({0, "The To Do activity could not be taken out of its lists."});
  }
  TaskOutcome outcome;
  if (store_.Store(record, text, &outcome.primary) == kOk) {
    outcome.done = true;
    // Storing again gives the primary copy a new offset, so a linked activity's observer must be
    // told where it now lies.
    if (record.linked() && observer_ != nullptr) observer_->OnTaskMoved(record, outcome.primary);
    Sound(kSoundStored);
    return outcome;
  }
  // The new version could not be stored, so the old record and its full text are stored back. If
  // even that fails, the Host's Fatal is the last resort.
  int32_t back = -1;
  if (store_.Store(old.record, old.text, &back) != kOk) {
    host_.Fatal(0, "The To Do activity could neither be changed nor put back.");
  }
  if (old.record.linked() && observer_ != nullptr) observer_->OnTaskMoved(old.record, back);
  outcome = Refuse({0, "The To Do activity could not be stored; it is kept as it was."});
  // The caller learns the old activity's new place, since its previous primary offset no longer
  // holds it.
  outcome.primary = back;
  return outcome;
}

TaskOutcome TaskService::Change(const TaskContext& context, int32_t primary,
                                const TaskDraft& draft) {
  TaskOutcome outcome;
  if (RefuseWhileLinking(context, &outcome)) return outcome;
  if (auto refusal = CheckDraft(draft)) return Refuse(*refusal);
  // ReadPrimary gives nullopt when `primary` is not a readable primary copy, such as the offset of
  // a day or month copy.
  std::optional<TaskRow> old = store_.ReadPrimary(primary);
  if (!old) return Refuse({0, "The To Do activity cannot be read."});
  return Replace(*old, RecordOf(draft), draft.text);
}

TaskOutcome TaskService::Delete(const TaskContext& context, int32_t primary, bool confirm) {
  TaskOutcome outcome;
  if (RefuseWhileLinking(context, &outcome)) return outcome;
  std::optional<TaskRow> old = store_.ReadPrimary(primary);
  if (!old) return Refuse({0, "The To Do activity cannot be read."});
  // A No answer returns done false with no refusal and no message.
  if (confirm && !host_.Ask(kStrDeleteTodo)) return outcome;
  {
    WaitCursor wait(host_);
    if (store_.Remove(old->record) != kOk) {
      return Refuse({0, "The To Do activity could not be taken out of its lists."});
    }
  }
  // The itemId goes back only once every copy is out. The observer is told with to_undo_bin set.
  ids_.GiveBack(old->record.item_id);
  if (observer_ != nullptr) observer_->OnTaskRemoved(old->offset, old->record, true);
  outcome.done = true;
  Sound(kSoundDeleted);
  return outcome;
}

TaskOutcome TaskService::Finish(const TaskContext& context, int32_t primary) {
  TaskOutcome outcome;
  if (RefuseWhileLinking(context, &outcome)) return outcome;
  std::optional<TaskRow> old = store_.ReadPrimary(primary);
  if (!old) return Refuse({0, "The To Do activity cannot be read."});
  // The question is asked before the completed check. An already completed activity still gets the
  // question, then is left alone with done false.
  if (!host_.Ask(kStrFinishTodo) || old->record.completed()) return outcome;
  TaskRecord record = old->record;
  record.priority = kCompletedPriority;
  // Both dates become the shown date, so a span collapses to one day. A 3–9 June activity finished
  // while 5 June is shown afterwards appears on 5 June only.
  record.start = record.end = context.shown;
  return Replace(*old, record, old->text);
}

TaskOutcome TaskService::Return(const TaskContext& context, int32_t primary) {
  TaskOutcome outcome;
  if (RefuseWhileLinking(context, &outcome)) return outcome;
  std::optional<TaskRow> old = store_.ReadPrimary(primary);
  if (!old) return Refuse({0, "The To Do activity cannot be read."});
  if (!host_.Ask(kStrReturnTodo) || !old->record.completed()) return outcome;
  TaskRecord record = old->record;
  // Return keeps the dates the finish gave it and only lifts the priority to kHighestPriority.
  record.priority = kHighestPriority;
  return Replace(*old, record, old->text);
}

}  // namespace tarvok
