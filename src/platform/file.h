// Files opened with share modes, and the small file-system interface the core
// uses for every file access (so tests can substitute failing files).
//
// Share modes follow the desktop convention the stores rely on: a file opened
// with read/write sharing may be opened again by anyone who also shares it; a
// file opened with no sharing is held exclusively. Both are locks held by the
// open file description, so two handles in one process conflict just as two
// processes do. A refused lock is reported as a sharing violation, distinct
// from every other failure.
#ifndef TARVOK_PLATFORM_FILE_H_
#define TARVOK_PLATFORM_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvok {

enum class Access { kRead, kReadWrite };
enum class Share { kReadWrite, kNone };
enum class Disposition {
  kOpenExisting,  // fail with kNotFound when missing
  kOpenOrCreate,  // create an empty file when missing
  kCreateAlways,  // create, or truncate an existing file to zero bytes
};
enum class OpenStatus { kOk, kNotFound, kSharingViolation, kError };

class File {
 public:
  virtual ~File() = default;

  // Reads exactly n bytes at offset. A short read is a failure.
  virtual bool ReadAt(uint64_t offset, void* buffer, size_t n) = 0;
  // Reads up to n bytes at offset; the count read (0 at the end), or -1.
  virtual int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) = 0;
  // Writes exactly n bytes at offset. A short write is a failure.
  virtual bool WriteAt(uint64_t offset, const void* buffer, size_t n) = 0;
  // The current size in bytes, or -1.
  virtual int64_t Size() = 0;
  virtual bool Truncate(uint64_t size) = 0;
  virtual bool Sync() = 0;
};

struct OpenResult {
  OpenStatus status = OpenStatus::kError;
  std::unique_ptr<File> file;  // set when status is kOk
  bool created = false;        // the file did not exist before this open
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual OpenResult Open(const std::string& path, Access access, Share share,
                          Disposition disposition) = 0;

  virtual bool Exists(const std::string& path) = 0;
  virtual bool IsDirectory(const std::string& path) = 0;
  // Removes a file; true when it is gone afterwards.
  virtual bool Remove(const std::string& path) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual bool MakeDirectory(const std::string& path) = 0;
  // Removes an empty directory; false when it still holds files.
  virtual bool RemoveDirectory(const std::string& path) = 0;
  // Size of a file without opening it; -1 when missing.
  virtual int64_t FileSize(const std::string& path) = 0;
};

// The real file system of this machine. It has no state of its own.
FileSystem& LocalFileSystem();

// Convenience: reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(FileSystem& fs, const std::string& path, std::string* contents,
                   Share share = Share::kReadWrite);

// Joins a directory and a file name with "/".
std::string JoinPath(const std::string& directory, const std::string& name);

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_FILE_H_
