// The Notes as one unit over a user's Workspace: the note-text chains (one per
// folder), the folder file notes.tem, and the NotesService. The Notes view,
// the batch interface and the tests all build on it; nothing else wires the
// notes.
#ifndef TARVOK_NOTES_NOTES_MODULE_H_
#define TARVOK_NOTES_NOTES_MODULE_H_

#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "notes/note_store.h"
#include "notes/notes_service.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class NotesModule final : public WorkspaceModule {
 public:
  explicit NotesModule(Workspace& workspace);

  const char* name() const override { return "notes"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::optional<int32_t> HighestIdInUse() override;
  std::vector<const RecordKind*> RecordKinds() const override;
  void CheckOpen(std::vector<std::string>* problems) override;

  ChainList& list() { return list_; }
  NoteStore& store() { return store_; }
  NotesService& service() { return service_; }
  Workspace& workspace() { return workspace_; }

 private:
  Workspace& workspace_;
  ChainList list_;
  NoteStore store_;
  NotesService service_;
};

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTES_MODULE_H_
