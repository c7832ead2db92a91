// The Address Book view (kind 154): the type tabs, the sort buttons, the
// list of six, "Look For:", the card and its buttons, and the picture
// window. It draws the AddressBook's page and forwards to it; refusals are
// the book's and the Host's messages.
#ifndef TARVOK_ADDRESS_VIEW_ADDRESS_VIEW_H_
#define TARVOK_ADDRESS_VIEW_ADDRESS_VIEW_H_

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <array>
#include <vector>

#include "address/address_card_editor.h"
#include "address/address_module.h"
#include "address/view/address_card.h"
#include "address/view/address_list.h"
#include "address/view/picture_dialog.h"
#include "shell/view/organizer_view.h"
#include "shell/view/view_registry.h"

namespace tarvok {

class AddressView : public OrganizerView {
  Q_OBJECT

 public:
  explicit AddressView(const ViewContext& context, QWidget* parent = nullptr);

  void HandleCommand(int command, int param) override;

  using Editing = AddressCardEditor::Mode;
  Editing editing() const { return editor_.mode(); }
  AddressBook& book() { return book_; }
  AddressList* list() const { return list_; }
  AddressCard* card() const { return card_; }
  QTabBar* tabs() const { return tabs_; }
  PictureDialog* picture() const { return picture_; }

  // The buttons' work, as a click does it.
  void SelectTab(int index);
  void SelectRow(int slot);
  void NewEntry();
  void OkOrChange();
  void DeleteShown();
  void LookFor();
  // Go To of a link: the entry stored at `record_number`, selected on its
  // page (under "All" when the tab shown is of another type).
  void ShowEntry(int32_t record_number);

 private:
  void FillTabs();
  // The type value of a tab, or kTypeValueAll.
  int TabType(int index) const;
  void ShowCard();
  void UpdateButtons();
  void EndEditing();
  void Refresh();

  ViewContext context_;
  AddressModule& module_;
  AddressBook& book_;
  AddressCardEditor editor_;
  std::vector<int> tab_types_;

  QTabBar* tabs_;
  std::array<QToolButton*, 3> sort_;
  AddressList* list_;
  QLineEdit* look_for_;
  QToolButton* search_;
  QToolButton* show_picture_;
  QPushButton* new_;
  QPushButton* ok_;
  QPushButton* delete_;
  AddressCard* card_;
  PictureDialog* picture_;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_VIEW_ADDRESS_VIEW_H_
