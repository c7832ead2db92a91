// The To Do list: its activities in the day store (a chain per day and one per
// month) and its options (task.op).
#ifndef TARVOK_TODO_TODO_MODULE_H_
#define TARVOK_TODO_TODO_MODULE_H_

#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class TodoModule final : public WorkspaceModule {
 public:
  explicit TodoModule(Workspace& workspace);

  const char* name() const override { return "todo"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::vector<const RecordKind*> RecordKinds() const override;
  void CheckOpen(std::vector<std::string>* problems) override;
  ChainList& list() { return list_; }
  // The date the module shows: today when the data is opened.
  Date& date() { return date_; }

 private:
  Workspace& workspace_;
  ChainList list_;
  Date date_;
};

}  // namespace tarvok

#endif  // TARVOK_TODO_TODO_MODULE_H_
