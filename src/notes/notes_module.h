// The Notes: the note texts in the day store (a chain per folder).
#ifndef TARVOK_NOTES_NOTES_MODULE_H_
#define TARVOK_NOTES_NOTES_MODULE_H_

#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class NotesModule final : public WorkspaceModule {
 public:
  explicit NotesModule(Workspace& workspace);

  const char* name() const override { return "notes"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::vector<const RecordKind*> RecordKinds() const override;

  ChainList& list() { return list_; }

 private:
  Workspace& workspace_;
  ChainList list_;
};

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTES_MODULE_H_
