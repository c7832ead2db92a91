// Test helpers of the anniversaries: a fixture with the Anniversary module of
// one workspace in a temporary directory, over a file system whose writes can
// be made to fail.
#ifndef TARVOK_TESTING_ANNIVERSARY_TESTING_H_
#define TARVOK_TESTING_ANNIVERSARY_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anniversary/anniversary_module.h"
#include "anniversary/anniversary_service.h"
#include "anniversary/anniversary_store.h"
#include "dates/today.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/workspace_testing.h"
#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok {

// A file system over the real one whose armed write fails before writing
// anything (a full disk, a file made read-only): the write `skip` writes on
// from arming, on a file whose path ends with `suffix`.
class RefusingFileSystem : public FileSystem {
 public:
  void FailWrite(const std::string& suffix, int skip = 0) {
    suffix_ = suffix;
    skip_ = skip;
  }

  OpenResult Open(const std::string& path, Access access, Share share,
                  Disposition disposition) override {
    OpenResult result = LocalFileSystem().Open(path, access, share, disposition);
    if (result.file)
      result.file = std::make_unique<RefusingFile>(this, path, std::move(result.file));
    return result;
  }
  bool Exists(const std::string& path) override { return LocalFileSystem().Exists(path); }
  bool IsDirectory(const std::string& path) override { return LocalFileSystem().IsDirectory(path); }
  bool Remove(const std::string& path) override { return LocalFileSystem().Remove(path); }
  bool Rename(const std::string& from, const std::string& to) override {
    return LocalFileSystem().Rename(from, to);
  }
  bool MakeDirectory(const std::string& path) override {
    return LocalFileSystem().MakeDirectory(path);
  }
  bool RemoveDirectory(const std::string& path) override {
    return LocalFileSystem().RemoveDirectory(path);
  }
  int64_t FileSize(const std::string& path) override { return LocalFileSystem().FileSize(path); }
  bool SyncDirectory(const std::string& path) override {
    return LocalFileSystem().SyncDirectory(path);
  }
  bool RestrictToOwner(const std::string& path) override {
    return LocalFileSystem().RestrictToOwner(path);
  }

 private:
  bool Springs(const std::string& path) {
    if (suffix_.empty() || path.size() < suffix_.size() ||
        path.compare(path.size() - suffix_.size(), suffix_.size(), suffix_) != 0) {
      return false;
    }
    if (skip_-- > 0) return false;
    suffix_.clear();
    return true;
  }

  class RefusingFile : public File {
   public:
    RefusingFile(RefusingFileSystem* fs, std::string path, std::unique_ptr<File> file)
        : fs_(fs), path_(std::move(path)), file_(std::move(file)) {}
    bool ReadAt(uint64_t offset, void* buffer, size_t n) override {
      return file_->ReadAt(offset, buffer, n);
    }
    int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) override {
      return file_->ReadUpTo(offset, buffer, n);
    }
    bool WriteAt(uint64_t offset, const void* buffer, size_t n) override {
      if (fs_->Springs(path_)) return false;
      return file_->WriteAt(offset, buffer, n);
    }
    int64_t Size() override { return file_->Size(); }
    bool Truncate(uint64_t size) override { return file_->Truncate(size); }
    bool Sync() override { return file_->Sync(); }
    bool IsAt(const std::string& path) override { return file_->IsAt(path); }

   private:
    RefusingFileSystem* fs_;
    std::string path_;
    std::unique_ptr<File> file_;
  };

  std::string suffix_;
  int skip_ = -1;
};

// A fresh workspace with the Anniversary module, open in a temporary
// directory; today is 3 June 1997 (a common year) at 10:00.
class AnniversaryFixture : public ::testing::Test {
 protected:
  AnniversaryFixture()
      : clock_(LocalDateTime{1997, 6, 3, 10, 0, 0}),
        today_(clock_),
        workspace_(UserIn(dir_.path()), fs_, host_, today_),
        module_(AddModuleTo<AnniversaryModule>(workspace_)),
        store_(module_.store()),
        service_(module_.service()) {
    workspace_.Open();
    EXPECT_NE(workspace_.day_directory().file(), nullptr);
  }

  // Stores an anniversary; its stored form.
  StoredAnniversary Store(int month, int day, const std::string& text,
                          int category = kFirstCategory) {
    AnniversaryOutcome outcome = service_.StoreNew({month, day, category, text});
    EXPECT_TRUE(outcome.done) << text;
    return outcome.stored.value_or(StoredAnniversary{});
  }

  // The month's anniversaries as "DAY text" lines, in chain order.
  std::vector<std::string> Month(int month) {
    std::vector<std::string> out;
    for (const StoredAnniversary& a : store_.ReadMonth(month)) {
      out.push_back(std::to_string(a.record.day) + " " + a.text);
    }
    return out;
  }

  std::string FileBytes(const std::string& name) { return tarvok::FileBytes(dir_.File(name)); }

  TempDir dir_;
  RefusingFileSystem fs_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  Workspace workspace_;
  AnniversaryModule& module_;
  AnniversaryStore& store_;
  AnniversaryService& service_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_ANNIVERSARY_TESTING_H_
