// The To Do list as one unit over a user's Workspace: the activities in the
// day store (a chain per day and one per month), the To Do options (task.op),
// the TaskService, and the date the To Do view shows. The view, the batch
// interface and the tests all build on it.
#ifndef TARVOK_TODO_TODO_MODULE_H_
#define TARVOK_TODO_TODO_MODULE_H_

#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "todo/task_service.h"
#include "todo/task_store.h"
#include "todo/todo_options.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class TodoModule final : public WorkspaceModule {
 public:
  explicit TodoModule(Workspace& workspace);

  const char* name() const override { return "todo"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::optional<int32_t> HighestIdInUse() override;
  std::vector<const RecordKind*> RecordKinds() const override;
  void CheckOpen(std::vector<std::string>* problems) override;

  ChainList& list() { return list_; }
  TaskStore& store() { return store_; }
  TaskService& service() { return service_; }
  TodoOptions& options() { return options_; }
  Workspace& workspace() { return workspace_; }
  // The date the module shows: today when the data is opened.
  Date& date() { return date_; }

 private:
  Workspace& workspace_;
  ChainList list_;
  TaskStore store_;
  TaskService service_;
  TodoOptions options_;
  Date date_;
};

}  // namespace tarvok

#endif  // TARVOK_TODO_TODO_MODULE_H_
