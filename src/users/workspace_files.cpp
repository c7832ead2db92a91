#include "users/workspace_files.h"

namespace tarvok {
namespace {

void DeleteFileSet(FileSystem& fs, const std::string& directory) {
  for (const char* name : kWorkspaceFileSet) fs.Remove(JoinPath(directory, name));
}

}  // namespace

bool IsDatabaseInUse(FileSystem& fs, const std::string& user_directory) {
  OpenResult opened = fs.Open(JoinPath(user_directory, kDayStoreFileName), Access::kReadWrite,
                              Share::kNone, Disposition::kOpenExisting);
  return opened.status == OpenStatus::kSharingViolation;
}

void DeleteWorkspace(FileSystem& fs, const std::string& user_directory) {
  DeleteFileSet(fs, user_directory);
  std::string backup = JoinPath(user_directory, kBackupDirectoryName);
  if (fs.IsDirectory(backup)) {
    DeleteFileSet(fs, backup);
    fs.RemoveDirectory(backup);
  }
  fs.RemoveDirectory(user_directory);
}

}  // namespace tarvok
