/*
 * Keeps the address book's six type records as one byte image in memory and mirrors it to the
 * file. Load starts from the default image, then either writes that image out when the file is
 * missing or replaces it with the file's bytes. The Get and Put pairs copy or decode one 245-byte
 * slot of the image, and each Put rewrites the whole file through WriteFile. Before Load sets a
 * path, a Put changes only memory and returns kFail.
 */
#include "address/type_table.h"

#include <cstring>

#include "common/result.h"
#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

constexpr uint8_t kFirstFieldSize = 25;
constexpr uint8_t kSecondFieldSize = 20;
constexpr uint8_t kOtherFieldSize = 80;

// The ids become the fields in order, marked as created. The slots after them keep empty names, so
// FieldCount gives the list's length, e.g. 4 for Friends. fields[i] is not bounds-checked, so the
// list must hold at most ten ids.
TypeRecord DefaultType(int slot, uint8_t mark, int name_id, std::initializer_list<int> field_ids) {
  TypeRecord record;
  record.slot_state = slot;
  record.type_mark = mark;
  record.name = std::string(String(name_id));
  int i = 0;
  for (int id : field_ids) {
    FieldSlot& field = record.fields[i];
    field.mark = kFieldMarkCreated;
    field.name = std::string(String(id));
    field.size = i == 0 ? kFirstFieldSize : i == 1 ? kSecondFieldSize : kOtherFieldSize;
    ++i;
  }
  for (; i < kFieldSlots; ++i) {
    record.fields[i].mark = kFieldMarkOther;
    record.fields[i].size = kOtherFieldSize;
  }
  return record;
}

// A free slot with mark 0 and empty names, yet every field slot is marked 1 with size 0.
TypeRecord NeverUsedType() {
  TypeRecord record;
  record.slot_state = kFreeTypeSlot;
  record.type_mark = kTypeMarkNeverUsed;
  for (FieldSlot& field : record.fields) {
    field.mark = kFieldMarkCreated;
    field.size = 0;
  }
  return record;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < kTypeSlots; }

}  // namespace

// Starting from the default image lets GetType answer before any Load.
TypeTable::TypeTable(FileSystem& fs, Host* host) : fs_(fs), host_(host), bytes_(DefaultBytes()) {}

std::array<uint8_t, kTypeTableSize> TypeTable::DefaultBytes() {
  std::array<uint8_t, kTypeTableSize> bytes{};
  DefaultType(0, kTypeMarkUser, kStrTypeFriends,
              {kStrFieldName, kStrFieldTelephone, kStrFieldAddress, kStrFieldNote})
      .EncodeTo(bytes.data());
  DefaultType(1, kTypeMarkBusiness, kStrTypeBusiness,
              {kStrFieldName, kStrFieldTelephone, kStrFieldAddress, kStrFieldCooperation,
               kStrFieldCompany, kStrFieldPager, kStrFieldNote})
      .EncodeTo(bytes.data() + kTypeRecordSize);
  for (int slot = 2; slot < kTypeSlots; ++slot) {
    NeverUsedType().EncodeTo(bytes.data() + slot * kTypeRecordSize);
  }
  return bytes;
}

int TypeTable::Load(const std::string& path) {
  path_ = path;
  // Resetting first means a failed load leaves the default types, never the bytes of an earlier
  // file.
  bytes_ = DefaultBytes();
  if (!fs_.Exists(path)) {
    if (!WriteFile()) {
      if (host_ != nullptr) host_->Inform(kStrCreateDatabaseFailed);
      return kFail;
    }
    return kOk;
  }
  OpenResult opened = fs_.Open(path, Access::kRead, Share::kNone, Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) return kFail;
  std::array<uint8_t, kTypeTableSize> bytes;
  // A file shorter than the table is damaged: it is not read as if whole.
  if (!opened.file->ReadAt(0, bytes.data(), bytes.size())) return kFail;
  // The read goes into a local copy, so bytes_ keeps the defaults when the read fails.
  bytes_ = bytes;
  return kOk;
}

int TypeTable::GetType(int slot, uint8_t* buffer) const {
  if (!ValidSlot(slot)) return kFail;
  std::memcpy(buffer, bytes_.data() + slot * kTypeRecordSize, kTypeRecordSize);
  return kOk;
}

int TypeTable::PutType(int slot, const uint8_t* buffer) {
  if (!ValidSlot(slot)) return kFail;
  // memmove keeps the copy correct even when buffer points into this table's own bytes.
  std::memmove(bytes_.data() + slot * kTypeRecordSize, buffer, kTypeRecordSize);
  return WriteFile() ? kOk : kFail;
}

int TypeTable::GetType(int slot, TypeRecord* record) const {
  if (!ValidSlot(slot)) return kFail;
  record->DecodeFrom(bytes_.data() + slot * kTypeRecordSize);
  return kOk;
}

int TypeTable::PutType(int slot, const TypeRecord& record) {
  // Encoding into a stack buffer lets the byte-level PutType do the slot check and the file write.
  uint8_t buffer[kTypeRecordSize];
  record.EncodeTo(buffer);
  return PutType(slot, buffer);
}

bool TypeTable::WriteFile() {
  // With no path yet, nothing is written and the caller gets false.
  if (path_.empty()) return false;
  // Open-or-create lets Load make a missing file through this same routine.
  OpenResult opened = fs_.Open(path_, Access::kReadWrite, Share::kNone, Disposition::kOpenOrCreate);
  if (opened.status != OpenStatus::kOk) return false;
  if (!opened.file->WriteAt(0, bytes_.data(), bytes_.size())) return false;
  int64_t size = opened.file->Size();
  // A longer file is cut back to the table, e.g. a 2000-byte file loses its last 530 bytes.
  if (size > static_cast<int64_t>(kTypeTableSize)) return opened.file->Truncate(kTypeTableSize);
  return true;
}

}  // namespace tarvok
