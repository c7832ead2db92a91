// AddressCardEditor: the state and rules of the Address Book's card, shared
// by the view and its tests. It knows whether the card is being filled for a
// new entry or changed, which of New, Ok/Change and Delete are usable, and
// does what those buttons and "Look For:" do, telling the user through the
// Host (1009, 1067, 1068, 1069, 1145 and the book's own messages).
#ifndef TARVOK_ADDRESS_ADDRESS_CARD_EDITOR_H_
#define TARVOK_ADDRESS_ADDRESS_CARD_EDITOR_H_

#include <array>
#include <string>

#include "address/address_book.h"
#include "common/host.h"

namespace tarvok {

class AddressCardEditor {
 public:
  enum class Mode { kNone, kNew, kChange };

  AddressCardEditor(AddressBook& book, Host& host) : book_(book), host_(host) {}

  Mode mode() const { return mode_; }
  // While links are being made nothing may be entered, changed or deleted.
  void set_linking(bool linking) { linking_ = linking; }

  // What the buttons offer now.
  bool NewEnabled() const;
  bool OkEnabled() const;
  bool DeleteEnabled() const;
  // Whether the Ok button reads "&Change" (an entry shown, not editing).
  bool OffersChange() const;

  // "&New": an empty card of the tab's type. False when refused.
  bool New();
  // "&Change": the shown entry becomes editable. False when refused.
  bool Change();
  // "&Ok": stores the card's texts as a new entry or as the shown entry's
  // change, then shows it. kOk, or kFail with the card still editing.
  [[nodiscard]] int Ok(const std::array<std::string, kFieldSlots>& texts, AddressEntry* saved);
  // Delete: the shown entry, after question 1145 when `ask`. kOk or kFail.
  [[nodiscard]] int Delete(bool ask);
  // Leaves editing without storing (tabs, pages, sorting).
  void End() { mode_ = Mode::kNone; }
  // "Look For:" from the search button. True when an entry was found.
  bool LookFor(const std::string& text);

 private:
  bool RefusedWhileLinking();

  AddressBook& book_;
  Host& host_;
  Mode mode_ = Mode::kNone;
  bool linking_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_ADDRESS_CARD_EDITOR_H_
