// Test helpers for the keyed file tests: a small record layout with one
// 4-byte and one 80-byte key, and a file system whose writes and reads can be
// made to fail part-way.
#ifndef TARVOK_TESTING_KEYED_FILE_TESTING_H_
#define TARVOK_TESTING_KEYED_FILE_TESTING_H_

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/coding.h"
#include "keyed/keyed_file.h"
#include "keyed/keyed_file_set.h"
#include "platform/file.h"

namespace tarvok {
namespace keyed_testing {

// Record: 0 own number, 4 id (index 1), 8 name (80 bytes, index 2), 88 payload.
inline constexpr uint32_t kRecordSize = 100;
inline constexpr uint32_t kIdOffset = 4;
inline constexpr uint32_t kNameOffset = 8;
inline constexpr uint32_t kPayloadOffset = 88;

inline KeyedFileSet TestSet(bool unique_ids) {
  return KeyedFileSet{"t.fl",
                      kRecordSize,
                      {{1, "t.i1", kIdOffset, 4, CompareInt32, unique_ids},
                       {2, "t.i2", kNameOffset, 80, CompareTextNoCase, false}}};
}

inline std::vector<uint8_t> Record(int32_t id, const std::string& name, uint32_t payload = 0) {
  std::vector<uint8_t> record(kRecordSize, 0);
  EncodeInt32(record.data() + kIdOffset, id);
  EncodeText(record.data() + kNameOffset, 80, name);
  EncodeFixed32(record.data() + kPayloadOffset, payload);
  return record;
}

inline int32_t IdOf(const std::vector<uint8_t>& record) {
  return DecodeInt32(record.data() + kIdOffset);
}
inline std::string NameOf(const std::vector<uint8_t>& record) {
  return DecodeText(record.data() + kNameOffset, 80);
}

// A file system over the real one that fails chosen reads and writes: the
// armed operation on a file whose path ends with the given suffix does half
// its work and reports failure.
class FaultyKeyedFileSystem : public FileSystem {
 public:
  void FailWrite(const std::string& suffix, int skip = 0) { writes_ = {suffix, skip}; }
  void FailRead(const std::string& suffix, int skip = 0) { reads_ = {suffix, skip}; }

  OpenResult Open(const std::string& path, Access access, Share share,
                  Disposition disposition) override {
    OpenResult result = LocalFileSystem().Open(path, access, share, disposition);
    if (result.file) result.file = std::make_unique<FaultyFile>(this, path, std::move(result.file));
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
  struct Trap {
    std::string suffix;
    int skip = -1;
    // True when this operation on `path` is the one to fail.
    bool Springs(const std::string& path) {
      if (suffix.empty() || path.size() < suffix.size() ||
          path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
      }
      if (skip-- > 0) return false;
      suffix.clear();
      return true;
    }
  };

  class FaultyFile : public File {
   public:
    FaultyFile(FaultyKeyedFileSystem* fs, std::string path, std::unique_ptr<File> file)
        : fs_(fs), path_(std::move(path)), file_(std::move(file)) {}
    bool ReadAt(uint64_t offset, void* buffer, size_t n) override {
      if (fs_->reads_.Springs(path_)) {
        (void)file_->ReadAt(offset, buffer, n / 2);
        return false;
      }
      return file_->ReadAt(offset, buffer, n);
    }
    int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) override {
      if (fs_->reads_.Springs(path_)) return -1;
      return file_->ReadUpTo(offset, buffer, n);
    }
    bool WriteAt(uint64_t offset, const void* buffer, size_t n) override {
      if (fs_->writes_.Springs(path_)) {
        (void)file_->WriteAt(offset, buffer, n / 2);
        return false;
      }
      return file_->WriteAt(offset, buffer, n);
    }
    int64_t Size() override { return file_->Size(); }
    bool Truncate(uint64_t size) override { return file_->Truncate(size); }
    bool Sync() override { return file_->Sync(); }
    bool IsAt(const std::string& path) override { return file_->IsAt(path); }

   private:
    FaultyKeyedFileSystem* fs_;
    std::string path_;
    std::unique_ptr<File> file_;
  };

  Trap writes_;
  Trap reads_;
};

}  // namespace keyed_testing
}  // namespace tarvok

#endif  // TARVOK_TESTING_KEYED_FILE_TESTING_H_
