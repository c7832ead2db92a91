// The item links dialog (dlg_Link, "Link ..."): the partners of one item in
// the chosen project, with Break Link and Go to.
#ifndef TARVOK_LINKS_VIEW_ITEM_LINKS_DIALOG_H_
#define TARVOK_LINKS_VIEW_ITEM_LINKS_DIALOG_H_

#include <QDialog>

#include "links/links_module.h"
#include "shell/view/view_registry.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tarvok {

class ItemLinksDialog final : public QDialog {
  Q_OBJECT

 public:
  ItemLinksDialog(const ViewContext& context, LinksModule& links, const ItemRef& item,
                  QWidget* parent);
  ~ItemLinksDialog() override;

  // The partner of the list's current row.
  std::optional<ItemRef> SelectedPartner() const;

 private:
  void Fill();
  void BreakLink();
  void GoTo();

  ViewContext context_;
  LinksModule& links_;
  ItemRef item_;
  QComboBox* projects_;
  QListWidget* partners_;
  QLabel* none_;
  QPushButton* break_;
  QPushButton* go_to_;
};

// Go to: the item's module shows it (frame commands kind, then 400).
void GoToItem(const ViewContext& context, LinksModule& links, const ItemRef& item);

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_ITEM_LINKS_DIALOG_H_
