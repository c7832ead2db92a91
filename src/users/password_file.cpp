#include "users/password_file.h"

#include <cstdint>

#include "common/coding.h"
#include "common/string_ids.h"

namespace tarvok {
namespace {

std::string PasswordPath(const std::string& user_directory) {
  return JoinPath(user_directory, kPasswordFileName);
}

}  // namespace

std::string PasswordAsTyped(std::string_view typed) {
  return std::string(Utf8Prefix(typed, kPasswordMax));
}

bool HasPassword(FileSystem& fs, const std::string& user_directory) {
  return fs.Exists(PasswordPath(user_directory));
}

bool PasswordDamaged(FileSystem& fs, const std::string& user_directory) {
  int64_t size = fs.FileSize(PasswordPath(user_directory));
  return size >= 0 && size != static_cast<int64_t>(kPasswordFileSize);
}

bool CheckPassword(FileSystem& fs, Host& host, const std::string& user_directory,
                   std::string_view text) {
  OpenResult opened = fs.Open(PasswordPath(user_directory), Access::kRead, Share::kReadWrite,
                              Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) host.Fatal(kStrPasswordReadFailed);
  int64_t size = opened.file->Size();
  if (size < 0) host.Fatal(kStrPasswordReadFailed);
  // Comparing with whatever a damaged file holds could let a cut file match
  // a shorter text than the user's password: it matches nothing, and the
  // callers say what is wrong and how it is cleared (PasswordDamaged).
  if (size != static_cast<int64_t>(kPasswordFileSize)) return false;
  uint8_t stored[kPasswordFileSize] = {};
  if (!opened.file->ReadAt(0, stored, sizeof stored)) host.Fatal(kStrPasswordReadFailed);
  // The texts are compared as they are: a file of zero bytes holds the empty
  // text, and the empty text opens it. Refusing it would leave no text that
  // opens the file, and with it no way to log in, change the password or
  // delete the user.
  return DecodeText(stored, sizeof stored) == PasswordAsTyped(text);
}

bool SetPassword(FileSystem& fs, Host& host, const std::string& user_directory,
                 std::string_view text) {
  uint8_t bytes[kPasswordFileSize];
  EncodeText(bytes, sizeof bytes, PasswordAsTyped(text));
  if (ReplaceWholeFile(fs, PasswordPath(user_directory),
                       std::string(reinterpret_cast<const char*>(bytes), sizeof bytes),
                       FileMode::kOwnerOnly)) {
    return true;
  }
  host.Inform(kStrPasswordWriteFailed);
  return false;
}

bool RemovePassword(FileSystem& fs, Host& host, const std::string& user_directory) {
  if (fs.Remove(PasswordPath(user_directory))) return true;
  host.Inform(kStrPasswordRemoveFailed);
  return false;
}

}  // namespace tarvok
