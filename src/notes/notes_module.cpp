/*
 * Wires the Notes onto a Workspace: a ChainList, a NoteStore over it and a NotesService over the
 * store, reached through the workspace's open, close, check and highest-id calls.
 */
#include "notes/notes_module.h"

#include "daystore/highest_id.h"
#include "notes/note_record.h"
#include "notes/notes_check.h"
#include "notes/notes_layout.h"

namespace tarvok {

// Members are built in declaration order, which matches this list; the store needs list_ built
// first and the service needs store_, since each takes a reference to the one before.
NotesModule::NotesModule(Workspace& workspace)
    : workspace_(workspace),
      list_(kNoteTextKind),
      store_(workspace.day_directory(), list_),
      service_(store_, workspace.id_pool(), workspace.fs(),
               workspace.Path(WorkspaceFile::kNotesTem), workspace.host()) {}

void NotesModule::Open(OpenStep step) {
  switch (step) {
    case OpenStep::kNoteTexts:
      list_.Setup(*workspace_.day_directory().file());
      break;
    default:
      break;
  }
}

void NotesModule::Close(CloseStep step) {
  if (step == CloseStep::kNoteTexts) list_.Close();
}

std::vector<const RecordKind*> NotesModule::RecordKinds() const { return {&kNoteTextKind}; }

void NotesModule::CheckOpen(std::vector<std::string>* problems) {
  for (std::string& line :
       CheckNotes(workspace_.fs(), workspace_.Path(WorkspaceFile::kNotesTem), store_)) {
    problems->push_back(std::move(line));
  }
}

std::optional<int32_t> NotesModule::HighestIdInUse() {
  return HighestIdInChains(workspace_.day_directory(), kNoteTextKind, NoteRecord::kItemIdOffset);
}

}  // namespace tarvok
