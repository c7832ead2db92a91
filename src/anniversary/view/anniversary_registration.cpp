/*
 * Registers the Anniversary view's factory, which returns null instead of a view when the context
 * carries no workspace.
 */
#include "anniversary/view/anniversary_registration.h"

#include "anniversary/view/anniversary_view.h"
#include "shell/view/view_kind.h"

namespace tarvok {

void RegisterAnniversaryModule(ViewRegistry& registry) {
  registry.RegisterView(kViewAnniversary, [](const ViewContext& context) -> OrganizerView* {
    if (context.workspace == nullptr) return nullptr;
    return new AnniversaryView(context);
  });
}

}  // namespace tarvok
