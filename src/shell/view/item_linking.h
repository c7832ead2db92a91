// How the views of the linkable modules take part in linking without knowing
// the links: while a link is being built a click on an item goes to
// ItemClicked instead of editing it, and a click on an item's link marker
// opens the list of its partners. The links' views register the one
// implementation (ViewRegistry::SetItemLinking); without one nobody links.
#ifndef TARVOK_SHELL_VIEW_ITEM_LINKING_H_
#define TARVOK_SHELL_VIEW_ITEM_LINKING_H_

#include <cstdint>
#include <functional>
#include <optional>

class QListWidget;
class QWidget;

namespace tarvok {

struct ViewContext;

class ItemLinking {
 public:
  virtual ~ItemLinking() = default;
  // LinkingInProgress: 0 idle, 1 waiting for the first element, 2 for the
  // second.
  virtual int State(const ViewContext& context) = 0;
  // The user clicked an item (ItemKind, id, location) while linking.
  virtual void ItemClicked(const ViewContext& context, int kind, int32_t id, int32_t location) = 0;
  // The user clicked the item's link marker: the list of its partners.
  virtual void ShowItemLinks(const ViewContext& context, QWidget* owner, int kind, int32_t id,
                             int32_t location) = 0;
};

// The same, through the context's ItemLinking when there is one.
int LinkingState(const ViewContext& context);
// True when the click was taken by the linking (the view does nothing else).
bool TakeClickWhileLinking(const ViewContext& context, int kind, int32_t id, int32_t location);
void ShowItemLinks(const ViewContext& context, QWidget* owner, int kind, int32_t id,
                   int32_t location);

// Go To of a link: once the item's view is open and active it is sent this
// command with the item's location as the parameter (a note's offset, an
// address entry's record number) and selects the item there. The dated views
// show the item's day, which the module's date already says.
inline constexpr int kCmdShowLinkedItem = 410;

// An item of a list row as the links name it.
struct LinkedRow {
  int kind = 0;
  int32_t id = -1;
  int32_t location = -1;
  bool linked = false;  // its LinkCount is not -1
};
// The link marker of a list: the context menu of a row whose item is linked
// offers "Links..." (the list of its partners), and so does Ctrl+L on it.
void OfferItemLinks(const ViewContext& context, QListWidget* list,
                    std::function<std::optional<LinkedRow>(int row)> row_item);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_ITEM_LINKING_H_
