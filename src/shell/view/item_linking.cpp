#include "shell/view/item_linking.h"

#include "shell/view/view_registry.h"

namespace tarvok {

int LinkingState(const ViewContext& context) {
  return context.linking != nullptr ? context.linking->State(context) : 0;
}

bool TakeClickWhileLinking(const ViewContext& context, int kind, int32_t id, int32_t location) {
  if (LinkingState(context) == 0) return false;
  context.linking->ItemClicked(context, kind, id, location);
  return true;
}

void ShowItemLinks(const ViewContext& context, QWidget* owner, int kind, int32_t id,
                   int32_t location) {
  if (context.linking != nullptr) context.linking->ShowItemLinks(context, owner, kind, id, location);
}

}  // namespace tarvok
