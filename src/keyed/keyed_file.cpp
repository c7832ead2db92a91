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
  if (is_open() || record_size == 0) return -1;
  bool created = false;
  OpenStatus status = empty_.Open(fs_, EmptyRecordListName(data_path), &created);
  if (status != OpenStatus::kOk) {
    if (status != OpenStatus::kSharingViolation && host_ != nullptr) {
      host_->Inform(kStrCreateDatabaseFailed);
    }
    return -1;
  }
  OpenResult opened =
      fs_.Open(data_path, Access::kReadWrite, Share::kNone, Disposition::kOpenOrCreate);
  int64_t size = opened.status == OpenStatus::kOk ? opened.file->Size() : -1;
  if (size < 0) {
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
  if (!IndexFile::Create(fs_, descriptor->path, descriptor->key_length)) {
    if (host_ != nullptr) host_->Inform(kStrCreateDatabaseFailed);
    return false;
  }
  if (index.Open(fs_, descriptor->path, nullptr) != IndexOpenStatus::kOk) return false;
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
      if (result == InsertKeyResult::kFailed) return false;
    }
    if (whole < want) break;
  }
  return true;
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
  int result = 0;
  for (auto& descriptor : indexes_) {
    if (descriptor.get() == selected_) continue;
    if (descriptor->index->DeleteKey(stored.data() + descriptor->key_offset,
                                     static_cast<uint32_t>(number)) < 0) {
      result = -1;
    }
    RefreshEnds(descriptor.get());
  }
  current_ = number;
  if (!empty_.Push(static_cast<uint32_t>(number))) result = -1;
  std::memcpy(record, stored.data(), record_size_);
  return result;
}

int KeyedFile::Replace(uint8_t* old_record, const uint8_t* new_record, bool refuse_duplicate) {
  if (!is_open() || selected_ == nullptr) return -1;
  if (Delete(old_record) != 0) return -1;
  int result = Insert(new_record, refuse_duplicate);
  if (result == 0) return 0;
  // The new record was not stored: put the old one back. Its number is the
  // one Delete freed last, so it keeps its RecordNumber.
  if (Insert(old_record, false) != 0) return kKfOldRecordLost;
  return result == kKfDuplicate ? kKfDuplicate : -1;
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
