/*
 * Applies the rules for editing address types and the pool of field names. Each pool operation
 * opens the option file afresh through OptionFile. Type records are read from and written to the
 * TypeTable, while the AddressBook finds types by name, tells whether a type has entries, and
 * deletes a type's entries. Every type change goes through Store, which writes the record and, if
 * the write fails, puts the previous record back in memory and reports message
 * kStrCreateDatabaseFailed. Questions, messages and beeps go to the Host.
 */
#include "address/type_editor.h"

#include <algorithm>
#include <memory>

#include "address/address_layout.h"
#include "common/coding.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "users/option_file.h"

namespace tarvok {
namespace {

// The first three fields of a new type are sized 25, 20 and 80. Every other field slot is sized
// 80.
constexpr int kFixedFields = 3;
constexpr uint8_t kFieldSizes[kFixedFields] = {25, 20, 80};
constexpr uint8_t kOtherFieldSize = 80;

}  // namespace

TypeEditor::TypeEditor(TypeTable& types, AddressBook& book, FileSystem& fs, std::string pool_path,
                       Host& host)
    : types_(types), book_(book), fs_(fs), pool_path_(std::move(pool_path)), host_(host) {}

std::vector<std::string> TypeEditor::PoolNames() {
  // A pool that cannot be opened reads as an empty list, so every name then counts as unknown.
  std::unique_ptr<OptionFile> pool = OptionFile::Open(fs_, pool_path_, kAddressOptions);
  if (pool == nullptr) return {};
  return pool->UsedItems();
}

TypeEdit TypeEditor::AddPoolName(const std::string& name) {
  // The name is cut to 16 characters, so "Hobby: and a long tail" is stored as "Hobby: and a lon".
  // A name that is empty after the cut is refused without a message.
  std::string cut(Utf8Prefix(name, kNewFieldChars));
  if (cut.empty()) return TypeEdit::kRefused;
  std::unique_ptr<OptionFile> pool = OptionFile::Open(fs_, pool_path_, kAddressOptions);
  if (pool == nullptr || pool->AddItem(cut) != kOk) {
    host_.Inform(kStrCreateDatabaseFailed);
    return TypeEdit::kWriteFailed;
  }
  return TypeEdit::kDone;
}

TypeEdit TypeEditor::RemovePoolName(const std::string& name) {
  // The name is looked up before the question, so an unknown name never prompts the user.
  std::vector<std::string> names = PoolNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) return TypeEdit::kUnknown;
  if (!host_.Ask(kStrDeleteFieldName)) return TypeEdit::kRefused;
  std::unique_ptr<OptionFile> pool = OptionFile::Open(fs_, pool_path_, kAddressOptions);
  if (pool == nullptr || pool->RemoveItem(name) != kOk) {
    host_.Inform(kStrCreateDatabaseFailed);
    return TypeEdit::kWriteFailed;
  }
  return TypeEdit::kDone;
}

std::vector<std::string> TypeEditor::TypeNames() const {
  std::vector<std::string> names;
  // Slots that cannot be read, or are not in use, are skipped without a gap.
  for (int slot = 0; slot < kTypeSlots; ++slot) {
    TypeRecord type;
    if (types_.GetType(slot, &type) == kOk && type.in_use()) names.push_back(type.name);
  }
  return names;
}

std::vector<std::string> TypeEditor::FieldNames(const std::string& name) const {
  TypeRecord type;
  int slot = book_.FindType(name);
  if (slot < 0 || types_.GetType(slot, &type) != kOk) return {};
  std::vector<std::string> names;
  for (int i = 0; i < type.FieldCount(); ++i) names.push_back(type.fields[i].name);
  return names;
}

bool TypeEditor::FieldsEditable(const std::string& name) {
  int slot = book_.FindType(name);
  // The book's type values are the slot plus one, so slot 0 is type value 1. An unknown type is
  // never editable.
  return slot >= 0 && book_.TypeIsEmpty(slot + 1);
}

// The record is read first so it can be restored. If even that read fails, nothing is written and
// kUnknown is returned.
TypeEdit TypeEditor::Store(int slot, const TypeRecord& changed) {
  TypeRecord before;
  if (types_.GetType(slot, &before) != kOk) return TypeEdit::kUnknown;
  if (types_.PutType(slot, changed) == kOk) return TypeEdit::kDone;
  // The table in memory goes back to what the file still holds.
  (void)types_.PutType(slot, before);
  // The restoring write's own result is ignored; the failed change is reported either way.
  host_.Inform(kStrCreateDatabaseFailed);
  return TypeEdit::kWriteFailed;
}

void TypeEditor::WriteFieldNames(TypeRecord* type, const std::vector<std::string>& names) const {
  for (int i = 0; i < kFieldSlots; ++i) {
    // All ten slots are rewritten and the ones past `names` are blanked, so a removal moves the
    // later names up and clears the last. Marks and sizes are left as they were.
    type->fields[i].name = i < static_cast<int>(names.size()) ? names[i] : std::string();
  }
}

