/*
 * Keeps one anniversary chain per month on top of ChainList, with the chain's head in the anchor
 * slot of that month. Insert, Remove, ReadMonth and Find each read that slot first and work on the
 * chain from its head; Insert and Remove write the slot back only when the head changed.
 * RewriteCategory patches the fixed part in place through the directory's file once the stored
 * name still matches.
 */
#include "anniversary/anniversary_store.h"

#include "common/result.h"
#include "daystore/day_record.h"
#include "daystore/record_kind.h"

namespace tarvok {
namespace {

using Fixed = uint8_t[AnniversaryRecord::kEncodedSize];

// Decodes the fixed part and drops the variable part's terminating zero.
StoredAnniversary MakeStored(int32_t offset, const uint8_t* fixed, const std::string& variable) {
  return StoredAnniversary{offset, AnniversaryRecord::DecodeFrom(fixed),
                           AnniversaryTextOf(variable)};
}

}  // namespace

AnniversaryStore::AnniversaryStore(DayDirectory& directory, ChainList& list)
    : directory_(directory), list_(list) {}

int AnniversaryStore::Insert(int month, int day, int category, std::string_view text,
                             StoredAnniversary* stored) {
  if (!IsValidAnniversaryDay(month, day) || !IsValidCategory(category)) return kFail;
  const int anchor = AnniversaryAnchorSlot(month);
  DaySlot slot;
  if (directory_.ReadSlot(anchor, &slot) != kOk) return kFail;
  const std::string variable = StoredAnniversaryText(text);
  AnniversaryRecord record{-1, month, day, category};
  // The offset is taken before the write so the encoded record already names its own place; a
  // negative result fails before anything is written.
  record.self_offset = list_.NextRecordOffset(static_cast<uint32_t>(variable.size()));
  if (record.self_offset < 0) return kFail;
  Fixed fixed;
  record.EncodeTo(fixed);
  int32_t head = slot.anchor_head;
  if (list_.Insert(&head, fixed, variable, InsertMode::kKeepEqual) != kOk) return kFail;
  // Current() gives the offset the record was actually written at.
  const int32_t offset = list_.Current();
  if (offset != record.self_offset) {
    // The record landed elsewhere than foretold: its name must still be its
    // place, or it could not be found again. Nothing is linked to it yet.
    record.self_offset = offset;
    record.EncodeTo(fixed);
    if (WriteFixedAt(*directory_.file(), offset, AnniversaryRecord::kEncodedSize, fixed) != kOk)
      return kFail;
  }
  // Only a record that becomes the chain's first changes the head; one added after existing
  // records leaves the slot as it is.
  if (head != slot.anchor_head) {
    slot.anchor_head = head;
    // Unwritten, the new record stays unreachable and the chain as it was.
    if (directory_.WriteSlot(anchor, slot) != kOk) return kFail;
  }
  if (stored != nullptr) *stored = StoredAnniversary{offset, record, AnniversaryTextOf(variable)};
  return kOk;
}

int AnniversaryStore::Remove(const AnniversaryRecord& record) {
  const int anchor = AnniversaryAnchorSlot(record.month);
  DaySlot slot;
  if (anchor < 0 || directory_.ReadSlot(anchor, &slot) != kOk) return kFail;
  Fixed key;
  record.EncodeTo(key);
  int32_t head = slot.anchor_head;
  // Delete is given the whole encoded record; the test shows a removed name is not found again and
  // the call then returns -1.
  if (list_.Delete(&head, key) != kOk) return kFail;
  if (head != slot.anchor_head) {
    slot.anchor_head = head;
    if (directory_.WriteSlot(anchor, slot) != kOk) return kFail;
  }
  return kOk;
}

std::vector<StoredAnniversary> AnniversaryStore::ReadMonth(int month, size_t limit) {
  std::vector<StoredAnniversary> out;
  const int anchor = AnniversaryAnchorSlot(month);
  DaySlot slot;
  if (anchor < 0 || directory_.ReadSlot(anchor, &slot) != kOk) return out;
  Fixed fixed;
  std::string variable;
  // The limit ends the walk early, and any read error ends it too, returning the records read so
  // far.
  for (int r = list_.ReadFirst(slot.anchor_head, fixed, &variable); r == kOk && out.size() < limit;
       r = list_.ReadNext(fixed, &variable)) {
    out.push_back(MakeStored(list_.Current(), fixed, variable));
  }
  return out;
}

std::optional<StoredAnniversary> AnniversaryStore::Find(int month, int32_t self_offset) {
  const int anchor = AnniversaryAnchorSlot(month);
  DaySlot slot;
  if (anchor < 0 || directory_.ReadSlot(anchor, &slot) != kOk) return std::nullopt;
  Fixed key;
  AnniversaryRecord{self_offset, month, 1, kFirstCategory}.EncodeTo(key);
  Fixed fixed;
  std::string variable;
  // Returns nullopt when the month has no anchor slot, the slot cannot be read, or the chain has
  // no match for the key.
  if (list_.Find(slot.anchor_head, key, fixed, &variable) != kOk) return std::nullopt;
  return MakeStored(list_.Current(), fixed, variable);
}

int AnniversaryStore::RewriteCategory(const StoredAnniversary& anniversary, int category) {
  // Works on the file directly: it reads the fixed part at the stored offset without walking the
  // chain.
  if (directory_.file() == nullptr || !IsValidCategory(category)) return kFail;
  Fixed fixed;
  if (ReadFixedAt(*directory_.file(), anniversary.offset, AnniversaryRecord::kEncodedSize, fixed) !=
      kOk) {
    return kFail;
  }
  AnniversaryRecord record = AnniversaryRecord::DecodeFrom(fixed);
  if (record.self_offset != anniversary.record.self_offset) return kFail;  // not that record
  record.category = category;
  record.EncodeTo(fixed);
  return WriteFixedAt(*directory_.file(), anniversary.offset, AnniversaryRecord::kEncodedSize,
                      fixed);
}

}  // namespace tarvok
