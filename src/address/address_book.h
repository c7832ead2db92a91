// AddressBook: the entries of the address book over its keyed file, seen a
// page of six at a time through one sort index and one type filter.
//
// The page is the view's list: up to six entries in the sort index's order,
// with flags telling whether entries of the filter lie before the first and
// after the last. Every change reloads the page so that it shows the stored
// state. The book tells the user through the Host (the keyed-file refusals
// 1000, 1001, 1003, 1004; 1111 when a repair cannot reopen the file).
#ifndef TARVOK_ADDRESS_ADDRESS_BOOK_H_
#define TARVOK_ADDRESS_ADDRESS_BOOK_H_

#include <cstdint>
#include <string>
#include <vector>

#include "address/address_entry.h"
#include "address/address_removal_observer.h"
#include "address/type_table.h"
#include "common/host.h"
#include "daystore/id_pool.h"
#include "keyed/keyed_file.h"

namespace tarvok {

inline constexpr int kAddressPageSize = 6;
// The sort indexes: by field 0, 1 or 2.
inline constexpr int kSortFirstField = 2;
inline constexpr int kSortSecondField = 3;
inline constexpr int kSortThirdField = 4;
inline constexpr int kNoSelection = -1;

class AddressBook {
 public:
  AddressBook(KeyedFile& file, IdPool& ids, TypeTable& types, Host& host);

  // Where OpenAddressKeyedFile opens the file again after a repair.
  void set_directory(const std::string& directory) { directory_ = directory; }
  void set_observer(AddressRemovalObserver* observer) { observer_ = observer; }

  // After the keyed file is opened: sort index 2, filter "All", first page.
  void Reset();

  // --- The page -------------------------------------------------------------
  const std::vector<AddressEntry>& page() const { return page_; }
  bool more_before() const { return more_before_; }
  bool more_after() const { return more_after_; }
  int selected() const { return selected_; }
  // A page slot, or kNoSelection; false for a slot that holds no entry.
  bool Select(int slot);
  const AddressEntry* selected_entry() const;

  int sort_index() const { return sort_index_; }
  int type_filter() const { return type_filter_; }
  // Both reload the first page. False for a value out of range.
  bool SetSortIndex(int index);
  bool SetTypeFilter(int type_value);

  // Fill the page; NextPage and PrevPage fail when there is nothing further,
  // GoToKey when no entry of the filter sorts at or after `text` in the sort
  // field (compared without regard to case). A failure leaves the page.
  void FirstPage();
  bool NextPage();
  bool PrevPage();
  bool GoToKey(const std::string& text);

  // --- Changes --------------------------------------------------------------
  // Stores a new entry of the filter's type (never under "All"): a new id,
  // no links, its RecordNumber; then reloads the page. kOk, or kFail after the
  // message; nothing is stored then and the id goes back to the pool.
  [[nodiscard]] int InsertEntry(AddressEntry* entry);
  // Stores `changed` in place of `old` (same id, type, links and picture as
  // stored): written in place when fields 0..2 are unchanged, else replaced
  // through index 1. kOk, or kFail after the message with `old` kept as it
  // was. Reloads the page.
  [[nodiscard]] int ChangeEntry(const AddressEntry& old, const AddressEntry& changed);
  // Removes the entry's links (when linked) and the entry, and gives its id
  // back. A failed delete rebuilds the indexes and tries once more. kOk or
  // kFail. Reloads the page.
  [[nodiscard]] int DeleteEntry(const AddressEntry& entry);
  // Rewrites the entry at its RecordNumber (picture path, link count; no
  // key changes) and in the page. kOk or kFail.
  [[nodiscard]] int UpdateInPlace(const AddressEntry& entry);

  // --- For the type editor and the link manager ------------------------------
  // Whether no entry has this type value.
  bool TypeIsEmpty(int type_value);
  // Deletes every entry of the named type (links and ids too). kOk, or kFail
  // when the type is unknown or an entry could not be deleted.
  [[nodiscard]] int DeleteAllOfType(const std::string& name);
  // The entry stored at `record_number`; false when there is none.
  bool ReadEntry(int32_t record_number, AddressEntry* entry);

  // Every entry of a type value (or kTypeValueAll) in the order of a sort
  // index, for lists and export. The page is left as it is.
  std::vector<AddressEntry> Entries(int type_value, int sort_index);

  // The type slot whose name is `name` (compared exactly), or -1.
  int FindType(const std::string& name) const;

 private:
  bool Matches(const AddressEntry& entry, int filter) const;
  bool ReadCurrent(AddressEntry* entry);
  // Filtered steps over the selected index from the cursor.
  bool StepForward(int filter, AddressEntry* entry);
  bool StepBackward(int filter, AddressEntry* entry);
  bool FirstMatch(int filter, AddressEntry* entry);
  // The cursor onto `entry` itself; false when it is no longer in the index.
  bool PositionAt(const AddressEntry& entry);
  // The page from `first` (read at the cursor) forward.
  void FillForward(const AddressEntry& first);
  // The page again after a change: from its first entry when more-before was
  // set, else from the start.
  void Reload();
  // Closes the file, rebuilds its indexes and opens it again; kOk or kFail
  // (after message 1111).
  int Repair();
  // Deletes one stored entry through index 1 and gives its id back.
  int DeleteStored(const AddressEntry& entry);

  KeyedFile& file_;
  IdPool& ids_;
  TypeTable& types_;
  Host& host_;
  AddressRemovalObserver* observer_ = nullptr;
  std::string directory_;

  std::vector<AddressEntry> page_;
  bool more_before_ = false;
  bool more_after_ = false;
  int selected_ = kNoSelection;
  int sort_index_ = kSortFirstField;
  int type_filter_ = kTypeValueAll;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_ADDRESS_BOOK_H_
