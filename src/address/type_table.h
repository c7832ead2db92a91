// TypeTable: the address book's types, the file adress.op (six TypeRecords,
// layout in type_record.h). The whole file is loaded once per workspace and
// kept in memory; every change rewrites the whole file at once.
#ifndef TARVOK_ADDRESS_TYPE_TABLE_H_
#define TARVOK_ADDRESS_TYPE_TABLE_H_

#include <array>
#include <cstdint>
#include <string>

#include "address/type_record.h"
#include "common/host.h"
#include "platform/file.h"

namespace tarvok {

class TypeTable {
 public:
  // `host` shows the message when the file cannot be created; it may be null.
  TypeTable(FileSystem& fs, Host* host);

  // Loads `path`, creating it with the default types first when it does not
  // exist. kOk, or kFail when the file cannot be created (message 1110),
  // opened, or read whole; the table then holds the default types and the
  // file is left as it was.
  int Load(const std::string& path);

  // Copies slot 0..5 into a 245-byte buffer; kFail for other slots.
  int GetType(int slot, uint8_t* buffer) const;
  // Puts a 245-byte buffer into slot 0..5 and rewrites the whole file: kOk, or
  // kFail for other slots or when the file cannot be written (the table in
  // memory keeps the change).
  int PutType(int slot, const uint8_t* buffer);

  // The same through decoded records.
  int GetType(int slot, TypeRecord* record) const;
  int PutType(int slot, const TypeRecord& record);

  const std::string& path() const { return path_; }
  const std::array<uint8_t, kTypeTableSize>& bytes() const { return bytes_; }

  // The file's bytes in a new workspace: "Friends" and "Business" and four
  // free slots.
  static std::array<uint8_t, kTypeTableSize> DefaultBytes();

 private:
  bool WriteFile();

  FileSystem& fs_;
  Host* host_;
  std::string path_;
  std::array<uint8_t, kTypeTableSize> bytes_;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_TYPE_TABLE_H_
