// TaskService: storing, changing, deleting, finishing and returning To Do
// activities, as the To Do view (and the batch interface) asks for them.
//
// Refusals are shown through the Host and returned: 1009 while a link is being
// built, 1008 for a span longer than six months; an empty text or an end
// before the start has no message of the string table and is refused with our
// own text. Questions: 1130 (delete, unless told not to ask), 1131 (finish),
// 1132 (return). Sounds 1 after a store and 2 after a delete, while sound is on.
//
// Nothing a user stored is lost by a refused change: a changed, finished or
// returned activity is taken out and stored again; when the new version
// cannot be stored, the old one is stored back with its text, priority,
// dates, itemId and LinkCount.
#ifndef TARVOK_TODO_TASK_SERVICE_H_
#define TARVOK_TODO_TASK_SERVICE_H_

#include <cstdint>
#include <optional>
#include <string>

#include "common/host.h"
#include "daystore/id_pool.h"
#include "todo/task_record.h"
#include "todo/task_store.h"

namespace tarvok {

// Why an edit was refused: a message of the string table (id and text), or
// one of our own (id 0).
struct TaskRefusal {
  int id = 0;
  std::string text;
};

// What the editor stores.
struct TaskDraft {
  Date start;
  Date end;
  int priority = kLowestPriority;
  std::string text;
};

struct TaskContext {
  Date shown;            // the date the view shows
  bool linking = false;  // a link is being built: every edit is refused (1009)
};

struct TaskOutcome {
  bool done = false;
  int32_t primary = -1;                // where the activity's primary copy now lies
  std::optional<TaskRefusal> refusal;  // already shown
};

// What else happens when an activity leaves the store or moves: its links are
// removed or told the new place, and a deleted one goes to the undo bin.
class TaskObserver {
 public:
  virtual ~TaskObserver() = default;
  // The activity whose primary copy was at `offset` was deleted (its itemId
  // went back to the IdPool); when `to_undo_bin` a copy goes to the bin.
  virtual void OnTaskRemoved(int32_t offset, const TaskRecord& record, bool to_undo_bin) = 0;
  // A linked activity was stored again with its primary copy at `new_offset`.
  virtual void OnTaskMoved(const TaskRecord& record, int32_t new_offset) = 0;
};

class TaskService {
 public:
  TaskService(TaskStore& store, IdPool& ids, Host& host);

  void set_sound_on(bool on) { sound_on_ = on; }
  void set_observer(TaskObserver* observer) { observer_ = observer; }

  // OK on a new activity: stored with a fresh itemId.
  TaskOutcome StoreNew(const TaskContext& context, const TaskDraft& draft);
  // OK on the activity whose primary copy is at `primary`: replaced by the
  // draft, keeping its itemId and LinkCount.
  TaskOutcome Change(const TaskContext& context, int32_t primary, const TaskDraft& draft);
  // Delete; asks 1130 first when `confirm`.
  TaskOutcome Delete(const TaskContext& context, int32_t primary, bool confirm);
  // Finish on the shown date: priority 10, start and end the shown date. An
  // activity already completed is left as it is.
  TaskOutcome Finish(const TaskContext& context, int32_t primary);
  // Return to a completed activity: priority 9, its dates kept. Others are
  // left as they are.
  TaskOutcome Return(const TaskContext& context, int32_t primary);

  // What is wrong with a draft, or nullopt.
  static std::optional<TaskRefusal> CheckDraft(const TaskDraft& draft);

 private:
  // Takes out `old` and stores `record` with `text`; on failure puts `old`
  // back.
  TaskOutcome Replace(const TaskRow& old, TaskRecord record, const std::string& text);
  TaskOutcome Refuse(TaskRefusal refusal);
  bool RefuseWhileLinking(const TaskContext& context, TaskOutcome* outcome);
  void Sound(int n);

  TaskStore& store_;
  IdPool& ids_;
  Host& host_;
  TaskObserver* observer_ = nullptr;
  bool sound_on_ = false;
};

// The message of a string-table refusal.
TaskRefusal TaskMessage(int id);

}  // namespace tarvok

#endif  // TARVOK_TODO_TASK_SERVICE_H_
