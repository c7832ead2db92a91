/*
 * Ties the messages service to a workspace's user, files, host and clock, and when the workspace
 * opens reports problems with the user's own mailbox.
 */
#include "messages/messages_module.h"

#include "messages/mailbox_check.h"

namespace tarvok {

MessagesModule::MessagesModule(Workspace& workspace)
    : workspace_(workspace),
      service_(workspace.user(), workspace.fs(), workspace.host(), workspace.today()) {}

void MessagesModule::CheckOpen(std::vector<std::string>* problems) {
  const ProfileFile file(workspace_.Path(WorkspaceFile::kUserMli), workspace_.fs());
  std::optional<ProfileText> text = file.Read();
  if (!text) {
    problems->push_back("user.mli: cannot be read");
    return;
  }
  // Each problem line is moved onto the end of the caller's list, after whatever was already
  // there.
  for (std::string& line : CheckMailbox(*text)) problems->push_back(std::move(line));
}

}  // namespace tarvok
