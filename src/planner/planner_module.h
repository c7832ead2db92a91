// The Planner as one unit over a user's Workspace: the planner chains, the
// PlannerService over them and the options (planner.op). The Planner view,
// the batch interface and the tests all build on it.
#ifndef TARVOK_PLANNER_PLANNER_MODULE_H_
#define TARVOK_PLANNER_PLANNER_MODULE_H_

#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "planner/planner_options.h"
#include "planner/planner_service.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class PlannerModule final : public WorkspaceModule {
 public:
  explicit PlannerModule(Workspace& workspace);

  const char* name() const override { return "planner"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::optional<int32_t> HighestIdInUse() override;
  std::vector<const RecordKind*> RecordKinds() const override;
  void CheckOpen(std::vector<std::string>* problems) override;
  ChainList& list() { return list_; }
  PlannerService& service() { return service_; }
  PlannerOptions& options() { return options_; }
  Workspace& workspace() { return workspace_; }
  // The date the module shows: today when the data is opened.
  Date& date() { return date_; }

 private:
  Workspace& workspace_;
  ChainList list_;
  PlannerService service_;
  PlannerOptions options_;
  Date date_;
};

}  // namespace tarvok

#endif  // TARVOK_PLANNER_PLANNER_MODULE_H_