TypeEdit TypeEditor::AddType(const std::string& name) {
  // The stored name keeps kTypeNameSize - 1 bytes, so "Suppliers with a long name" becomes
  // "Suppliers with a lo".
  std::string stored(Utf8Prefix(name, kTypeNameSize - 1));
  if (stored.empty()) return TypeEdit::kRefused;
  int free_slot = -1;
  // The first free slot is looked for before the duplicate check, so a full table reports
  // kStrNoMoreTypes even for a name that is taken.
  for (int slot = 0; slot < kTypeSlots && free_slot < 0; ++slot) {
    TypeRecord type;
    if (types_.GetType(slot, &type) == kOk && !type.in_use()) free_slot = slot;
  }
  if (free_slot < 0) {
    host_.Inform(kStrNoMoreTypes);
    return TypeEdit::kRefused;
  }
  // The duplicate check uses the cut name, so two names that share their first bytes up to the cut
  // clash.
  if (book_.FindType(stored) >= 0) {
    host_.Inform(kStrTypeExists);
    return TypeEdit::kRefused;
  }
  TypeRecord type;
  // slot_state holds the slot's own index, where a freed slot holds kFreeTypeSlot.
  type.slot_state = free_slot;
  type.type_mark = kTypeMarkUser;
  type.name = stored;
  // The three fixed field names come from the string table in this order. The remaining slots get
  // no name.
  const int fixed_ids[kFixedFields] = {kStrFieldName, kStrFieldTelephone, kStrFieldAddress};
  for (int i = 0; i < kFieldSlots; ++i) {
    FieldSlot& field = type.fields[i];
    if (i < kFixedFields) {
      field.mark = kFieldMarkCreated;
      field.name = std::string(String(fixed_ids[i]));
      field.size = kFieldSizes[i];
    } else {
      field.mark = kFieldMarkOther;
      field.size = kOtherFieldSize;
    }
  }
  return Store(free_slot, type);
}

TypeEdit TypeEditor::DeleteType(const std::string& name) {
  int slot = book_.FindType(name);
  if (slot < 0) return TypeEdit::kUnknown;
  if (!host_.Ask(kStrDeleteType)) return TypeEdit::kRefused;
  // The entries go before the slot is freed. If they cannot all be deleted, the user hears a beep
  // and the type keeps its slot.
  if (book_.DeleteAllOfType(name) != kOk) {
    host_.Beep();
    return TypeEdit::kRefused;
  }
  TypeRecord freed;
  freed.slot_state = kFreeTypeSlot;
  freed.type_mark = kTypeMarkDeleted;
  for (FieldSlot& field : freed.fields) {
    field.mark = kFieldMarkOther;
    field.size = kOtherFieldSize;
  }
  return Store(slot, freed);
}

TypeEdit TypeEditor::AddField(const std::string& name, const std::string& field) {
  int slot = book_.FindType(name);
  std::vector<std::string> pool = PoolNames();
  // The type must exist and `field` must be a pool name, or the call returns kUnknown with no
  // message.
  if (slot < 0 || std::find(pool.begin(), pool.end(), field) == pool.end()) {
    return TypeEdit::kUnknown;
  }
  // The entries check comes before the count and duplicate checks, so a type with entries always
  // returns kHasEntries.
  if (!book_.TypeIsEmpty(slot + 1)) return TypeEdit::kHasEntries;
  TypeRecord type;
  if (types_.GetType(slot, &type) != kOk) return TypeEdit::kUnknown;
  std::vector<std::string> names = FieldNames(name);
  // Ten fields fill every slot, so the field being added here would be an eleventh.
  if (names.size() >= kFieldSlots) {
    host_.Inform(kStrNoMoreFields);
    return TypeEdit::kRefused;
  }
  if (std::find(names.begin(), names.end(), field) != names.end()) {
    host_.Inform(kStrFieldExists);
    return TypeEdit::kRefused;
  }
  names.push_back(field);
  WriteFieldNames(&type, names);
  return Store(slot, type);
}

TypeEdit TypeEditor::RemoveField(const std::string& name, const std::string& field) {
  int slot = book_.FindType(name);
  std::vector<std::string> names = FieldNames(name);
  auto at = std::find(names.begin(), names.end(), field);
  if (slot < 0 || at == names.end()) return TypeEdit::kUnknown;
  if (!book_.TypeIsEmpty(slot + 1)) return TypeEdit::kHasEntries;
  // Positions 0 to 2 are the fixed fields and are refused with kStrFirstThreeFields.
  if (at - names.begin() < kFixedFields) {
    host_.Inform(kStrFirstThreeFields);
    return TypeEdit::kRefused;
  }
  TypeRecord type;
  if (types_.GetType(slot, &type) != kOk) return TypeEdit::kUnknown;
  names.erase(at);
  WriteFieldNames(&type, names);
  return Store(slot, type);
}

}  // namespace tarvok
