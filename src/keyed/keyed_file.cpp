#include "keyed/keyed_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "common/format.h"
#include "common/string_ids.h"

namespace tarvok {
namespace {

// Records read at a time while an index is refilled.
constexpr size_t kRefillChunkBytes = 256 * 1024;

}  // namespace

KeyedFile::KeyedFile(FileSystem& fs, Host* host) : fs_(fs), host_(host) {}

KeyedFile::~KeyedFile() { (void)Close(); }  // a destructor has no one to tell

int KeyedFile::Open(const std::string& data_path, uint32_t record_size,
                    const KeyedFileOptions& options) {
  in_use_ = false;
  if (is_open() || record_size == 0) return -1;
  bool created = false;
  OpenStatus status = empty_.Open(fs_, EmptyRecordListName(data_path), &created);
  if (status != OpenStatus::kOk) {
    in_use_ = status == OpenStatus::kSharingViolation;
    if (status != OpenStatus::kSharingViolation && host_ != nullptr) {
      host_->Inform(kStrCreateDatabaseFailed);
    }
    return -1;
  }
  OpenResult opened = OpenWaiting(fs_, data_path, Access::kReadWrite, Share::kNone,
                                  Disposition::kOpenOrCreate, kKeyedCloseWaitMilliseconds);
  int64_t size = opened.status == OpenStatus::kOk ? opened.file->Size() : -1;
  if (size < 0) {
    in_use_ = opened.status == OpenStatus::kSharingViolation;
    empty_.Close();
    if (opened.status != OpenStatus::kSharingViolation && host_ != nullptr) {
      host_->Inform(kStrCreateDatabaseFailed);
    }
    return -1;
  }
  uint64_t records = static_cast<uint64_t>(size) / record_size;
  if (records >= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
    empty_.Close();
    return -1;
  }
  options_ = options;
  data_path_ = data_path;
  data_ = std::move(opened.file);
  data_size_ = static_cast<uint64_t>(size);
  record_size_ = record_size;
  next_record_ = static_cast<int32_t>(records) + 1;
  current_ = 1;
  selected_ = nullptr;
  rebuilt_.clear();
  return 0;
}

int KeyedFile::AddIndex(int number, const std::string& index_path, uint32_t key_offset,
                        uint32_t key_length, KeyCompare compare, bool refuse_duplicates) {
  if (!is_open() || FindIndex(number) != nullptr || compare == nullptr) return -1;
  if (key_length < kMinIndexKeyLength || key_length > kMaxIndexKeyLength ||
      static_cast<uint64_t>(key_offset) + key_length > record_size_) {
    return -1;
  }
  auto descriptor = std::make_unique<IndexDescriptor>();
  descriptor->number = number;
  descriptor->path = index_path;
  descriptor->key_offset = key_offset;
  descriptor->key_length = key_length;
  descriptor->compare = compare;
  descriptor->refuse_duplicates = refuse_duplicates;
  descriptor->index = std::make_unique<IndexFile>(key_length, compare, options_.index_cache_pages);

  std::string problem = "rebuild requested";
  IndexOpenStatus status = IndexOpenStatus::kNotFound;
  if (!options_.rebuild_indexes) status = descriptor->index->Open(fs_, index_path, &problem);
  if (status == IndexOpenStatus::kInUse) return -1;
  if (status != IndexOpenStatus::kOk) {
    if (!BuildIndex(descriptor.get())) return -1;
    rebuilt_.push_back({number, index_path, problem});
  }
  RefreshEnds(descriptor.get());
  indexes_.push_back(std::move(descriptor));
  return 0;
}

bool KeyedFile::BuildIndex(IndexDescriptor* descriptor) {
  IndexFile& index = *descriptor->index;
  (void)index.Close();  // rebuilt from scratch next, whatever its header said
  // Built beside the old file and renamed over it once whole: a build that
  // fails part-way leaves the old file, which the next opening judges again,
  // never an index that looks sound and misses records.
  const std::string building = descriptor->path + ".new";
  auto fail = [&] {
    (void)index.Close();
    (void)fs_.Remove(building);
    return false;
  };
  if (!IndexFile::Create(fs_, building, descriptor->key_length)) {
    if (host_ != nullptr) host_->Inform(kStrCreateDatabaseFailed);
    return fail();
  }
  if (index.Open(fs_, building, nullptr) != IndexOpenStatus::kOk) return fail();
  // Refill from the live records, reading the data file in large pieces; the
  // refill stops at the first record that cannot be read whole.
  size_t per_chunk = std::max<size_t>(1, kRefillChunkBytes / record_size_);
  std::vector<uint8_t> chunk(per_chunk * record_size_);
  for (int32_t n = 1; n < next_record_;) {
    size_t want = std::min<size_t>(per_chunk, static_cast<size_t>(next_record_ - n));
    int64_t got = data_->ReadUpTo(static_cast<uint64_t>(n - 1) * record_size_, chunk.data(),
                                  want * record_size_);
    if (got < 0) break;
    size_t whole = static_cast<size_t>(got) / record_size_;
    for (size_t i = 0; i < whole; ++i, ++n) {
      if (!empty_.IsRecordLive(static_cast<uint32_t>(n))) continue;
      const uint8_t* key = chunk.data() + i * record_size_ + descriptor->key_offset;
      InsertKeyResult result =
          index.InsertKey(key, static_cast<uint32_t>(n), descriptor->refuse_duplicates);
      if (result == InsertKeyResult::kFailed) return fail();
    }
    if (whole < want) break;
  }
  if (!index.Close() || !fs_.Rename(building, descriptor->path)) return fail();
  return index.Open(fs_, descriptor->path, nullptr) == IndexOpenStatus::kOk;
}

int KeyedFile::Close() {
  int result = 0;
  for (auto& descriptor : indexes_) {
    if (!descriptor->index->Close()) result = -1;
  }
  indexes_.clear();
  selected_ = nullptr;
  data_.reset();
  empty_.Close();
  data_size_ = 0;
  current_ = 1;
  next_record_ = 1;
  return result;
}

IndexDescriptor* KeyedFile::FindIndex(int number) const {
  for (const auto& descriptor : indexes_) {
    if (descriptor->number == number) return descriptor.get();
  }
  return nullptr;
}

int KeyedFile::SelectIndex(int number) {
  selected_ = FindIndex(number);
  return selected_ != nullptr ? 0 : -1;
}

bool KeyedFile::AnyIndexDamaged() const {
  for (const auto& descriptor : indexes_) {
    if (descriptor->index->damaged()) return true;
  }
  return false;
}

std::vector<std::string> KeyedFile::DamagedIndexes() const {
  std::vector<std::string> lines;
  for (const auto& descriptor : indexes_) {
    if (descriptor->index->damaged()) {
      lines.push_back(
          Format("index %d: %s", descriptor->number, descriptor->index->damage().c_str()));
    }
  }
  return lines;
}

void KeyedFile::RefreshEnds(IndexDescriptor* descriptor) {
  descriptor->first = descriptor->index->FirstEntry();
  descriptor->last = descriptor->index->LastEntry();
}

bool KeyedFile::ReadAt(int32_t number, uint8_t* record) {
  if (!is_open() || number < 1) return false;
  uint64_t offset = static_cast<uint64_t>(number - 1) * record_size_;
  if (offset + record_size_ > data_size_) return false;
  return data_->ReadAt(offset, record, record_size_);
}

int KeyedFile::ReadRecord(uint8_t* record, int32_t number) {
  if (number == -1) number = current_;
  return ReadAt(number, record) ? 0 : -1;
}

int KeyedFile::WriteRecord(const uint8_t* record, int32_t number) {
  if (!is_open()) return -1;
  if (number == -1) number = current_;
  if (number < 1) return -1;
  uint64_t offset = static_cast<uint64_t>(number - 1) * record_size_;
  if (offset + record_size_ > data_size_) return -1;
  return data_->WriteAt(offset, record, record_size_) ? 0 : -1;
}

bool KeyedFile::ValidFreeNumber(uint32_t number) const {
  return number >= 1 && number <= static_cast<uint32_t>(next_record_);
}

int32_t KeyedFile::NextFreeRecordNumber() const {
  // Entries that cannot name a deleted record are passed over, as Insert
  // passes over them.
  const std::vector<uint8_t>& bytes = empty_.bytes();
  for (uint32_t i = empty_.entry_count(); i > 0; --i) {
    uint32_t number =
        DecodeFixed32(bytes.data() + (i - 1) * kEmptyEntrySize + kEmptyEntryNumberOffset);
    if (ValidFreeNumber(number)) return static_cast<int32_t>(number);
  }
  return next_record_;
}

int KeyedFile::TakeNumber(uint32_t* number) {
  for (;;) {
    int popped = empty_.Pop(number);
    if (popped < 0) return -1;
    if (popped == 0) {
      *number = static_cast<uint32_t>(next_record_);
      return 0;
    }
    if (ValidFreeNumber(*number)) return 1;
  }
}

void KeyedFile::GiveBack(uint32_t number, bool from_list) {
  // A number that cannot go back on the list is only a record slot not
  // reused; no record is lost and none is shared.
  if (from_list) (void)empty_.Push(number);
}

void KeyedFile::UndoKeys(const uint8_t* record, uint32_t number, size_t count) {
  size_t done = 0;
  auto undo = [&](IndexDescriptor* descriptor) {
    if (done++ >= count) return;
    // A key that cannot be taken out leaves its index marked damaged, which
    // the next opening rebuilds; the insert has already reported failure.
    (void)descriptor->index->DeleteKey(record + descriptor->key_offset, number);
    RefreshEnds(descriptor);
  };
  undo(selected_);
  for (auto& descriptor : indexes_) {
    if (descriptor.get() != selected_) undo(descriptor.get());
  }
}

int KeyedFile::Insert(const uint8_t* record, bool refuse_duplicate) {
  if (!is_open() || selected_ == nullptr || AnyIndexDamaged()) return -1;
  uint32_t number;
  int taken = TakeNumber(&number);
  if (taken < 0) return -1;
  bool from_list = taken == 1;
  if (static_cast<uint64_t>(number - 1) * record_size_ > data_size_) {
    GiveBack(number, from_list);
    return -1;
  }
  InsertKeyResult result =
      selected_->index->InsertKey(record + selected_->key_offset, number, refuse_duplicate);
  if (result != InsertKeyResult::kInserted) {
    GiveBack(number, from_list);
    return result == InsertKeyResult::kRefused ? kKfDuplicate : -1;
  }
  RefreshEnds(selected_);
  size_t inserted = 1;
  for (auto& descriptor : indexes_) {
    if (descriptor.get() == selected_) continue;
    result = descriptor->index->InsertKey(record + descriptor->key_offset, number, false);
    if (result != InsertKeyResult::kInserted) {
      UndoKeys(record, number, inserted);
      GiveBack(number, from_list);
      return -1;
    }
    RefreshEnds(descriptor.get());
    ++inserted;
  }
  uint64_t offset = static_cast<uint64_t>(number - 1) * record_size_;
  if (!data_->WriteAt(offset, record, record_size_)) {
    // Part of a new record at the end would leave the file no whole number
    // of records: cut it off again.
    if (offset + record_size_ > data_size_) (void)data_->Truncate(data_size_);
    UndoKeys(record, number, inserted);
    GiveBack(number, from_list);
    return -1;
  }
  data_size_ = std::max<uint64_t>(data_size_, offset + record_size_);
  current_ = static_cast<int32_t>(number);
  if (current_ == next_record_) next_record_ = current_ + 1;
  return 0;
}

int KeyedFile::Delete(uint8_t* record) {
  if (!is_open() || selected_ == nullptr || AnyIndexDamaged()) return -1;
  int32_t number = selected_->index->Find(record + selected_->key_offset);
  if (number < 1) return -1;
  // The stored record gives the keys of the other indexes; without it
  // nothing is deleted.
  std::vector<uint8_t> stored(record_size_);
  if (!ReadAt(number, stored.data())) return -1;
  if (selected_->index->DeleteKey(record + selected_->key_offset, static_cast<uint32_t>(number)) !=
      1) {
    return -1;
  }
  RefreshEnds(selected_);
  // Either every index and the list of free numbers lose the record, or none
  // does: a failure puts back the keys already taken out.
  std::vector<IndexDescriptor*> removed = {selected_};
  auto put_back = [&] {
    for (IndexDescriptor* descriptor : removed) {
      // A key that cannot go back leaves its index marked damaged; the next
      // opening rebuilds it from the data file, where the record is live.
      (void)descriptor->index->InsertKey(stored.data() + descriptor->key_offset,
                                         static_cast<uint32_t>(number), false);
      RefreshEnds(descriptor);
    }
    return -1;
  };
  for (auto& descriptor : indexes_) {
    if (descriptor.get() == selected_) continue;
    if (descriptor->index->DeleteKey(stored.data() + descriptor->key_offset,
                                     static_cast<uint32_t>(number)) < 0) {
      RefreshEnds(descriptor.get());
      return put_back();
    }
    removed.push_back(descriptor.get());
    RefreshEnds(descriptor.get());
  }
  if (!empty_.Push(static_cast<uint32_t>(number))) return put_back();
  current_ = number;
  std::memcpy(record, stored.data(), record_size_);
  return 0;
}

int KeyedFile::Replace(uint8_t* old_record, const uint8_t* new_record, bool refuse_duplicate) {
  if (!is_open() || selected_ == nullptr || AnyIndexDamaged()) return -1;
  const int32_t found = selected_->index->Find(old_record + selected_->key_offset);
  if (found < 1) return -1;
  const uint32_t number = static_cast<uint32_t>(found);
  current_ = found;
  std::vector<uint8_t> stored(record_size_);
  if (!ReadAt(found, stored.data())) return -1;
  // The data file keeps the old record until the new record's keys are all
  // in place, and its number never leaves the live records: whatever fails,
  // the old record is what the file holds, and an index a failure leaves
  // damaged is rebuilt from it at the next opening.
  if (!RemoveKeys(stored.data(), number)) return -1;
  int result = InsertKeys(new_record, number, refuse_duplicate);
  if (result == 0) {
    const uint64_t offset = static_cast<uint64_t>(number - 1) * record_size_;
    if (data_->WriteAt(offset, new_record, record_size_)) {
      current_ = found;
      std::memcpy(old_record, stored.data(), record_size_);
      return 0;
    }
    result = -1;
    (void)RemoveKeys(new_record, number);
    // A write cut short leaves part of the new record over the old one: the
    // old bytes go back whole, or the old record is lost and said so.
    if (!data_->WriteAt(offset, stored.data(), record_size_)) {
      std::memcpy(old_record, stored.data(), record_size_);
      for (auto& descriptor : indexes_) descriptor->index->MarkDamaged("a replace was not undone");
      return kKfRestoreFailed;
    }
  }
  // The old keys go back; should that fail, the index is marked damaged and
  // the next opening rebuilds it, with the old record in it.
  const bool restored = InsertKeys(stored.data(), number, false) == 0;
  std::memcpy(old_record, stored.data(), record_size_);
  if (!restored) {
    // Some index lacks the old key: let the next opening rebuild them all
    // from the data file, which holds the old record.
    for (auto& descriptor : indexes_) descriptor->index->MarkDamaged("a replace was not undone");
    return kKfRestoreFailed;
  }
  return result == kKfDuplicate ? kKfDuplicate : -1;
}

std::vector<IndexDescriptor*> KeyedFile::IndexesSelectedFirst() const {
  std::vector<IndexDescriptor*> order = {selected_};
  for (const auto& descriptor : indexes_) {
    if (descriptor.get() != selected_) order.push_back(descriptor.get());
  }
  return order;
}

int KeyedFile::InsertKeys(const uint8_t* record, uint32_t number, bool refuse_duplicate) {
  std::vector<IndexDescriptor*> done;
  for (IndexDescriptor* descriptor : IndexesSelectedFirst()) {
    const bool refuse = refuse_duplicate && descriptor == selected_;
    InsertKeyResult result =
        descriptor->index->InsertKey(record + descriptor->key_offset, number, refuse);
    RefreshEnds(descriptor);
    if (result != InsertKeyResult::kInserted) {
      if (result == InsertKeyResult::kFailed) descriptor->index->MarkDamaged("a key insert failed");
      for (IndexDescriptor* undo : done) {
        (void)undo->index->DeleteKey(record + undo->key_offset, number);  // see UndoKeys
        RefreshEnds(undo);
      }
      return result == InsertKeyResult::kRefused ? kKfDuplicate : -1;
    }
    done.push_back(descriptor);
  }
  return 0;
}

bool KeyedFile::RemoveKeys(const uint8_t* record, uint32_t number) {
  std::vector<IndexDescriptor*> done;
  for (IndexDescriptor* descriptor : IndexesSelectedFirst()) {
    const int removed = descriptor->index->DeleteKey(record + descriptor->key_offset, number);
    RefreshEnds(descriptor);
    if (removed != 1) {
      descriptor->index->MarkDamaged("a key removal failed");
      for (IndexDescriptor* undo : done) {
        (void)undo->index->InsertKey(record + undo->key_offset, number, false);  // see UndoKeys
        RefreshEnds(undo);
      }
      return false;
    }
    done.push_back(descriptor);
  }
  return true;
}

int KeyedFile::Seek(uint8_t* record, int mode) {
  if (!is_open() || selected_ == nullptr || next_record_ == 1) return -1;
  IndexFile& index = *selected_->index;
  int32_t number = index.Find(record + selected_->key_offset);
  if (number == -1 && !index.damaged()) {
    number = (mode == kKfSeekAtOrAfter) ? index.CurrentEntry() : index.PrevEntry();
  }
  if (number < 1) return -1;
  current_ = number;
  return ReadAt(number, record) ? 0 : -1;
}

int KeyedFile::ReadCurrent(uint8_t* record) {
  if (!is_open() || selected_ == nullptr) return -1;
  int32_t number = selected_->index->CurrentEntry();
  if (number < 1) return -1;
  return ReadAt(number, record) ? 0 : -1;
}

int KeyedFile::First(uint8_t* record) {
  if (!is_open() || selected_ == nullptr) return -1;
  int32_t number = selected_->index->FirstEntry();
  if (number < 1) return -1;
  current_ = number;
  return ReadAt(number, record) ? 0 : -1;
}

int KeyedFile::Next() {
  if (!is_open() || selected_ == nullptr || current_ == selected_->last) return -1;
  IndexFile& index = *selected_->index;
  IndexCursor before = index.cursor();
  int32_t number = index.NextEntry();
  if (number < 1) {
    index.set_cursor(before);
    return -1;
  }
  current_ = number;
  return number == selected_->last ? kKfReachedLast : 0;
}

int KeyedFile::Prev() {
  if (!is_open() || selected_ == nullptr || current_ == selected_->first) return -1;
  IndexFile& index = *selected_->index;
  IndexCursor before = index.cursor();
  int32_t number = index.PrevEntry();
  if (number < 1) {
    index.set_cursor(before);
    return -1;
  }
  current_ = number;
  return number == selected_->first ? kKfReachedFirst : 0;
}

int KeyedFile::IsRecordLive(int32_t number) {
  if (!is_open() || number < 1) return 0;
  return empty_.IsRecordLive(static_cast<uint32_t>(number)) ? 1 : 0;
}

int KeyedFile::RebuildIndexes() {
  if (!is_open()) return -1;
  int result = 0;
  for (auto& descriptor : indexes_) {
    if (BuildIndex(descriptor.get())) {
      rebuilt_.push_back({descriptor->number, descriptor->path, "rebuild requested"});
    } else {
      result = -1;
    }
    RefreshEnds(descriptor.get());
  }
  return result;
}

}  // namespace tarvok
