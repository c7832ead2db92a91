/*
 * Registers the Address Book with the frame's ViewRegistry in two parts. The first is a view
 * factory that builds an AddressView only when the workspace holds an AddressModule. The second is
 * an options command that runs the module's type editor modally and then broadcasts kCmdRefresh,
 * so each open view rebuilds its tabs and card.
 */
#include "address/view/address_registration.h"

#include "address/address_module.h"
#include "address/view/address_view.h"
#include "address/view/type_editor_dialog.h"
#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {

void RegisterAddressModule(ViewRegistry& registry) {
  registry.RegisterView(kViewAddressBook, [](const ViewContext& context) -> OrganizerView* {
    // Returning nullptr here is what lets AddressView's constructor dereference
    // Find<AddressModule>() without checking it.
    if (context.workspace == nullptr || context.workspace->Find<AddressModule>() == nullptr) {
      return nullptr;
    }
    return new AddressView(context);
  });
  registry.RegisterCommand(kCmdAddressOptions, [](const ViewContext& context, int) {
    if (context.workspace == nullptr) return;
    AddressModule* module = context.workspace->Find<AddressModule>();
    if (module == nullptr) return;
    TypeEditorDialog dialog(module->type_editor(), context.host, context.window);
    // exec() blocks until the editor closes, so the broadcast below sees the final set of types.
    dialog.exec();
    // Tabs and cards follow the types.
    context.frame.Broadcast(kCmdRefresh);
  });
}

}  // namespace tarvok
