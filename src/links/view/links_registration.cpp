/*
 * Connects the links module to the frame's registry. It installs one static ItemLinking adapter
 * through which other views report clicks and open an item's link list, a factory for the Link
 * Manager view, and the start and cancel linking commands. Each path looks up LinksModule through
 * LinksOf and does nothing, or yields 0 or nullptr, when there is no workspace or no module.
 */
#include "links/view/links_registration.h"

#include "links/links_module.h"
#include "links/view/item_links_dialog.h"
#include "links/view/link_builder.h"
#include "links/view/link_manager_view.h"
#include "links/view/links_view_ids.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

LinksModule* LinksOf(const ViewContext& context) {
  return context.workspace != nullptr ? context.workspace->Find<LinksModule>() : nullptr;
}

class LinksItemLinking final : public ItemLinking {
 public:
  int State(const ViewContext& context) override {
    LinksModule* links = LinksOf(context);
    // Without a module the linking state is reported as 0.
    return links != nullptr ? links->session().state() : 0;
  }

  void ItemClicked(const ViewContext& context, int kind, int32_t id, int32_t location) override {
    LinksModule* links = LinksOf(context);
    if (links == nullptr) return;
    // The click goes to the session. Only a kLinked outcome is broadcast; any other result changes
    // no markers here.
    const std::optional<LinkOutcome> outcome = links->session().Click(ItemRef{kind, id, location});
    // The two items' markers change: the open views draw them again.
    if (outcome == LinkOutcome::kLinked) context.frame.Broadcast(kCmdRefreshDate);
  }

  void ShowItemLinks(const ViewContext& context, QWidget* owner, int kind, int32_t id,
                     int32_t location) override {
    LinksModule* links = LinksOf(context);
    if (links == nullptr) return;
    ItemLinksDialog dialog(context, *links, ItemRef{kind, id, location}, owner);
    // The dialog is modal, and the refresh broadcast goes out whether or not any link was broken.
    dialog.exec();
    context.frame.Broadcast(kCmdRefreshDate);
  }
};

}  // namespace

void RegisterLinksModule(ViewRegistry& registry) {
  // A function-local static outlives every view, so the registry can keep its pointer.
  static LinksItemLinking linking;
  registry.SetItemLinking(&linking);
  registry.RegisterView(kViewLinkManager, [](const ViewContext& context) -> OrganizerView* {
    // Returning nullptr when the module is missing keeps LinkManagerView from dereferencing a null
    // module.
    if (LinksOf(context) == nullptr) return nullptr;
    return new LinkManagerView(context);
  });
  registry.RegisterCommand(kCmdLinkStart,
                           [](const ViewContext& context, int) { StartLinking(context); });
  registry.RegisterCommand(kCmdLinkCancel, [](const ViewContext& context, int) {
    // Cancelling closes any open builder first and then ends the session's linking. Each step is
    // skipped if it has nothing to act on.
    if (LinkBuilder* builder = OpenLinkBuilder()) builder->reject();
    if (LinksModule* links = LinksOf(context)) links->session().Cancel();
  });
}

}  // namespace tarvok
