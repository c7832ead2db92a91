// TypeEditor: the rules of the dialog that builds the address book's types,
// shared by the dialog and the batch interface. It works on the TypeTable,
// the pool of field names (adress1.op) and the AddressBook, and tells the
// user through the Host: 1011 to 1015 for refused changes, 1136 and 1137
// for the questions before a delete, 1110 when a file cannot be written.
//
// Every refusal leaves the files as they were; a change that cannot be
// written puts the table in memory back as it was.
#ifndef TARVOK_ADDRESS_TYPE_EDITOR_H_
#define TARVOK_ADDRESS_TYPE_EDITOR_H_

#include <string>
#include <vector>

#include "address/address_book.h"
#include "address/type_table.h"
#include "common/host.h"
#include "platform/file.h"

namespace tarvok {

// What the "New Field" and "New Type" boxes take.
inline constexpr size_t kNewFieldChars = 16;
inline constexpr size_t kNewTypeChars = 20;

enum class TypeEdit {
  kDone,
  kRefused,      // a message was shown, or a question answered No
  kHasEntries,   // the type's fields cannot change while it has entries
  kUnknown,      // no such type or pool name
  kWriteFailed,  // message 1110 was shown; nothing changed
};

class TypeEditor {
 public:
  TypeEditor(TypeTable& types, AddressBook& book, FileSystem& fs, std::string pool_path,
             Host& host);

  // The pool's names in file order.
  std::vector<std::string> PoolNames();
  // Appends a name (cut to 16 characters); kRefused for an empty name.
  TypeEdit AddPoolName(const std::string& name);
  // Asks 1137, then frees the first slot holding `name`.
  TypeEdit RemovePoolName(const std::string& name);

  // The names of the used slots, in slot order.
  std::vector<std::string> TypeNames() const;
  // The fields of a type, or empty for an unknown one.
  std::vector<std::string> FieldNames(const std::string& type) const;
  // Whether fields may be added to or removed from the type: no entry has it.
  bool FieldsEditable(const std::string& type);

  // A new type in the first free slot with the three fixed fields: 1012 when
  // every slot is used, 1011 when the name (its first 19 bytes) is taken.
  TypeEdit AddType(const std::string& name);
  // Asks 1136, deletes the type's entries and frees its slot.
  TypeEdit DeleteType(const std::string& name);
  // Appends a pool name to a type's fields: 1013 at ten fields, 1014 when it
  // is there already.
  TypeEdit AddField(const std::string& type, const std::string& field);
  // Removes a field at position 3 or later (1015 for the first three); the
  // later fields move up.
  TypeEdit RemoveField(const std::string& type, const std::string& field);

 private:
  TypeEdit Store(int slot, const TypeRecord& changed);
  void WriteFieldNames(TypeRecord* type, const std::vector<std::string>& names) const;

  TypeTable& types_;
  AddressBook& book_;
  FileSystem& fs_;
  std::string pool_path_;
  Host& host_;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_TYPE_EDITOR_H_
