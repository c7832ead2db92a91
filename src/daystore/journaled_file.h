// JournaledFile: organiz.fl as the day store writes it. Between Begin and
// Forget it remembers what every write overwrote and how long the file was,
// so that a change of many records that fails half way (a series changed on
// every day it falls on) can be taken back whole by RollBack. Outside a
// change it only passes every call on.
#ifndef TARVOK_DAYSTORE_JOURNALED_FILE_H_
#define TARVOK_DAYSTORE_JOURNALED_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file.h"

namespace tarvok {

class JournaledFile final : public File {
 public:
  explicit JournaledFile(std::unique_ptr<File> file) : file_(std::move(file)) {}

  // Starts remembering; false (and nothing remembered) when the file's size
  // cannot be learned.
  [[nodiscard]] bool Begin();
  // Ends the change as it stands: what it wrote stays.
  void Forget();
  // Puts back every overwritten byte, newest first, and cuts the file to its
  // length at Begin; the change is over either way. False when a write or the
  // cut failed, so the file may still hold part of the change.
  [[nodiscard]] bool RollBack();
  [[nodiscard]] bool in_change() const { return in_change_; }
  // The file underneath, for reads that need not pass the journal.
  [[nodiscard]] File& inner() { return *file_; }

  bool ReadAt(uint64_t offset, void* buffer, size_t n) override {
    return file_->ReadAt(offset, buffer, n);
  }
  int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) override {
    return file_->ReadUpTo(offset, buffer, n);
  }
  bool WriteAt(uint64_t offset, const void* buffer, size_t n) override;
  int64_t Size() override { return file_->Size(); }
  bool Truncate(uint64_t size) override;
  bool Sync() override { return file_->Sync(); }
  bool IsAt(const std::string& path) override { return file_->IsAt(path); }

 private:
  struct Saved {
    uint64_t offset;
    std::vector<uint8_t> bytes;
  };

  // Saves the bytes of [offset, offset + n) that the file had at Begin.
  [[nodiscard]] bool Save(uint64_t offset, uint64_t n);

  std::unique_ptr<File> file_;
  bool in_change_ = false;
  uint64_t size_at_begin_ = 0;
  std::vector<Saved> saved_;
};

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_JOURNALED_FILE_H_
