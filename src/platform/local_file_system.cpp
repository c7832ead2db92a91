// The POSIX file system behind the FileSystem interface.
//
// Share modes are flock() locks, which belong to the open file description:
// read/write sharing holds a shared lock, no sharing an exclusive one, and a
// lock that cannot be had at once is a sharing violation.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/file.h"

namespace tarvok {
namespace {

class PosixFile final : public File {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }

  bool ReadAt(uint64_t offset, void* buffer, size_t n) override {
    return ReadUpTo(offset, buffer, n) == static_cast<int64_t>(n);
  }

  int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) override {
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    while (done < n) {
      ssize_t got = ::pread(fd_, out + done, n - done, static_cast<off_t>(offset + done));
      if (got < 0) {
        if (errno == EINTR) continue;
        return -1;
      }
      if (got == 0) break;
      done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
  }

  bool WriteAt(uint64_t offset, const void* buffer, size_t n) override {
    const auto* in = static_cast<const uint8_t*>(buffer);
    size_t done = 0;
    while (done < n) {
      ssize_t put = ::pwrite(fd_, in + done, n - done, static_cast<off_t>(offset + done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (put == 0) return false;
      done += static_cast<size_t>(put);
    }
    return true;
  }

  int64_t Size() override {
    struct stat st;
    if (::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
  }

  bool Truncate(uint64_t size) override { return ::ftruncate(fd_, static_cast<off_t>(size)) == 0; }

  bool Sync() override { return ::fdatasync(fd_) == 0; }

  bool IsAt(const std::string& path) override {
    struct stat held, current;
    return ::fstat(fd_, &held) == 0 && ::stat(path.c_str(), &current) == 0 &&
           held.st_ino == current.st_ino && held.st_dev == current.st_dev;
  }

 private:
  int fd_;
};

class PosixFileSystem final : public FileSystem {
 public:
  OpenResult Open(const std::string& path, Access access, Share share,
                  Disposition disposition) override {
    OpenResult result;
    int flags = O_CLOEXEC | (access == Access::kRead ? O_RDONLY : O_RDWR);
    bool existed = Exists(path);
    if (disposition != Disposition::kOpenExisting) flags |= O_CREAT;
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
      result.status = (errno == ENOENT) ? OpenStatus::kNotFound : OpenStatus::kError;
      return result;
    }
    int lock = (share == Share::kNone ? LOCK_EX : LOCK_SH) | LOCK_NB;
    if (::flock(fd, lock) != 0) {
      int error = errno;
      ::close(fd);
      // A file this call created but could not lock was created by a racing
      // opener, who now holds it; leave it to them.
      result.status = (error == EWOULDBLOCK) ? OpenStatus::kSharingViolation : OpenStatus::kError;
      return result;
    }
    // Truncate only once the lock is ours, so a held file is never emptied.
    if (disposition == Disposition::kCreateAlways && ::ftruncate(fd, 0) != 0) {
      ::close(fd);
      result.status = OpenStatus::kError;
      return result;
    }
    result.status = OpenStatus::kOk;
    result.file = std::make_unique<PosixFile>(fd);
    result.created = !existed;
    return result;
  }

  bool Exists(const std::string& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
  }

  bool IsDirectory(const std::string& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  bool Remove(const std::string& path) override {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
  }

  bool Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  bool MakeDirectory(const std::string& path) override {
    return ::mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && IsDirectory(path));
  }

  bool RemoveDirectory(const std::string& path) override { return ::rmdir(path.c_str()) == 0; }

  int64_t FileSize(const std::string& path) override {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return -1;
    return st.st_size;
  }

  bool SyncDirectory(const std::string& path) override {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
  }

  bool RestrictToOwner(const std::string& path) override {
    return ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
  }
};

}  // namespace

FileSystem& LocalFileSystem() {
  // Stateless: every call works on the paths it is given.
  static PosixFileSystem fs;
  return fs;
}

OpenResult OpenWaiting(FileSystem& fs, const std::string& path, Access access, Share share,
                       Disposition disposition, int wait_ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point give_up = Clock::now() + std::chrono::milliseconds(wait_ms);
  // Writers hold a file for a few milliseconds; a short pause between tries
  // keeps the wait cheap without a lock queue of our own.
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    OpenResult opened = fs.Open(path, access, share, disposition);
    if (opened.status != OpenStatus::kSharingViolation || Clock::now() >= give_up) return opened;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(20));
  }
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool ReplaceWholeFile(FileSystem& fs, const std::string& path, const std::string& contents,
                      FileMode mode) {
  // One temporary name per process: the callers hold the lock that
  // serialises writers of `path` within a process.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  OpenResult opened = fs.Open(temp, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
  if (opened.status != OpenStatus::kOk) return false;
  bool written = (mode != FileMode::kOwnerOnly || fs.RestrictToOwner(temp)) &&
                 opened.file->WriteAt(0, contents.data(), contents.size()) && opened.file->Sync();
  opened.file.reset();
  if (!written || !fs.Rename(temp, path)) {
    (void)fs.Remove(temp);  // best effort: what is left is only a temporary file
    return false;
  }
  // The new file is in place and every reader sees it from now on, so the
  // write has happened; a failed folder sync only means a crash in the next
  // moments could bring the old file back whole, which is still never a part.
  (void)fs.SyncDirectory(DirectoryOf(path));
  return true;
}

bool ReadWholeFile(FileSystem& fs, const std::string& path, std::string* contents, Share share) {
  OpenResult opened = fs.Open(path, Access::kRead, share, Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) return false;
  int64_t size = opened.file->Size();
  if (size < 0) return false;
  contents->resize(static_cast<size_t>(size));
  int64_t got = opened.file->ReadUpTo(0, contents->data(), contents->size());
  if (got < 0) return false;
  contents->resize(static_cast<size_t>(got));
  return true;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

}  // namespace tarvok
