/*
 * Ties the To Do parts to one workspace and takes them through the workspace's open and close
 * steps. The constructor builds the chain list for the day kind, the store over that list, the
 * service over the store, and the options over task.op. store_ needs list_ and service_ needs
 * store_, which the member order guarantees. Open sets the shown date, sets up the list and makes
 * the options file, each at its own step. Close releases the list at its step.
 */
#include "todo/todo_module.h"

#include "daystore/highest_id.h"
#include "todo/task_check.h"
#include "todo/task_record.h"
#include "todo/todo_layout.h"
#include "users/option_file.h"

namespace tarvok {

TodoModule::TodoModule(Workspace& workspace)
    : workspace_(workspace),
      list_(kTodoDayKind),
      store_(workspace.day_directory(), list_),
      service_(store_, workspace.id_pool(), workspace.host()),
      options_(workspace.fs(), workspace.Path(WorkspaceFile::kTaskOp)) {}

void TodoModule::Open(OpenStep step) {
  switch (step) {
    case OpenStep::kModuleDates:
      // The shown date starts as the day the workspace was opened.
      date_ = workspace_.opened_on();
      break;
    case OpenStep::kTodoList:
      // Only the day kind's list is set up, on the day directory's open file.
      list_.Setup(*workspace_.day_directory().file());
      break;
    case OpenStep::kOptionFiles:
      // A file that cannot be made now is tried again by the module's views,
      // which fall back on the defaults meanwhile.
      (void)EnsureOptionFile(workspace_.fs(), workspace_.Path(WorkspaceFile::kTaskOp),
                             kTodoOptions);
      break;
    default:
      break;
  }
}

void TodoModule::Close(CloseStep step) {
  // Every other close step is ignored.
  if (step == CloseStep::kTodoList) list_.Close();
}

std::vector<const RecordKind*> TodoModule::RecordKinds() const {
  return {&kTodoDayKind, &kTodoMonthKind};
}

void TodoModule::CheckOpen(std::vector<std::string>* problems) {
  // The task check's problems are appended first, then those of the options file, in the order
  // each check returns them.
  for (std::string& line : CheckTasks(workspace_.day_directory(), workspace_.fs(),
                                      workspace_.Path(WorkspaceFile::kUniqueFl))) {
    problems->push_back(std::move(line));
  }
  for (std::string& line :
       CheckOptionFile(workspace_.fs(), workspace_.Path(WorkspaceFile::kTaskOp), kTodoOptions)) {
    problems->push_back(std::move(line));
  }
}

std::optional<int32_t> TodoModule::HighestIdInUse() {
  // Every activity has its primary copy in a month chain.
  return HighestIdInChains(workspace_.day_directory(), kTodoMonthKind, TaskRecord::kItemIdOffset);
}

}  // namespace tarvok
