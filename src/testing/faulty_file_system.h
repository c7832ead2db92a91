// A file system for tests that fails on purpose: it passes every call to the
// real one and counts the calls that change the disk (a write, a truncation,
// a sync, a rename, a new directory, the creation of a file). Armed with N,
// the Nth of them fails: a write that grows the file then puts half its bytes
// down and reports failure, like a disk that filled up in the middle of it;
// everything else (an overwrite in place among them) fails without effect.
// With a full disk, every later change that needs room fails too.
//
// Removals never fail: a full disk still lets files go, and a program that
// cleans up after a failure relies on that.
#ifndef TARVOK_TESTING_FAULTY_FILE_SYSTEM_H_
#define TARVOK_TESTING_FAULTY_FILE_SYSTEM_H_

#include <memory>
#include <string>

#include "platform/file.h"

namespace tarvok {

class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& real = LocalFileSystem()) : real_(real) {}

  // Fails the `n`th change from now on (1 = the next one). With `full_disk`
  // every later write and creation fails as well.
  void FailAt(int n, bool full_disk = false) {
    fail_at_ = n;
    full_disk_ = full_disk;
    seen_ = 0;
    fired_ = false;
  }
  // Lets everything through again.
  void Disarm() { fail_at_ = 0; }

  // Whether the armed failure has happened.
  bool fired() const { return fired_; }
  // Changes seen since FailAt.
  int seen() const { return seen_; }

  OpenResult Open(const std::string& path, Access access, Share share,
                  Disposition disposition) override;
  bool Exists(const std::string& path) override { return real_.Exists(path); }
  bool IsDirectory(const std::string& path) override { return real_.IsDirectory(path); }
  bool Remove(const std::string& path) override { return real_.Remove(path); }
  bool Rename(const std::string& from, const std::string& to) override {
    return !Fails(false) && real_.Rename(from, to);
  }
  bool MakeDirectory(const std::string& path) override {
    return !Fails(true) && real_.MakeDirectory(path);
  }
  bool RemoveDirectory(const std::string& path) override { return real_.RemoveDirectory(path); }
  int64_t FileSize(const std::string& path) override { return real_.FileSize(path); }
  bool SyncDirectory(const std::string& path) override { return real_.SyncDirectory(path); }
  bool RestrictToOwner(const std::string& path) override { return real_.RestrictToOwner(path); }

  // Counts one change; true when it is to fail. `uses_space`: a write or a
  // creation, which a full disk refuses.
  bool Fails(bool uses_space);

 private:
  FileSystem& real_;
  int fail_at_ = 0;
  bool full_disk_ = false;
  int seen_ = 0;
  bool fired_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_FAULTY_FILE_SYSTEM_H_
