/*
 * Wraps each file that Open returns so its disk-changing calls go through Fails, sharing one count
 * across all open files. Writes and truncations that grow a file need room, a sync does not, and
 * reads and size queries pass straight through.
 */
#include "testing/faulty_file_system.h"

namespace tarvok {
namespace {

class FaultyFile final : public File {
 public:
  FaultyFile(FaultyFileSystem& fs, std::unique_ptr<File> file) : fs_(fs), file_(std::move(file)) {}

  bool ReadAt(uint64_t offset, void* buffer, size_t n) override {
    return file_->ReadAt(offset, buffer, n);
  }
  int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) override {
    return file_->ReadUpTo(offset, buffer, n);
  }
  bool WriteAt(uint64_t offset, const void* buffer, size_t n) override {
    // Overwriting bytes the file has needs no room; growing it does, and a
    // disk that fills up takes part of it.
    const int64_t size = file_->Size();
    // A negative (unknown) size counts as growth; for example, size 100 with offset 90 and n 20
    // reaches 110, so the write grows the file.
    const bool grows = size < 0 || offset + n > static_cast<uint64_t>(size);
    if (fs_.Fails(grows)) {
      // Only a growing write leaves part of its bytes (n 7 puts down 3); a failed overwrite in
      // place changes nothing.
      if (grows) (void)file_->WriteAt(offset, buffer, n / 2);
      return false;
    }
    return file_->WriteAt(offset, buffer, n);
  }
  int64_t Size() override { return file_->Size(); }
  bool Truncate(uint64_t size) override {
    // Cutting a file back needs no room; growing it does.
    int64_t now = file_->Size();
    // Unlike WriteAt, an unknown size here counts as not needing room.
    return !fs_.Fails(now >= 0 && size > static_cast<uint64_t>(now)) && file_->Truncate(size);
  }
  bool Sync() override { return !fs_.Fails(false) && file_->Sync(); }
  bool IsAt(const std::string& path) override { return file_->IsAt(path); }

 private:
  FaultyFileSystem& fs_;
  std::unique_ptr<File> file_;
};

}  // namespace

bool FaultyFileSystem::Fails(bool uses_space) {
  // While disarmed nothing is counted and seen_ stays put. With FailAt(2, true) the 1st change
  // passes, the 2nd fails, and later ones fail only when they need room.
  if (fail_at_ <= 0) return false;
  ++seen_;
  if (seen_ == fail_at_ || (full_disk_ && uses_space && seen_ > fail_at_)) {
    fired_ = true;
    return true;
  }
  return false;
}

OpenResult FaultyFileSystem::Open(const std::string& path, Access access, Share share,
                                  Disposition disposition) {
  // Opening an existing file is not counted; kOpenOrCreate counts only when the path does not
  // exist yet.
  const bool creates = disposition == Disposition::kCreateAlways ||
                       (disposition == Disposition::kOpenOrCreate && !real_.Exists(path));
  if (creates && Fails(true)) return {};
  OpenResult opened = real_.Open(path, access, share, disposition);
  if (opened.file) opened.file = std::make_unique<FaultyFile>(*this, std::move(opened.file));
  return opened;
}

}  // namespace tarvok
