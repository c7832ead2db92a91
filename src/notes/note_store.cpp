/*
 * Keeps each notes folder's texts in a ChainList chain whose head is kept in that folder's anchor
 * slot of the DayDirectory. Each chain operation first reads the slot and works on a local copy of
 * the head. The slot is written back only when the head changed. Insert puts the record's own
 * offset inside the record, predicting it so that one write usually suffices.
 */
#include "notes/note_store.h"

#include "common/result.h"
#include "daystore/day_record.h"
#include "daystore/record_kind.h"

namespace tarvok {
namespace {

using Fixed = uint8_t[NoteRecord::kEncodedSize];

// Builds a lookup key: a record with only the title set, every other field at its default.
void KeyOf(const std::string& title, uint8_t* key) {
  NoteRecord record;
  record.title = title;
  record.EncodeTo(key);
}

}  // namespace

NoteStore::NoteStore(DayDirectory& directory, ChainList& list)
    : directory_(directory), list_(list) {}

int NoteStore::Insert(int folder, const NoteRecord& record, const std::string& text,
                      int32_t* offset) {
  const int day = NoteFolderAnchorSlot(folder);
  DaySlot slot;
  // A negative anchor slot, for a folder outside range, fails before anything is read.
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return kFail;
  const std::string variable = StoredNoteText(text);
  // The record carries its own offset: known before it is written, so one
  // write stores it whole.
  NoteRecord placed = record;
  placed.folder = folder;
  // The offset is predicted from the size of the variable part, so `location` can be written with
  // the record.
  placed.location = list_.NextRecordOffset(static_cast<uint32_t>(variable.size()));
  if (placed.location < 0) return kFail;
  Fixed fixed;
  placed.EncodeTo(fixed);
  int32_t head = slot.anchor_head;
  // kRefuseEqual hands back the equal-title result without writing, and that result is passed on.
  const int result = list_.Insert(&head, fixed, variable, InsertMode::kRefuseEqual);
  if (result != kOk) return result;
  const int32_t at = list_.Current();
  // If the record landed elsewhere, its fixed part is rewritten with the real offset. Should that
  // write fail, the record is taken out again so no stored record holds a wrong location.
  if (at != placed.location) {
    placed.location = at;
    placed.EncodeTo(fixed);
    if (WriteFixedAt(*directory_.file(), at, NoteRecord::kEncodedSize, fixed) != kOk) {
      (void)list_.Delete(&head, fixed);
      return kFail;
    }
  }
  // The head changes when the new title sorts before every existing one.
  if (head != slot.anchor_head) {
    slot.anchor_head = head;
    // Unwritten, the slot still names the old head: the new record is not
    // reachable, so nothing was stored.
    if (directory_.WriteSlot(day, slot) != 1) return kFail;
  }
  // *offset is set only on success.
  if (offset != nullptr) *offset = at;
  return kOk;
}

int NoteStore::Remove(int folder, const std::string& title) {
  const int day = NoteFolderAnchorSlot(folder);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return kFail;
  Fixed key;
  KeyOf(title, key);
  int32_t head = slot.anchor_head;
  // A missing title and a damaged chain both give kFail here.
  if (list_.Delete(&head, key) != kOk) return kFail;
  if (head != slot.anchor_head) {
    slot.anchor_head = head;
    if (directory_.WriteSlot(day, slot) != 1) return kFail;
  }
  return kOk;
}

std::vector<StoredNote> NoteStore::ReadFolder(int folder, bool texts) {
  std::vector<StoredNote> out;
  const int day = NoteFolderAnchorSlot(folder);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return out;
  Fixed fixed;
  std::string variable;
  // With `texts` false the text pointer is null, and each StoredNote's text stays empty.
  std::string* text = texts ? &variable : nullptr;
  // The loop ends at the first result that is not kOk, whether end of chain or damage, and returns
  // the records read so far.
  for (int r = list_.ReadFirst(slot.anchor_head, fixed, text); r == kOk;
       r = list_.ReadNext(fixed, text)) {
    out.push_back({list_.Current(), NoteRecord::DecodeFrom(fixed),
                   texts ? NoteTextOf(variable) : std::string()});
  }
  return out;
}

std::optional<StoredNote> NoteStore::Find(int folder, const std::string& title) {
  const int day = NoteFolderAnchorSlot(folder);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return std::nullopt;
  Fixed key;
  KeyOf(title, key);
  Fixed fixed;
  std::string variable;
  if (list_.Find(slot.anchor_head, key, fixed, &variable) != kOk) return std::nullopt;
  // After a successful Find, Current() is the found record's offset.
  return StoredNote{list_.Current(), NoteRecord::DecodeFrom(fixed), NoteTextOf(variable)};
}

// Reads by offset alone, outside any chain; both the fixed part and the text must read, or nothing
// is returned.
std::optional<StoredNote> NoteStore::ReadAt(int32_t offset) {
  if (directory_.file() == nullptr) return std::nullopt;
  Fixed fixed;
  if (ReadFixedAt(*directory_.file(), offset, NoteRecord::kEncodedSize, fixed) != kOk)
    return std::nullopt;
  std::string variable;
  if (ReadText(*directory_.file(), offset, NoteRecord::kEncodedSize, &variable) != kOk)
    return std::nullopt;
  return StoredNote{offset, NoteRecord::DecodeFrom(fixed), NoteTextOf(variable)};
}

}  // namespace tarvok
