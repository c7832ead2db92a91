// The FileTable: the fixed list of a Workspace's file paths, first the bare
// file names, then (once a user is logged in) the full paths in that user's
// directory. Every module opens its Workspace files through it.
#ifndef TARVOK_USERS_FILE_TABLE_H_
#define TARVOK_USERS_FILE_TABLE_H_

#include <array>
#include <string>

namespace tarvok {

// The entries, in their fixed order.
enum class WorkspaceFile {
  kOrganizFl,  // organiz.fl: the day store
  kUniqueFl,   // unique.fl: the identifier pool
  kLinkFl,     // link.fl and its three index files
  kLinkI1,
  kLinkI2,
  kLinkI3,
  kToreminOp,  // toremin.op: Calendar options
  kAdress1Op,  // adress1.op: Address Book options
  kTaskOp,     // task.op: To Do options
  kPlannerOp,  // planner.op: Planner options
  kAdressOp,   // adress.op: address types
  kAdressFl,   // adress.fl and its four index files
  kAdressI1,
  kAdressI2,
  kAdressI3,
  kAdressI4,
  kUserMli,   // user.mli: the user's settings
  kNotesTem,  // notes.tem: the notes folders
};
inline constexpr int kFileTableSize = 18;

inline constexpr std::array<const char*, kFileTableSize> kFileTableNames = {
    "organiz.fl", "unique.fl",  "link.fl",   "link.i1",    "link.i2",   "link.i3",
    "toremin.op", "adress1.op", "task.op",   "planner.op", "adress.op", "adress.fl",
    "adress.i1",  "adress.i2",  "adress.i3", "adress.i4",  "user.mli",  "notes.tem"};

class FileTable {
 public:
  // Every entry holds its bare file name.
  FileTable();

  [[nodiscard]] const std::string& Path(WorkspaceFile file) const {
    return paths_[static_cast<size_t>(file)];
  }
  const std::string& operator[](WorkspaceFile file) const { return Path(file); }

  // Rewrites every entry to user_directory + "/" + its file name.
  void BuildWorkspacePaths(const std::string& user_directory);

 private:
  std::array<std::string, kFileTableSize> paths_;
};

// The full path of any other Workspace file (bck.fl, undo.fl, report files).
[[nodiscard]] std::string WorkspacePath(const std::string& user_directory,
                                        const std::string& file_name);

}  // namespace tarvok

#endif  // TARVOK_USERS_FILE_TABLE_H_
