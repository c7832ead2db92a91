/*
 * Applies the card's rules over an AddressBook and a Host. Whether New, Ok/Change and Delete are
 * usable depends on the book's type filter, its selected entry and the editor's mode, and any
 * action refused while linking tells the user through the Host. New clears the selection and
 * enters kNew, and Change enters kChange. Ok then inserts or changes the entry through the book
 * and reselects it on the current page. Delete and LookFor act on the book directly and drop any
 * edit mode.
 */
#include "address/address_card_editor.h"

#include "common/result.h"
#include "common/string_ids.h"

namespace tarvok {

bool AddressCardEditor::NewEnabled() const {
  return book_.type_filter() != kTypeValueAll && mode_ == Mode::kNone;
}

// During an edit Ok is always usable. Otherwise the button means Change, which needs a concrete
// tab and a shown entry.
bool AddressCardEditor::OkEnabled() const {
  return mode_ != Mode::kNone ||
         (book_.type_filter() != kTypeValueAll && book_.selected_entry() != nullptr);
}

bool AddressCardEditor::DeleteEnabled() const {
  return book_.type_filter() != kTypeValueAll && book_.selected_entry() != nullptr &&
         mode_ == Mode::kNone;
}

bool AddressCardEditor::OffersChange() const {
  return mode_ == Mode::kNone && book_.selected_entry() != nullptr;
}

// This method informs the user each time it refuses. Callers therefore test it after the silent
// conditions, so that an action already refused raises no message.
bool AddressCardEditor::RefusedWhileLinking() {
  if (!linking_) return false;
  host_.Inform(kStrLinkingInProgress);
  return true;
}

bool AddressCardEditor::New() {
  if (!NewEnabled() || RefusedWhileLinking()) return false;
  (void)book_.Select(kNoSelection);
  mode_ = Mode::kNew;
  return true;
}

bool AddressCardEditor::Change() {
  // The mode test is needed because OkEnabled is also true during an edit.
  if (!OkEnabled() || mode_ != Mode::kNone || RefusedWhileLinking()) return false;
  mode_ = Mode::kChange;
  return true;
}

int AddressCardEditor::Ok(const std::array<std::string, kFieldSlots>& texts, AddressEntry* saved) {
  if (mode_ == Mode::kNone || RefusedWhileLinking()) return kFail;
  AddressEntry entry;
  int result = kFail;
  if (mode_ == Mode::kNew) {
    entry.fields = texts;
    // The entry goes in by pointer, and its id is matched against the page below.
    result = book_.InsertEntry(&entry);
  } else if (const AddressEntry* shown = book_.selected_entry()) {
    // The copy keeps the shown entry's id, type, picture and link count; only the texts are
    // replaced.
    entry = *shown;
    entry.fields = texts;
    result = book_.ChangeEntry(*shown, entry);
  }
  // On failure the mode stays as it was, so the card remains open for another try.
  if (result != kOk) return kFail;
  mode_ = Mode::kNone;
  // The saved entry is shown when the page holds it.
  for (int slot = 0; slot < static_cast<int>(book_.page().size()); ++slot) {
    if (book_.page()[slot].id == entry.id) {
      (void)book_.Select(slot);
      entry = book_.page()[slot];
    }
  }
  *saved = entry;
  return kOk;
}

int AddressCardEditor::Delete(bool ask) {
  // Refusals are checked in order: no shown entry fails silently, then the All filter, then
  // linking, then the user's answer to the question.
  const AddressEntry* shown = book_.selected_entry();
  if (shown == nullptr) return kFail;
  if (book_.type_filter() == kTypeValueAll) {
    host_.Inform(kStrDeleteUnderAll);
    return kFail;
  }
  if (RefusedWhileLinking()) return kFail;
  if (ask && !host_.Ask(kStrDeleteAddress)) return kFail;
  // The entry is copied because shown points into the book, and the delete changes the book.
  AddressEntry entry = *shown;
  mode_ = Mode::kNone;
  return book_.DeleteEntry(entry);
}

bool AddressCardEditor::LookFor(const std::string& text) {
  // An empty text is refused without changing the mode. A failed search leaves the mode cleared,
  // and success selects the first entry on the page, which is the match.
  if (text.empty()) {
    host_.Inform(kStrLookForEmpty);
    return false;
  }
  mode_ = Mode::kNone;
  if (!book_.GoToKey(text)) {
    host_.Inform(kStrTextNotFound);
    return false;
  }
  (void)book_.Select(0);
  return true;
}

}  // namespace tarvok
