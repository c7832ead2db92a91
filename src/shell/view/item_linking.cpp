/*
 * Forwards item clicks and link-marker requests from the views to the context's ItemLinking, and
 * does nothing when there is none. It also gives a list widget a "Links..." context menu and a
 * Ctrl+L shortcut, both reaching the same show lambda for the row's item.
 */
#include "shell/view/item_linking.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

#include "shell/view/view_registry.h"

namespace tarvok {

int LinkingState(const ViewContext& context) {
  // With no implementation the state is 0, the same as idle, so TakeClickWhileLinking then leaves
  // every click to the view.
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

void OfferItemLinks(const ViewContext& context, QListWidget* list,
                    std::function<std::optional<LinkedRow>(int row)> row_item) {
  // The lambda captures the context and the row callback by value, because it runs from signals
  // long after OfferItemLinks has returned.
  auto show = [context, list, row_item](int row) {
    // A negative row (no item under the point, or no current row) never reaches row_item.
    std::optional<LinkedRow> item = row >= 0 ? row_item(row) : std::nullopt;
    if (item && item->linked) ShowItemLinks(context, list, item->kind, item->id, item->location);
  };
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  // The row is checked before the menu is built, so an unlinked row or an empty spot opens no menu
  // at all.
  QObject::connect(list, &QWidget::customContextMenuRequested, list, [list, row_item, show](QPoint at) {
    const int row = list->row(list->itemAt(at));
    std::optional<LinkedRow> item = row >= 0 ? row_item(row) : std::nullopt;
    if (!item || !item->linked) return;
    QMenu menu(list);
    QAction* links = menu.addAction(QObject::tr("&Links..."));
    // exec blocks until the menu closes and gives the chosen action, or null when it is dismissed.
    if (menu.exec(list->viewport()->mapToGlobal(at)) == links) show(row);
  });
  auto* key = new QAction(list);
  key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // WidgetShortcut makes Ctrl+L fire only while the list itself has focus.
  key->setShortcutContext(Qt::WidgetShortcut);
  list->addAction(key);
  QObject::connect(key, &QAction::triggered, list, [list, show] { show(list->currentRow()); });
}

}  // namespace tarvok
