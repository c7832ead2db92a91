#include "users/password_file.h"

#include <sys/stat.h>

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

bool CheckPassword(FileSystem& fs, Host& host, const std::string& user_directory,
                   std::string_view text) {
  OpenResult opened = fs.Open(PasswordPath(user_directory), Access::kRead, Share::kReadWrite,
                              Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) host.Fatal(kStrPasswordReadFailed);
  uint8_t stored[kPasswordFileSize] = {};
  // A short file is compared with what it holds, so that damage never locks
  // the user out of their data for good.
  if (opened.file->ReadUpTo(0, stored, sizeof stored) < 0) host.Fatal(kStrPasswordReadFailed);
  std::string stored_text = DecodeText(stored, sizeof stored);
  std::string typed = PasswordAsTyped(text);
  return !typed.empty() && stored_text == typed;
}

void SetPassword(FileSystem& fs, Host& host, const std::string& user_directory,
                 std::string_view text) {
  std::string path = PasswordPath(user_directory);
  OpenResult opened = fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kOpenOrCreate);
  if (opened.status != OpenStatus::kOk) host.Fatal(kStrPasswordWriteFailed);
  // Owner only, before the text is in it.
  ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
  uint8_t bytes[kPasswordFileSize];
  EncodeText(bytes, sizeof bytes, PasswordAsTyped(text));
  if (!opened.file->WriteAt(0, bytes, sizeof bytes) || !opened.file->Truncate(sizeof bytes))
    host.Fatal(kStrPasswordWriteFailed);
}

void RemovePassword(FileSystem& fs, Host& host, const std::string& user_directory) {
  if (!fs.Remove(PasswordPath(user_directory))) host.Fatal(kStrPasswordRemoveFailed);
}

}  // namespace tarvok
