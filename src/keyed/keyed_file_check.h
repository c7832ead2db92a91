// Consistency checks and index rebuilds of keyed file sets.
//
// A check reads the files and never changes them. It names every problem in
// one human-readable line: the data file's size, the EmptyRecordList's
// entries, each index's header and pages (see index_check.h), and whether
// each index holds exactly the live records of the data file (those not on
// the EmptyRecordList), each once, under its RecordNumber and its own key.
// An index problem is mended by rebuilding the indexes from the data file.
#ifndef TARVOK_KEYED_KEYED_FILE_CHECK_H_
#define TARVOK_KEYED_KEYED_FILE_CHECK_H_

#include <string>
#include <vector>

#include "common/host.h"
#include "keyed/keyed_file.h"
#include "keyed/keyed_file_set.h"
#include "platform/file.h"

namespace tarvok {

// Checks the closed file set `set` in `directory`; no lines when it is sound.
// Files held by a running program are reported as in use.
[[nodiscard]] std::vector<std::string> CheckKeyedFile(FileSystem& fs, const std::string& directory,
                                                      const KeyedFileSet& set);

// Checks an open KeyedFile through its own handles and the index headers it
// holds in memory.
[[nodiscard]] std::vector<std::string> CheckOpenKeyedFile(KeyedFile& file);

// Builds every index file of the closed set anew from its data file and
// EmptyRecordList: 0, or -1 when the set cannot be opened or an index cannot
// be built.
[[nodiscard]] int RebuildKeyedFileIndexes(FileSystem& fs, const std::string& directory,
                                          const KeyedFileSet& set, Host* host = nullptr);

}  // namespace tarvok

#endif  // TARVOK_KEYED_KEYED_FILE_CHECK_H_
