// Messages as one unit over a user's Workspace: the own mailbox in user.mli
// (made with the settings file at the opening), the MessagesService with the
// state of this run, and the mailbox's check. The views, the batch interface
// and the tests all build on it.
#ifndef TARVOK_MESSAGES_MESSAGES_MODULE_H_
#define TARVOK_MESSAGES_MESSAGES_MODULE_H_

#include <string>
#include <vector>

#include "messages/messages_service.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class MessagesModule final : public WorkspaceModule {
 public:
  explicit MessagesModule(Workspace& workspace);

  const char* name() const override { return "messages"; }
  void CheckOpen(std::vector<std::string>* problems) override;

  MessagesService& service() { return service_; }
  Workspace& workspace() { return workspace_; }

 private:
  Workspace& workspace_;
  MessagesService service_;
};

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_MESSAGES_MODULE_H_
