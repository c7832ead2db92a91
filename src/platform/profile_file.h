// Initialisation files of sections and "key=value" lines, read and written
// with the semantics of the desktop's private-profile functions: section and
// key names compare without regard to case, integers read with a default for
// absent keys, a key or a whole section can be deleted, and everything else in
// the file stays exactly as it was.
//
// Every write takes an exclusive lock on the file and replaces it atomically
// (a temporary file renamed over it), so two running copies of the program
// never lose each other's keys and a reader never sees half a file. A reader
// takes a shared lock and waits (a few seconds at most) for a writer to
// finish; a file it cannot read is reported as such, never taken as empty.
#ifndef TARVOK_PLATFORM_PROFILE_FILE_H_
#define TARVOK_PLATFORM_PROFILE_FILE_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "platform/profile_text.h"

namespace tarvok {

class ProfileFile {
 public:
  explicit ProfileFile(std::string path, FileSystem& fs = LocalFileSystem())
      : path_(std::move(path)), fs_(&fs) {}

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] FileSystem& fs() const { return *fs_; }

  // Whether the file exists and can be read.
  [[nodiscard]] bool Readable() const;
  // Creates an empty file when none exists; false when it cannot be created.
  [[nodiscard]] bool CreateIfMissing() const;

  // The whole text as one reader sees it at one moment (empty when the file
  // is missing); nullopt when the file cannot be read, or stays locked by a
  // writer for longer than kLockWaitMilliseconds.
  [[nodiscard]] std::optional<ProfileText> Read() const;

  // A read-modify-write under one exclusive lock, from the read to the
  // rename: `edit` gets the current text and returns whether it changed it;
  // a changed text replaces the file. With `create` false a missing file
  // stays missing (the edit sees an empty text and nothing is written).
  // False when the file cannot be locked, read or written; nothing changed.
  [[nodiscard]] bool Update(const std::function<bool(ProfileText&)>& edit,
                            bool create = true) const;

  // The value of a key, or nullopt when the key (or the file) is absent.
  [[nodiscard]] std::optional<std::string> Get(std::string_view section,
                                               std::string_view key) const;

  // The value, or `fallback` when absent, cut to at most `buffer_size` - 1
  // bytes the way a fixed buffer of that size would hold it.
  [[nodiscard]] std::string GetString(std::string_view section, std::string_view key,
                                      std::string_view fallback = "",
                                      size_t buffer_size = 4096) const;

  // The value read as a decimal integer (leading blanks and a sign allowed,
  // reading stops at the first non-digit; no digits reads as 0), or
  // `fallback` when the key is absent.
  [[nodiscard]] int GetInt(std::string_view section, std::string_view key, int fallback) const;

  // The key names of a section in file order; empty when absent.
  [[nodiscard]] std::vector<std::string> Keys(std::string_view section) const;
  [[nodiscard]] bool HasSection(std::string_view section) const;

  // Writes one key, creating the file and the section when missing. False
  // when the file cannot be written.
  [[nodiscard]] bool Write(std::string_view section, std::string_view key,
                           std::string_view value) const;
  // Writes several keys of one section in one replacement of the file.
  [[nodiscard]] bool WriteAll(std::string_view section,
                              const std::vector<std::pair<std::string, std::string>>& keys) const;
  [[nodiscard]] bool DeleteKey(std::string_view section, std::string_view key) const;
  [[nodiscard]] bool DeleteSection(std::string_view section) const;

 private:
  std::string path_;
  FileSystem* fs_;
};

// The decimal reading rule of GetInt, on a value text.
[[nodiscard]] int ParseProfileInt(std::string_view text);

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_PROFILE_FILE_H_
