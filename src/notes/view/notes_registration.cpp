/*
 * Registers the notes view's factory. The factory yields nullptr when the context has no
 * workspace, and otherwise a new NotesView.
 */
#include "notes/view/notes_registration.h"

#include "notes/view/notes_view.h"
#include "shell/view/view_kind.h"

namespace tarvok {

void RegisterNotesModule(ViewRegistry& registry) {
  registry.RegisterView(kViewNotes, [](const ViewContext& context) -> OrganizerView* {
    if (context.workspace == nullptr) return nullptr;
    return new NotesView(context);
  });
}

}  // namespace tarvok
