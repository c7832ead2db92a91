#include "notes/notes_module.h"

#include "notes/notes_layout.h"

namespace tarvok {

NotesModule::NotesModule(Workspace& workspace) : workspace_(workspace), list_(kNoteTextKind) {}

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

}  // namespace tarvok
