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
  [[nodiscard]] virtual bool ReadAt(uint64_t offset, void* buffer, size_t n) = 0;
  // Reads up to n bytes at offset; the count read (0 at the end), or -1.
  [[nodiscard]] virtual int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) = 0;
  // Writes exactly n bytes at offset. A short write is a failure.
  [[nodiscard]] virtual bool WriteAt(uint64_t offset, const void* buffer, size_t n) = 0;
  // The current size in bytes, or -1.
  [[nodiscard]] virtual int64_t Size() = 0;
  [[nodiscard]] virtual bool Truncate(uint64_t size) = 0;
  [[nodiscard]] virtual bool Sync() = 0;
  // Whether this open file is still the one found at `path`: a writer that
  // replaces a file renames a new one over it, and a lock held on the file
  // that was replaced guards nothing.
  [[nodiscard]] virtual bool IsAt(const std::string& path) = 0;
};

struct OpenResult {
  OpenStatus status = OpenStatus::kError;
  std::unique_ptr<File> file;  // set when status is kOk
  bool created = false;        // the file did not exist before this open
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  [[nodiscard]] virtual OpenResult Open(const std::string& path, Access access, Share share,
                                        Disposition disposition) = 0;

  [[nodiscard]] virtual bool Exists(const std::string& path) = 0;
  [[nodiscard]] virtual bool IsDirectory(const std::string& path) = 0;
  // Removes a file; true when it is gone afterwards.
  [[nodiscard]] virtual bool Remove(const std::string& path) = 0;
  // Puts `from` in the place of `to` in one step (an existing `to` is
  // replaced).
  [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
  [[nodiscard]] virtual bool MakeDirectory(const std::string& path) = 0;
  // Removes an empty directory; false when it still holds files.
  [[nodiscard]] virtual bool RemoveDirectory(const std::string& path) = 0;
  // Size of a file without opening it; -1 when missing.
  [[nodiscard]] virtual int64_t FileSize(const std::string& path) = 0;
  // Makes the names in a directory (files created, renamed or removed there)
  // durable.
  [[nodiscard]] virtual bool SyncDirectory(const std::string& path) = 0;
  // Makes a file readable and writable by its owner only.
  [[nodiscard]] virtual bool RestrictToOwner(const std::string& path) = 0;
};

// How long a reader or writer of a file that another copy of the program
// holds waits before it gives up with an error of its own.
inline constexpr int kLockWaitMilliseconds = 5000;

// Open that waits for a file held by someone else: a sharing violation is
// tried again until `wait_ms` have passed, and only then reported.
[[nodiscard]] OpenResult OpenWaiting(FileSystem& fs, const std::string& path, Access access,
                                     Share share, Disposition disposition,
                                     int wait_ms = kLockWaitMilliseconds);

// Who may read a file written whole.
enum class FileMode { kShared, kOwnerOnly };

// Replaces the file at `path` by `contents` as one step: the bytes go to a
// temporary file beside it, which is synced and renamed over `path`, and the
// directory is synced. A crash or a full disk leaves the old file (or none)
// and never a part; the temporary file is removed on failure.
[[nodiscard]] bool ReplaceWholeFile(FileSystem& fs, const std::string& path,
                                    const std::string& contents, FileMode mode = FileMode::kShared);

// The directory part of a path ("." when it has none).
[[nodiscard]] std::string DirectoryOf(const std::string& path);

// The real file system of this machine. It has no state of its own.
[[nodiscard]] FileSystem& LocalFileSystem();

// Convenience: reads a whole file; false when it cannot be opened or read.
[[nodiscard]] bool ReadWholeFile(FileSystem& fs, const std::string& path, std::string* contents,
                                 Share share = Share::kReadWrite);

// Joins a directory and a file name with "/".
[[nodiscard]] std::string JoinPath(const std::string& directory, const std::string& name);

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_FILE_H_
