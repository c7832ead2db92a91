#include "platform/profile_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <functional>

#include "platform/profile_text.h"

namespace tarvok {
namespace {

// An open descriptor with a lock on the file that is at the path right now.
class LockedFile {
 public:
  ~LockedFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Shared lock for reading an existing file.
  bool LockForRead(const std::string& path) { return Lock(path, O_RDONLY, LOCK_SH); }
  // Exclusive lock, creating the file when missing.
  bool LockForWrite(const std::string& path) { return Lock(path, O_RDWR | O_CREAT, LOCK_EX); }

  bool ReadAll(std::string* out) const {
    out->clear();
    char buffer[8192];
    off_t offset = 0;
    for (;;) {
      ssize_t got = ::pread(fd_, buffer, sizeof buffer, offset);
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (got == 0) return true;
      out->append(buffer, static_cast<size_t>(got));
      offset += got;
    }
  }

 private:
  bool Lock(const std::string& path, int flags, int operation) {
    // A writer replaces the file by renaming a new one over it; a lock taken
    // on the replaced file guards nothing, so retry until the locked file is
    // still the one at the path.
    for (int attempt = 0; attempt < 100; ++attempt) {
      int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
      if (fd < 0) return false;
      while (::flock(fd, operation) != 0) {
        if (errno != EINTR) {
          ::close(fd);
          return false;
        }
      }
      struct stat held, current;
      if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &current) == 0 &&
          held.st_ino == current.st_ino && held.st_dev == current.st_dev) {
        fd_ = fd;
        return true;
      }
      ::close(fd);
    }
    return false;
  }

  int fd_ = -1;
};

bool WriteReplacement(const std::string& path, const std::string& contents) {
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  struct stat st;
  mode_t mode = (::stat(path.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);
  size_t done = 0;
  while (done < contents.size()) {
    ssize_t put = ::write(fd, contents.data() + done, contents.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    done += static_cast<size_t>(put);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

// Reads the text under a shared lock; empty text when the file is missing.
ProfileText ReadText(const std::string& path, bool* readable) {
  LockedFile file;
  std::string contents;
  *readable = file.LockForRead(path) && file.ReadAll(&contents);
  return ProfileText(*readable ? contents : std::string());
}

// Runs an edit on the file's text under the exclusive lock and writes the
// result back atomically when the edit changed something.
bool Edit(const std::string& path, const std::function<bool(ProfileText&)>& edit,
          bool create = true) {
  // Deleting from a file that is not there deletes nothing and creates nothing.
  if (!create && ::access(path.c_str(), F_OK) != 0) return errno == ENOENT;
  LockedFile file;
  std::string contents;
  if (!file.LockForWrite(path) || !file.ReadAll(&contents)) return false;
  ProfileText text(contents);
  if (!edit(text)) return true;
  return WriteReplacement(path, text.ToString());
}

}  // namespace

int ParseProfileInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + (text[i++] - '0');
    if (value > INT_MAX) value = INT_MAX;
  }
  return static_cast<int>(negative ? -value : value);
}

bool ProfileFile::Readable() const { return ::access(path_.c_str(), R_OK) == 0; }

bool ProfileFile::CreateIfMissing() const {
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const {
  bool readable = false;
  return ReadText(path_, &readable).Get(section, key);
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key,
                                   std::string_view fallback, size_t buffer_size) const {
  std::string value = Get(section, key).value_or(std::string(fallback));
  if (buffer_size > 0 && value.size() > buffer_size - 1) value.resize(buffer_size - 1);
  return value;
}

int ProfileFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
  auto value = Get(section, key);
  return value ? ParseProfileInt(*value) : fallback;
}

std::vector<std::string> ProfileFile::Keys(std::string_view section) const {
  bool readable = false;
  return ReadText(path_, &readable).Keys(section);
}

bool ProfileFile::HasSection(std::string_view section) const {
  bool readable = false;
  return ReadText(path_, &readable).HasSection(section);
}

bool ProfileFile::Write(std::string_view section, std::string_view key,
                        std::string_view value) const {
  return Edit(path_, [&](ProfileText& text) {
    text.Set(section, key, value);
    return true;
  });
}

bool ProfileFile::WriteAll(std::string_view section,
                           const std::vector<std::pair<std::string, std::string>>& keys) const {
  return Edit(path_, [&](ProfileText& text) {
    for (const auto& [key, value] : keys) text.Set(section, key, value);
    return true;
  });
}

bool ProfileFile::DeleteKey(std::string_view section, std::string_view key) const {
  return Edit(
      path_, [&](ProfileText& text) { return text.DeleteKey(section, key); }, false);
}

bool ProfileFile::DeleteSection(std::string_view section) const {
  return Edit(
      path_, [&](ProfileText& text) { return text.DeleteSection(section); }, false);
}

}  // namespace tarvok
