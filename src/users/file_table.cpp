/*
 * The table holds bare file names from construction on, then each entry is rewritten to the user's
 * directory joined with the same name, in kFileTableNames order.
 */
#include "users/file_table.h"

#include "platform/file.h"

namespace tarvok {

FileTable::FileTable() {
  for (size_t i = 0; i < paths_.size(); ++i) paths_[i] = kFileTableNames[i];
}

void FileTable::BuildWorkspacePaths(const std::string& user_directory) {
  for (size_t i = 0; i < paths_.size(); ++i)
    paths_[i] = WorkspacePath(user_directory, kFileTableNames[i]);
}

std::string WorkspacePath(const std::string& user_directory, const std::string& file_name) {
  return JoinPath(user_directory, file_name);
}

}  // namespace tarvok
