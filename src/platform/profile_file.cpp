#include "platform/profile_file.h"

#include <cctype>
#include <climits>

namespace tarvok {
namespace {

// How often a lock is taken again because a writer replaced the file between
// the open and the lock; each retry means some writer finished.
constexpr int kReplacedRetries = 100;

// Opens the file at `path` and holds its lock (shared with Share::kReadWrite,
// exclusive with Share::kNone) on the file that is at the path right now.
OpenResult LockCurrent(FileSystem& fs, const std::string& path, Access access, Share share,
                       Disposition disposition) {
  for (int attempt = 0; attempt < kReplacedRetries; ++attempt) {
    OpenResult opened = OpenWaiting(fs, path, access, share, disposition);
    if (opened.status != OpenStatus::kOk) return opened;
    if (opened.file->IsAt(path)) return opened;
  }
  return {};
}

// The whole contents of an open file.
bool ReadAll(File& file, std::string* out) {
  int64_t size = file.Size();
  if (size < 0) return false;
  out->resize(static_cast<size_t>(size));
  int64_t got = file.ReadUpTo(0, out->data(), out->size());
  if (got < 0) return false;
  out->resize(static_cast<size_t>(got));
  return true;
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

bool ProfileFile::Readable() const {
  OpenResult opened =
      fs_->Open(path_, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting);
  // Held by a writer this moment is still readable.
  return opened.status == OpenStatus::kOk || opened.status == OpenStatus::kSharingViolation;
}

bool ProfileFile::CreateIfMissing() const {
  if (fs_->Exists(path_)) return true;
  // Created whole, so that a racing writer's file is never cut back to empty:
  // the lock decides who creates it.
  return Update([](ProfileText&) { return false; });
}

std::optional<ProfileText> ProfileFile::Read() const {
  OpenResult opened =
      LockCurrent(*fs_, path_, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting);
  if (opened.status == OpenStatus::kNotFound) return ProfileText("");
  std::string contents;
  if (opened.status != OpenStatus::kOk || !ReadAll(*opened.file, &contents)) return std::nullopt;
  return ProfileText(contents);
}

bool ProfileFile::Update(const std::function<bool(ProfileText&)>& edit, bool create) const {
  // Deleting from a file that is not there deletes nothing and creates nothing.
  if (!create && !fs_->Exists(path_)) return true;
  OpenResult opened = LockCurrent(*fs_, path_, Access::kReadWrite, Share::kNone,
                                  create ? Disposition::kOpenOrCreate : Disposition::kOpenExisting);
  if (opened.status == OpenStatus::kNotFound && !create) return true;
  std::string contents;
  if (opened.status != OpenStatus::kOk || !ReadAll(*opened.file, &contents)) return false;
  ProfileText text(contents);
  if (!edit(text)) {
    // A file this call created stays as the empty file it is.
    return true;
  }
  // The lock on the old file is held until the new one is in its place, so
  // the next writer reads what this one wrote.
  if (ReplaceWholeFile(*fs_, path_, text.ToString())) return true;
  // A failed first write leaves no file behind, as before the call.
  if (opened.created) (void)fs_->Remove(path_);
  return false;
}

std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const {
  std::optional<ProfileText> text = Read();
  return text ? text->Get(section, key) : std::nullopt;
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
  std::optional<ProfileText> text = Read();
  return text ? text->Keys(section) : std::vector<std::string>();
}

bool ProfileFile::HasSection(std::string_view section) const {
  std::optional<ProfileText> text = Read();
  return text && text->HasSection(section);
}

bool ProfileFile::Write(std::string_view section, std::string_view key,
                        std::string_view value) const {
  return Update([&](ProfileText& text) {
    text.Set(section, key, value);
    return true;
  });
}

bool ProfileFile::WriteAll(std::string_view section,
                           const std::vector<std::pair<std::string, std::string>>& keys) const {
  return Update([&](ProfileText& text) {
    for (const auto& [key, value] : keys) text.Set(section, key, value);
    return true;
  });
}

bool ProfileFile::DeleteKey(std::string_view section, std::string_view key) const {
  return Update([&](ProfileText& text) { return text.DeleteKey(section, key); }, false);
}

bool ProfileFile::DeleteSection(std::string_view section) const {
  return Update([&](ProfileText& text) { return text.DeleteSection(section); }, false);
}

}  // namespace tarvok
