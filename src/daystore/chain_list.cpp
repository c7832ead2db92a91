/*
 * Reads and changes sorted singly linked chains of records in organiz.fl. Each record is a header
 * holding the next offset and the text length, then a fixed part that begins with the key, then
 * the text. Insert and Replace first append a whole new record and then turn one pointer, either
 * the caller's head or the next field of the record before. Delete only turns a pointer. Every
 * walk is bounded by MaxRecords, and Find, ReadFirst, ReadNext and ReadFixedAtCurrent share a
 * cursor made of current_, next_ and steps_.
 */
#include "daystore/chain_list.h"

#include <algorithm>
#include <cstring>

#include "common/coding.h"
#include "common/result.h"
#include "daystore/day_directory.h"
#include "daystore/journaled_file.h"

namespace tarvok {

ChainList::ChainList(const RecordKind& kind)
    : ChainList(kind.compare, kind.key_size, kind.fixed_size) {}

ChainList::ChainList(ChainCompare compare, uint32_t key_size, uint32_t fixed_size)
    : compare_(compare),
      key_size_(key_size),
      fixed_size_(std::max(fixed_size, key_size)),
      key_(kRecordHeaderSize + key_size) {}

void ChainList::Setup(File& file) {
  file_ = &file;
  // Reads may come straight from organiz.fl's page cache, which lies under
  // the journal of a change (writes always pass the journal).
  File* base = &file;
  // The page cache may lie under a journaling wrapper; if neither wrapper nor cache is present,
  // cached_ is null and every read goes through ReadAt.
  if (auto* journaled = dynamic_cast<JournaledFile*>(base)) base = &journaled->inner();
  cached_ = dynamic_cast<CachedFile*>(base);
  current_ = -1;
  next_ = -1;
  steps_ = 0;
  file_size_ = file.Size();
}

void ChainList::Close() {
  file_ = nullptr;
  cached_ = nullptr;
  current_ = -1;
  next_ = -1;
}

bool ChainList::Inside(int64_t offset, int64_t length) {
  if (offset < kDirectorySize || length < 0) return false;
  // The size kept from an earlier call is tried first and is read again from the file only before
  // refusing, since the file may have grown; with 1000 bytes cached, a 57-byte read at 960 asks
  // the file again and passes if the file now holds 1200.
  if (offset <= file_size_ && length <= file_size_ - offset) return true;
  file_size_ = file_->Size();
  return offset <= file_size_ && length <= file_size_ - offset;
}

const uint8_t* ChainList::Bytes(int64_t offset, size_t n, std::vector<uint8_t>* buffer) {
  if (cached_ != nullptr) {
    // A view straight into the cache avoids a copy; otherwise the bytes are read into buffer, and
    // the returned pointer is only as good as that buffer's contents.
    if (const uint8_t* bytes = cached_->View(static_cast<uint64_t>(offset), n)) return bytes;
  }
  buffer->resize(n);
  return file_->ReadAt(offset, buffer->data(), n) ? buffer->data() : nullptr;
}

bool ChainList::ReadKey(int64_t offset, Header* header) {
  // The whole head must fit even though only the header and key are read, so a record whose fixed
  // part runs past the end is refused here just as ReadRecord refuses it.
  if (!Inside(offset, kRecordHeaderSize + fixed_size_)) return false;
  key_at_ = Bytes(offset, kRecordHeaderSize + key_size_, &key_);
  if (key_at_ == nullptr) return false;
  header->next = DecodeInt32(key_at_ + kRecordNextOffset);
  header->text_length = DecodeFixed32(key_at_ + kRecordTextLengthOffset);
  if (!Inside(offset, kRecordHeaderSize + fixed_size_ + int64_t{header->text_length})) return false;
  // A next pointer is sound only as -1 or as an offset past the directory; anything else counts
  // the record as damaged.
  return header->next == -1 || header->next >= kDirectorySize;
}

bool ChainList::ReadRecord(int64_t offset, Header* header, uint8_t* fixed, std::string* text,
                           int32_t text_length) {
  // The file's pages are cached (cached_file.h): each part is copied once,
  // straight to where it goes, and the text only when it is wanted.
  const size_t head_size = kRecordHeaderSize + fixed_size_;
  if (!Inside(offset, static_cast<int64_t>(head_size))) return false;
  const uint8_t* bytes = Bytes(offset, head_size, &buffer_);
  if (bytes == nullptr) return false;
  header->next = DecodeInt32(bytes + kRecordNextOffset);
  header->text_length = DecodeFixed32(bytes + kRecordTextLengthOffset);
  if (!Inside(offset, static_cast<int64_t>(head_size) + header->text_length)) return false;
  if (header->next != -1 && header->next < kDirectorySize) return false;
  if (fixed != nullptr) std::memcpy(fixed, bytes + kRecordHeaderSize, fixed_size_);
  if (text == nullptr) return true;
  // A negative text_length, or one longer than the stored text, asks for the whole text; asking
  // for 5 bytes of a 12-byte text reads only the first 5.
  const uint32_t wanted =
      (text_length < 0 || static_cast<uint32_t>(text_length) > header->text_length)
          ? header->text_length
          : static_cast<uint32_t>(text_length);
  text->resize(wanted);
  if (wanted > 0 && !file_->ReadAt(offset + head_size, text->data(), wanted)) {
    text->clear();
    return false;
  }
  return true;
}

int64_t ChainList::MaxRecords() {
  file_size_ = file_->Size();
  if (file_size_ < kDirectorySize) return 0;
  // Divides the space after the directory by the smallest possible record, a head with no text;
  // walks treat more steps than this as a cycle.
  return (file_size_ - kDirectorySize) / (kRecordHeaderSize + fixed_size_);
}

int32_t ChainList::NextRecordOffset(uint32_t text_length) {
  if (file_ == nullptr) return -1;
  // The sum is done in 64 bits so that a text length near the top of uint32_t cannot wrap round
  // before the kMaxRecordEnd test.
  uint64_t total = kRecordHeaderSize + uint64_t{fixed_size_} + text_length;
  if (total > static_cast<uint64_t>(kMaxRecordEnd)) return -1;
  return tarvok::NextRecordOffset(*file_, static_cast<uint32_t>(total));
}

int32_t ChainList::Append(int32_t next, const uint8_t* fixed, std::string_view text) {
  if (text.size() > static_cast<size_t>(kMaxRecordEnd)) return -1;
  const uint32_t length = static_cast<uint32_t>(text.size());
  int32_t offset = NextRecordOffset(length);
  if (offset < 0) return -1;
  const size_t total = kRecordHeaderSize + fixed_size_ + text.size();
  std::vector<uint8_t> record(total);
  EncodeInt32(record.data() + kRecordNextOffset, next);
  EncodeFixed32(record.data() + kRecordTextLengthOffset, length);
  std::memcpy(record.data() + kRecordHeaderSize, fixed, fixed_size_);
  if (!text.empty())
    std::memcpy(record.data() + kRecordHeaderSize + fixed_size_, text.data(), text.size());
  if (!file_->WriteAt(offset, record.data(), total)) {
    (void)file_->Truncate(offset);  // leave no half record behind; best effort
    file_size_ = file_->Size();
    return -1;
  }
  file_size_ = offset + static_cast<int64_t>(total);
  return offset;
}

void ChainList::Unappend(int32_t offset) {
  // Nothing points at the record yet: cutting it off restores the file as it
  // was. Should the cut fail too, the record is unused space and no damage.
  (void)file_->Truncate(offset);
  file_size_ = file_->Size();
}

bool ChainList::WriteNext(int64_t offset, int32_t next) {
  uint8_t bytes[4];
  EncodeInt32(bytes, next);
  return file_->WriteAt(offset + kRecordNextOffset, bytes, sizeof bytes);
}

int ChainList::FindPlace(int32_t head, const uint8_t* fixed, InsertMode mode, Place* place) {
  if (file_ == nullptr) return -1;
  const int64_t max_records = MaxRecords();
  int32_t previous = -1;
  int32_t at = head;
  // steps counts the records visited; going past MaxRecords is taken as a cycle, and the walk
  // fails before anything is written.
  for (int64_t steps = 0; at != -1; ++steps) {
    if (steps > max_records) return -1;  // a cycle
    Header header;
    if (!ReadKey(at, &header)) return -1;
    const int order = compare_(stored_key(), fixed);
    if (order == kSameItem && mode == InsertMode::kRefuseEqual) {
      // The duplicate becomes current_, so ReadFixedAtCurrent can read the record that caused the
      // refusal.
      current_ = at;
      return kDuplicate;
    }
    // The new record goes ahead of the first stored record it sorts before or, with kKeepEqual,
    // ahead of the first equal one; in a chain of 8:00 and 12:00, 9:00 gets Place{8:00, 12:00},
    // and 13:00 walks off the end to Place{12:00, -1}.
    if (order == kSameItem || order == kSortsBefore) break;
    previous = at;
    at = header.next;
  }
  *place = Place{previous, at};
  return 1;
}

int ChainList::Insert(int32_t* head, const uint8_t* fixed, std::string_view text, InsertMode mode) {
  // Find the place first: nothing is written for a damaged chain or a
  // refused duplicate.
  Place place;
  const int found = FindPlace(*head, fixed, mode, &place);
  if (found != 1) return found;
  // The new record is written already pointing at place.next, so the chain stays whole until the
  // single pointer below is turned.
  const int32_t offset = Append(place.next, fixed, text);
  if (offset < 0) return -1;
  if (place.previous == -1) {
    *head = offset;
  } else if (!WriteNext(place.previous, offset)) {
    Unappend(offset);
    return -1;
  }
  current_ = offset;
  return 1;
}

int ChainList::Delete(int32_t* head, const uint8_t* key) {
  if (file_ == nullptr || *head == -1) return -1;
  const int64_t max_records = MaxRecords();
  int64_t previous = -1;
  int32_t at = *head;
  for (int64_t steps = 0; steps <= max_records; ++steps) {
    Header header;
    if (!ReadKey(at, &header)) return -1;
    if (compare_(stored_key(), key) == kSameItem) {
      // Removing the first record changes only *head and leaves no current record; otherwise the
      // record before becomes current_.
      if (previous == -1) {
        *head = header.next;
        current_ = -1;
      } else {
        if (!WriteNext(previous, header.next)) return -1;
        current_ = static_cast<int32_t>(previous);
      }
      // The unlinked record's bytes stay in the file; next_ lets a ReadNext continue with the
      // record that followed it.
      next_ = header.next;
      return 1;
    }
    if (header.next == -1) return -1;
    previous = at;
    at = header.next;
  }
  return -1;  // a cycle
}

int ChainList::Replace(int32_t* head, const uint8_t* key, const uint8_t* fixed,
                       std::string_view text) {
  if (file_ == nullptr || *head == -1) return -1;
  const int64_t max_records = MaxRecords();
  int64_t previous = -1;
  int32_t at = *head;
  for (int64_t steps = 0; steps <= max_records; ++steps) {
    Header header;
    if (!ReadKey(at, &header)) return -1;
    if (compare_(stored_key(), key) == kSameItem) {
      // The replacement is appended carrying the old record's next pointer and is linked in its
      // place; the old record stays in the file, unreachable.
      const int32_t added = Append(header.next, fixed, text);
      if (added < 0) return -1;
      if (previous == -1) {
        *head = added;
      } else if (!WriteNext(previous, added)) {
        Unappend(added);
        return -1;
      }
      current_ = added;
      next_ = header.next;
      return 1;
    }
    if (header.next == -1) return -1;
    previous = at;
    at = header.next;
  }
  return -1;  // a cycle
}

int ChainList::Find(int32_t start, const uint8_t* key, uint8_t* fixed, std::string* text,
                    int32_t text_length) {
  walk_hit_damage_ = false;
  if (file_ == nullptr || start == -1) return -1;
  const int64_t max_records = MaxRecords();
  int32_t at = start;
  for (int64_t steps = 0; steps <= max_records; ++steps) {
    Header header;
    if (!ReadKey(at, &header)) return Damaged();
    if (compare_(stored_key(), key) == kSameItem) {
      if (!ReadRecord(at, &header, fixed, text, text_length)) return Damaged();
      current_ = at;
      // next_ is set to the found record itself, so the next ReadNext yields that record again and
      // then the rest of the chain.
      next_ = at;
      steps_ = 0;
      return 1;
    }
    // Reaching the end without a match is a plain not-found, and walk_hit_damage_ stays false,
    // unlike the Damaged returns.
    if (header.next == -1) return -1;
    at = header.next;
  }
  return Damaged();  // a cycle
}

int ChainList::Damaged() {
  walk_hit_damage_ = true;
  return -1;
}

int ChainList::ReadFirst(int32_t head, uint8_t* fixed, std::string* text, int32_t text_length) {
  current_ = -1;
  next_ = -1;
  steps_ = 0;
  walk_hit_damage_ = false;
  if (file_ == nullptr || head == -1) return -1;
  Header header;
  if (!ReadRecord(head, &header, fixed, text, text_length)) return Damaged();
  current_ = head;
  next_ = header.next;
  steps_ = 1;
  return 1;
}

int ChainList::ReadNext(uint8_t* fixed, std::string* text, int32_t text_length) {
  if (file_ == nullptr || next_ == -1) return -1;
  // A walk longer than the file has records goes round a cycle. The bound is
  // refreshed before giving up, since other lists may have added records.
  if (bound_size_ != file_size_) {
    bound_size_ = file_size_;
    bound_ = (file_size_ - kDirectorySize) / (kRecordHeaderSize + fixed_size_);
  }
  if (steps_ >= bound_ && steps_ >= MaxRecords()) {
    next_ = -1;
    return Damaged();
  }
  Header header;
  if (!ReadRecord(next_, &header, fixed, text, text_length)) {
    // With next_ cleared, every later ReadNext returns -1 at once without setting the damage flag
    // again.
    next_ = -1;
    return Damaged();
  }
  ++steps_;
  current_ = next_;
  next_ = header.next;
  return 1;
}

int ChainList::ReadFixedAtCurrent(uint8_t* fixed) {
  if (file_ == nullptr || current_ == -1) return -1;
  if (!Inside(current_, kRecordHeaderSize + fixed_size_)) return -1;
  return file_->ReadAt(int64_t{current_} + kRecordHeaderSize, fixed, fixed_size_) ? 1 : -1;
}

}  // namespace tarvok
