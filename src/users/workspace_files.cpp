/*
 * Tells whether a user's day store is held elsewhere and removes a user's workspace by the fixed
 * list of names, so files outside that list survive.
 */
#include "users/workspace_files.h"

namespace tarvok {
namespace {

bool DeleteFileSet(FileSystem& fs, const std::string& directory) {
  bool removed = true;
  // &= keeps removing after a failure, and the result is false if any Remove failed.
  for (const char* name : kWorkspaceFileSet) removed &= fs.Remove(JoinPath(directory, name));
  return removed;
}

}  // namespace

bool IsDatabaseInUse(FileSystem& fs, const std::string& user_directory) {
  // Only a sharing violation counts as in use; any other failure, including a missing file, does
  // not.
  OpenResult opened = fs.Open(JoinPath(user_directory, kDayStoreFileName), Access::kReadWrite,
                              Share::kNone, Disposition::kOpenExisting);
  return opened.status == OpenStatus::kSharingViolation;
}

bool DeleteWorkspace(FileSystem& fs, const std::string& user_directory) {
  bool removed = DeleteFileSet(fs, user_directory);
  std::string backup = JoinPath(user_directory, kBackupDirectoryName);
  if (fs.IsDirectory(backup)) {
    removed &= DeleteFileSet(fs, backup);
    (void)fs.RemoveDirectory(backup);  // may hold files of the user's own
  }
  (void)fs.RemoveDirectory(user_directory);  // likewise
  return removed;
}

}  // namespace tarvok
