/*
 * Ties the planner to a Workspace: the constructor builds the chain list for kPlannerKind, the
 * service over the workspace's day directory and id pool, and the options on planner.op. The
 * workspace then drives it through numbered open and close steps, a consistency check and a scan
 * for the highest item id.
 */
#include "planner/planner_module.h"

#include "daystore/highest_id.h"
#include "planner/planner_check.h"
#include "planner/planner_layout.h"
#include "planner/planner_project.h"
#include "users/option_file.h"

namespace tarvok {

PlannerModule::PlannerModule(Workspace& workspace)
    : workspace_(workspace),
      list_(kPlannerKind),
      service_(workspace.day_directory(), list_, workspace.id_pool(), workspace.host()),
      options_(workspace.fs(), workspace.Path(WorkspaceFile::kPlannerOp)) {}

void PlannerModule::Open(OpenStep step) {
  switch (step) {
    case OpenStep::kModuleDates:
      // The shown date is fixed when this step runs, from the workspace's opening date.
      date_ = workspace_.opened_on();
      break;
    case OpenStep::kPlannerList:
      // Needs the day directory's file open by this step, since the list is set up on it.
      list_.Setup(*workspace_.day_directory().file());
      break;
    case OpenStep::kOptionFiles:
      // A file that cannot be made now is tried again by the module's views,
      // which fall back on the defaults meanwhile.
      (void)EnsureOptionFile(workspace_.fs(), workspace_.Path(WorkspaceFile::kPlannerOp),
                             kPlannerOptions);
      break;
    default:
      break;
  }
}

void PlannerModule::Close(CloseStep step) {
  // Only the kPlannerList step closes anything here.
  if (step == CloseStep::kPlannerList) list_.Close();
}

std::vector<const RecordKind*> PlannerModule::RecordKinds() const { return {&kPlannerKind}; }

void PlannerModule::CheckOpen(std::vector<std::string>* problems) {
  // Problems are appended after any already gathered by other modules.
  for (std::string& line : CheckPlanner(workspace_.day_directory(), list_)) {
    problems->push_back(std::move(line));
  }
  for (std::string& line : CheckOptionFile(
           workspace_.fs(), workspace_.Path(WorkspaceFile::kPlannerOp), kPlannerOptions)) {
    problems->push_back(std::move(line));
  }
}

std::optional<int32_t> PlannerModule::HighestIdInUse() {
  // The id is read from each fixed part at kItemIdOffset (29) across all planner chains.
  return HighestIdInChains(workspace_.day_directory(), kPlannerKind, PlannerProject::kItemIdOffset);
}

}  // namespace tarvok
