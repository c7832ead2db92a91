#include "shell/workspace_check.h"

#include <cinttypes>
#include <cstdio>

#include "daystore/chain_check.h"
#include "daystore/day_directory.h"
#include "daystore/id_pool.h"

namespace tarvok {
namespace {

// A day store too short for its directory cannot be opened at all; it is
// reported without being opened.
bool DayStoreTooShort(Workspace& workspace, std::vector<std::string>* problems) {
  FileSystem& fs = workspace.fs();
  const std::string& day_store = workspace.Path(WorkspaceFile::kOrganizFl);
  if (!fs.Exists(day_store)) return false;
  DayDirectory probe;
  if (probe.TryOpen(fs, day_store, Access::kRead) != DayDirectory::Status::kDamaged) return false;
  char line[160];
  std::snprintf(line, sizeof line,
                "organiz.fl: %" PRId64 " bytes, shorter than its day directory of %" PRId64
                " bytes",
                static_cast<int64_t>(fs.FileSize(day_store)), static_cast<int64_t>(kDirectorySize));
  problems->push_back(line);
  return true;
}

void Add(std::vector<std::string> lines, std::vector<std::string>* problems) {
  for (std::string& line : lines) problems->push_back(std::move(line));
}

}  // namespace

std::vector<std::string> CheckWorkspace(Workspace& workspace) {
  std::vector<std::string> problems;
  if (DayStoreTooShort(workspace, &problems)) return problems;
  for (const auto& module : workspace.modules()) {
    module->CheckClosed(workspace.fs(), workspace.user().directory, &problems);
  }
  // The opening rebuilds a damaged id pool, so the pool is checked first.
  Add(CheckIdPool(workspace.fs(), workspace.Path(WorkspaceFile::kUniqueFl)), &problems);
  workspace.Open();
  Add(CheckDayStore(workspace.day_directory(), workspace.RecordKinds()), &problems);
  for (const auto& module : workspace.modules()) module->CheckOpen(&problems);
  workspace.Close();
  return problems;
}

}  // namespace tarvok
