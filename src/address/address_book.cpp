/*
 * Keeps a page of up to kAddressPageSize address entries read through one sort index of a keyed
 * file and filtered by type, plus the flags that say whether more entries lie before or after it.
 * Every walk first selects an index through a scoped SelectedIndex, then moves the file's single
 * cursor. Paging re-seeks to an entry at the edge of the page, because the cursor may have moved
 * since that page was filled. Inserts, replaces and deletes go through index 1 and end by
 * rebuilding the page, so page_, selected_ and the two flags follow the stored state.
 */
#include "address/address_book.h"

#include <algorithm>

#include "address/address_layout.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "keyed/keyed_compare.h"

namespace tarvok {
namespace {

// Index number used by every insert, replace and delete, and by the whole-file walk in
// TypeIsEmpty.
constexpr int kIdIndex = 1;

// Selects an index for the length of a scope.
class SelectedIndex {
 public:
  // ok_ records whether SelectIndex returned 0; the destructor releases the index on every path
  // out of the scope, early returns included.
  SelectedIndex(KeyedFile& file, int number) : file_(file), ok_(file.SelectIndex(number) == 0) {}
  ~SelectedIndex() { file_.ReleaseIndex(); }
  bool ok() const { return ok_; }

 private:
  KeyedFile& file_;
  bool ok_;
};

// Fields 0..2 are the keys of sort indexes 2..4, so when all three are equal a plain rewrite
// leaves every index correct.
bool SameKeys(const AddressEntry& a, const AddressEntry& b) {
  for (int i = 0; i < 3; ++i) {
    if (a.fields[i] != b.fields[i]) return false;
  }
  return true;
}

}  // namespace

AddressBook::AddressBook(KeyedFile& file, IdPool& ids, TypeTable& types, Host& host)
    : file_(file), ids_(ids), types_(types), host_(host) {}

void AddressBook::Reset() {
  sort_index_ = kSortFirstField;
  type_filter_ = kTypeValueAll;
  FirstPage();
}

bool AddressBook::Select(int slot) {
  if (slot == kNoSelection) {
    selected_ = kNoSelection;
    return true;
  }
  // Only slots that hold an entry are accepted: a page of four takes 0..3.
  if (slot < 0 || slot >= static_cast<int>(page_.size())) return false;
  selected_ = slot;
  return true;
}

const AddressEntry* AddressBook::selected_entry() const {
  // Also null when selected_ points past a page that has since become shorter.
  if (selected_ == kNoSelection || selected_ >= static_cast<int>(page_.size())) return nullptr;
  return &page_[selected_];
}

bool AddressBook::SetSortIndex(int index) {
  if (index < kSortFirstField || index > kSortThirdField) return false;
  sort_index_ = index;
  FirstPage();
  return true;
}

bool AddressBook::SetTypeFilter(int type_value) {
  // Type values run from 1 to kTypeSlots, one more than the type's slot (see DeleteAllOfType).
  if (type_value != kTypeValueAll && (type_value < 1 || type_value > kTypeSlots)) return false;
  type_filter_ = type_value;
  FirstPage();
  return true;
}

// --- Walking -------------------------------------------------------------------

bool AddressBook::Matches(const AddressEntry& entry, int filter) const {
  return filter == kTypeValueAll || entry.type == filter;
}

bool AddressBook::ReadCurrent(AddressEntry* entry) {
  AddressRecordBytes bytes;
  if (file_.ReadCurrent(bytes.data()) != 0) return false;
  entry->DecodeFrom(bytes.data());
  return true;
}

// A negative Next ends the walk; a failed read also ends it, reported as no match.
bool AddressBook::StepForward(int filter, AddressEntry* entry) {
  while (file_.Next() >= 0) {
    if (!ReadCurrent(entry)) return false;
    if (Matches(*entry, filter)) return true;
  }
  return false;
}

bool AddressBook::StepBackward(int filter, AddressEntry* entry) {
  while (file_.Prev() >= 0) {
    if (!ReadCurrent(entry)) return false;
    if (Matches(*entry, filter)) return true;
  }
  return false;
}

// First both moves the cursor and fills bytes, so a non-matching first record is skipped by
// stepping on from there.
bool AddressBook::FirstMatch(int filter, AddressEntry* entry) {
  AddressRecordBytes bytes;
  if (file_.First(bytes.data()) != 0) return false;
  entry->DecodeFrom(bytes.data());
  return Matches(*entry, filter) || StepForward(filter, entry);
}

bool AddressBook::PositionAt(const AddressEntry& entry) {
  // Equal keys form a run; Seek lands on its first entry, so walk the run to
  // the entry's own RecordNumber.
  AddressRecordBytes bytes = Encode(entry);
  if (file_.Seek(bytes.data(), kKfSeekAtOrAfter) != 0) return false;
  const AddressRecordBytes wanted = Encode(entry);
  // Sort index 2..4 maps to field 0..2; sort index 3, for example, compares kEntryFieldSize bytes
  // at kFieldsOffset + kEntryFieldSize. Leaving the run of equal keys before reaching the record
  // number means the entry is gone.
  const size_t key = AddressEntry::kFieldsOffset + (sort_index_ - 2) * kEntryFieldSize;
  while (file_.CurrentRecordNumber() != entry.record_number) {
    if (CompareTextNoCase(bytes.data() + key, wanted.data() + key, kEntryFieldSize) != 0 ||
        file_.Next() < 0 || file_.ReadCurrent(bytes.data()) != 0) {
      return false;
    }
  }
  return true;
}

// The extra step runs only on a full page: six entries and no seventh leave more_after_ false. It
// moves the cursor one past the page.
void AddressBook::FillForward(const AddressEntry& first) {
  page_.assign(1, first);
  AddressEntry next;
  while (page_.size() < kAddressPageSize && StepForward(type_filter_, &next)) page_.push_back(next);
  more_after_ = page_.size() == kAddressPageSize && StepForward(type_filter_, &next);
  selected_ = kNoSelection;
}

// Flags and selection are cleared before the index is selected, so a failed select or an empty
// filter leaves an empty page with both flags false.
void AddressBook::FirstPage() {
  page_.clear();
  more_before_ = more_after_ = false;
  selected_ = kNoSelection;
  SelectedIndex index(file_, sort_index_);
  AddressEntry first;
  if (!index.ok() || !FirstMatch(type_filter_, &first)) return;
  FillForward(first);
}

bool AddressBook::NextPage() {
  if (page_.size() != kAddressPageSize || !more_after_) return false;
  SelectedIndex index(file_, sort_index_);
  AddressEntry first;
  // The cursor is placed on the last shown entry again, then stepped once to the first entry of
  // the next page.
  if (!index.ok() || !PositionAt(page_.back()) || !StepForward(type_filter_, &first)) return false;
  FillForward(first);
  more_before_ = true;
  return true;
}

// Earlier entries are pushed in front and the back is trimmed past six. With a full page and four
// earlier entries, the result is those four and the first two of the old page, and dropped sets
// more_after_.
bool AddressBook::PrevPage() {
  if (!more_before_ || page_.empty()) return false;
  SelectedIndex index(file_, sort_index_);
  if (!index.ok() || !PositionAt(page_.front())) return false;
  std::vector<AddressEntry> page = page_;
  bool dropped = false;
  AddressEntry earlier;
  int pushed = 0;
  for (; pushed < kAddressPageSize && StepBackward(type_filter_, &earlier); ++pushed) {
    page.insert(page.begin(), earlier);
    if (page.size() > kAddressPageSize) {
      page.pop_back();
      dropped = true;
    }
  }
  // No earlier entry exists, so the more-before flag was stale and is cleared.
  if (pushed == 0) {
    more_before_ = false;
    return false;
  }
  page_ = std::move(page);
  more_after_ = more_after_ || dropped;
  more_before_ = StepBackward(type_filter_, &earlier);
  selected_ = kNoSelection;
  return true;
}

bool AddressBook::GoToKey(const std::string& text) {
  SelectedIndex index(file_, sort_index_);
  if (!index.ok()) return false;
  AddressEntry search;
  // Only the current sort field is filled; Seek at-or-after then writes the found record back into
  // bytes.
  search.fields[sort_index_ - 2] = text;
  AddressRecordBytes bytes = Encode(search);
  if (file_.Seek(bytes.data(), kKfSeekAtOrAfter) != 0) return false;
  AddressEntry found;
  found.DecodeFrom(bytes.data());
  if (!Matches(found, type_filter_) && !StepForward(type_filter_, &found)) return false;
  FillForward(found);
  AddressEntry earlier;
  // FillForward moved the cursor, so it is put back on the first entry before one backward step
  // tests for more_before_.
  more_before_ = PositionAt(found) && StepBackward(type_filter_, &earlier);
  return true;
}

void AddressBook::Reload() {
  if (!more_before_ || page_.empty()) {
    FirstPage();
    return;
  }
  AddressEntry anchor = page_.front();
  // The page restarts at the first filtered entry at or after the old front's sort text; equal
  // keys may put an earlier duplicate first.
  if (!GoToKey(anchor.fields[sort_index_ - 2])) FirstPage();
}

// --- Changes -------------------------------------------------------------------

int AddressBook::InsertEntry(AddressEntry* entry) {
  // An insert needs a concrete type to stamp into the entry, so under "All" it is refused without
  // a message.
  if (type_filter_ == kTypeValueAll) return kFail;
  int32_t id = ids_.NewId();
  if (id == kNoId) {
    host_.Inform(kStrAddressInsertFailed);
    return kFail;
  }
  entry->id = id;
  entry->type = static_cast<uint8_t>(type_filter_);
  entry->link_count = kNoLinks;
  entry->record_number = file_.NextFreeRecordNumber();
  int result;
  {
    SelectedIndex index(file_, kIdIndex);
    AddressRecordBytes bytes = Encode(*entry);
    result = index.ok() ? file_.Insert(bytes.data(), /*refuse_duplicate=*/true) : -1;
    // The number the insertion took is the one stored inside the record; a
    // file that handed out another is told the truth.
    if (result == 0 && file_.CurrentRecordNumber() != entry->record_number &&
        file_.CurrentRecordNumber() > 0) {
      entry->record_number = file_.CurrentRecordNumber();
      bytes = Encode(*entry);
      if (file_.WriteRecord(bytes.data(), entry->record_number) != 0) result = -1;
    }
  }
  // Any nonzero result returns the id to the pool; kKfDuplicate selects the key-exists message.
  if (result != 0) {
    ids_.GiveBack(id);
    host_.Inform(result == kKfDuplicate ? kStrAddressKeyExists : kStrAddressInsertFailed);
    return kFail;
  }
  Reload();
  return kOk;
}

int AddressBook::ChangeEntry(const AddressEntry& old, const AddressEntry& changed) {
  AddressEntry stored;
  // The record must still hold the same id; otherwise it was deleted or its number reused.
  if (!ReadEntry(old.record_number, &stored) || stored.id != old.id) {
    host_.Inform(kStrAddressReplaceFailed);
    return kFail;
  }
  // Only the texts change here; the rest is the stored entry's.
  AddressEntry next = stored;
  next.fields = changed.fields;
  AddressRecordBytes next_bytes = Encode(next);
  // With unchanged keys the indexes stay valid and a plain write suffices; a key change goes
  // through Replace so the sort indexes move too, and duplicates are refused.
  if (SameKeys(stored, next)) {
    if (file_.WriteRecord(next_bytes.data(), stored.record_number) != 0) {
      // A write cut short would leave half of each; the old one goes back.
      AddressRecordBytes old_bytes = Encode(stored);
      (void)file_.WriteRecord(old_bytes.data(), stored.record_number);
      host_.Inform(kStrAddressReplaceFailed);
      return kFail;
    }
  } else {
    SelectedIndex index(file_, kIdIndex);
    AddressRecordBytes old_bytes = Encode(stored);
    int result =
        index.ok() ? file_.Replace(old_bytes.data(), next_bytes.data(), /*refuse=*/true) : -1;
    if (result != 0) {
      host_.Inform(result == kKfDuplicate ? kStrAddressReplaceKeyExists : kStrAddressReplaceFailed);
      return kFail;
    }
  }
  Reload();
  return kOk;
}

int AddressBook::DeleteStored(const AddressEntry& entry) {
  SelectedIndex index(file_, kIdIndex);
  AddressRecordBytes bytes = Encode(entry);
  if (!index.ok() || file_.Delete(bytes.data()) != 0) return kFail;
  ids_.GiveBack(entry.id);
  return kOk;
}

int AddressBook::Repair() {
  WaitCursor wait(host_);
  // The file is opened anew below; a close that fails has said so.
  (void)file_.Close();
  KeyedFileOptions options;
  options.rebuild_indexes = true;
  // An empty directory_ means set_directory was never called, so the file cannot be reopened.
  if (directory_.empty() || OpenAddressKeyedFile(file_, directory_, options) != 0) {
    host_.Inform(kStrOpenDatabaseFailed);
    return kFail;
  }
  return kOk;
}

int AddressBook::DeleteEntry(const AddressEntry& entry) {
  // Links are removed before the delete, so they are gone even when the delete fails.
  if (entry.linked() && observer_ != nullptr) observer_->RemoveLinksOf(entry);
  int result = DeleteStored(entry);
  // The delete is retried only after a repair that succeeded; otherwise result stays kFail.
  if (result != kOk && Repair() == kOk) {
    // The rebuilt indexes hold what the data file holds: the entry is either
    // gone already or can be deleted now.
    AddressEntry stored;
    // No live record with the same id means the entry is already gone, which counts as kOk.
    result = ReadEntry(entry.record_number, &stored) && stored.id == entry.id ? DeleteStored(stored)
                                                                              : kOk;
  }
  Reload();
  return result;
}

// Key changes are refused because WriteRecord leaves the indexes untouched; the page copies are
// updated so no reload is needed.
int AddressBook::UpdateInPlace(const AddressEntry& entry) {
  AddressEntry stored;
  if (!ReadEntry(entry.record_number, &stored) || stored.id != entry.id ||
      !SameKeys(stored, entry)) {
    return kFail;
  }
  AddressRecordBytes bytes = Encode(entry);
  if (file_.WriteRecord(bytes.data(), entry.record_number) != 0) {
    AddressRecordBytes old_bytes = Encode(stored);
    (void)file_.WriteRecord(old_bytes.data(), stored.record_number);
    return kFail;
  }
  for (AddressEntry& shown : page_) {
    if (shown.record_number == entry.record_number) shown = entry;
  }
  return kOk;
}

bool AddressBook::TypeIsEmpty(int type_value) {
  SelectedIndex index(file_, kIdIndex);
  AddressEntry entry;
  // A failed index select counts as empty.
  return !index.ok() || !FirstMatch(type_value, &entry);
}

int AddressBook::DeleteAllOfType(const std::string& name) {
  int slot = FindType(name);
  if (slot < 0) return kFail;
  // Slot 0 is type value 1.
  int type_value = slot + 1;
  WaitCursor wait(host_);
  int result = kOk;
  for (;;) {
    AddressEntry entry;
    bool found;
    {
      // Each round seeks from the start of the index again, since a delete disturbs the cursor;
      // the scope releases this index before DeleteStored selects index 1.
      SelectedIndex index(file_, kSortFirstField);
      found = index.ok() && FirstMatch(type_value, &entry);
    }
    if (!found) break;
    if (entry.linked() && observer_ != nullptr) observer_->RemoveLinksOf(entry);
    if (DeleteStored(entry) == kOk) continue;
    // A delete that fails twice, around a rebuild, stops the walk rather
    // than loop forever.
    if (Repair() != kOk || DeleteStored(entry) != kOk) {
      result = kFail;
      break;
    }
  }
  // The filter cannot stay on a type that now has no entries.
  if (type_filter_ == type_value) type_filter_ = kTypeValueAll;
  FirstPage();
  return result;
}

bool AddressBook::ReadEntry(int32_t record_number, AddressEntry* entry) {
  // Record numbers start at 1, and IsRecordLive must answer exactly 1.
  if (record_number < 1 || file_.IsRecordLive(record_number) != 1) return false;
  AddressRecordBytes bytes;
  if (file_.ReadRecord(bytes.data(), record_number) != 0) return false;
  entry->DecodeFrom(bytes.data());
  return true;
}

std::vector<AddressEntry> AddressBook::Entries(int type_value, int sort_index) {
  std::vector<AddressEntry> out;
  SelectedIndex index(file_, sort_index);
  AddressEntry entry;
  // An empty list when the select fails or nothing matches.
  if (!index.ok() || !FirstMatch(type_value, &entry)) return out;
  do {
    out.push_back(entry);
  } while (StepForward(type_value, &entry));
  return out;
}

int AddressBook::FindType(const std::string& name) const {
  for (int slot = 0; slot < kTypeSlots; ++slot) {
    TypeRecord type;
    // Slots that GetType cannot read or that are not in use are skipped.
    if (types_.GetType(slot, &type) == kOk && type.in_use() && type.name == name) return slot;
  }
  return -1;
}

}  // namespace tarvok
