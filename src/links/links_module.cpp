#include "links/links_module.h"

#include "common/string_ids.h"
#include "keyed/keyed_file_check.h"
#include "links/links_layout.h"

namespace tarvok {

LinksModule::LinksModule(Workspace& workspace)
    : workspace_(workspace), file_(workspace.fs(), &workspace.host()) {}

void LinksModule::Open(OpenStep step) {
  if (step != OpenStep::kLinkFile) return;
  if (OpenLinkKeyedFile(file_, workspace_.user().directory) != 0) {
    // Held by another copy of the program: the data is in use.
    workspace_.host().Fatal(file_.in_use() ? kStrDatabaseInUse : kStrOpenDatabaseFailed);
  }
}

void LinksModule::Close(CloseStep step) {
  // A close that fails has said so; the workspace closes on regardless.
  if (step == CloseStep::kLinkFile) (void)file_.Close();
}

std::vector<const RecordKind*> LinksModule::RecordKinds() const { return {&kLinkProjectKind}; }

void LinksModule::CheckClosed(FileSystem& fs, const std::string& user_directory,
                              std::vector<std::string>* problems) {
  for (std::string& line : CheckKeyedFile(fs, user_directory, LinkKeyedFileSet())) {
    problems->push_back(std::move(line));
  }
}

}  // namespace tarvok
