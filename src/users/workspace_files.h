// The files of a user's Workspace: the in-use test and the removal of a user's
// whole file set.
#ifndef TARVOK_USERS_WORKSPACE_FILES_H_
#define TARVOK_USERS_WORKSPACE_FILES_H_

#include <array>
#include <string>

#include "platform/file.h"

namespace tarvok {

// Every file a Workspace may hold (org.fl is removed separately). The backup
// subdirectory holds files of the same names.
inline constexpr std::array<const char*, 32> kWorkspaceFileSet = {
    "a.bmp",      "b.bmp",      "c.bmp",        "d.bmp",     "organiz.emp", "link.emp",
    "adress.emp", "organiz.fl", "unique.fl",    "link.fl",   "adress.fl",   "bck.fl",
    "link.i1",    "adress.i1",  "link.i2",      "adress.i2", "link.i3",     "adress.i3",
    "adress.i4",  "user.in",    "toremin.op",   "task.op",   "planner.op",  "adress1.op",
    "adress.op",  "user.mli",   "toremind.rpt", "task.rpt",  "aniver.rpt",  "adress.rpt",
    "notes.tem",  "undo.fl"};
inline constexpr char kBackupDirectoryName[] = "backup";
inline constexpr char kDayStoreFileName[] = "organiz.fl";

// Whether another handle holds the user's organiz.fl, so that it cannot be
// opened for reading and writing without sharing. A missing file is not in use.
[[nodiscard]] bool IsDatabaseInUse(FileSystem& fs, const std::string& user_directory);

// Deletes every file of the set in the user directory (missing ones are
// skipped), then the same names in its backup subdirectory and that
// subdirectory, then the user directory itself. A directory that still holds
// other files stays; false when a file of the set could not be removed.
[[nodiscard]] bool DeleteWorkspace(FileSystem& fs, const std::string& user_directory);

}  // namespace tarvok

#endif  // TARVOK_USERS_WORKSPACE_FILES_H_
