#include "address/address_module.h"

#include "address/address_check.h"
#include "address/address_layout.h"
#include "common/string_ids.h"
#include "keyed/highest_id.h"
#include "keyed/keyed_file_check.h"
#include "users/option_file.h"

namespace tarvok {

AddressModule::AddressModule(Workspace& workspace)
    : workspace_(workspace),
      file_(workspace.fs(), &workspace.host()),
      types_(workspace.fs(), &workspace.host()),
      book_(file_, workspace.id_pool(), types_, workspace.host()),
      editor_(types_, book_, workspace.fs(), workspace.Path(WorkspaceFile::kAdress1Op),
              workspace.host()) {}

void AddressModule::Open(OpenStep step) {
  switch (step) {
    case OpenStep::kOptionFiles:
      // A file that cannot be made now is tried again by the module's views,
      // which fall back on the defaults meanwhile.
      (void)EnsureOptionFile(workspace_.fs(), workspace_.Path(WorkspaceFile::kAdress1Op),
                             kAddressOptions);
      break;
    case OpenStep::kAddressTypes:
      // A file that cannot be created or read has been reported; the default
      // types stand in for it.
      (void)types_.Load(workspace_.Path(WorkspaceFile::kAdressOp));
      break;
    case OpenStep::kAddressFile:
      if (OpenAddressKeyedFile(file_, workspace_.user().directory) != 0) {
        // Held by another copy of the program: the data is in use.
        workspace_.host().Fatal(file_.in_use() ? kStrDatabaseInUse : kStrOpenDatabaseFailed);
      }
      book_.set_directory(workspace_.user().directory);
      book_.Reset();
      break;
    default:
      break;
  }
}

void AddressModule::Close(CloseStep step) {
  // The types live in memory: nothing to close at kAddressTypes.
  // A close that fails has said so; the workspace closes on regardless.
  if (step == CloseStep::kAddressFile) (void)file_.Close();
}

void AddressModule::CheckClosed(FileSystem& fs, const std::string& user_directory,
                                std::vector<std::string>* problems) {
  for (std::string& line : CheckKeyedFile(fs, user_directory, AddressKeyedFileSet())) {
    problems->push_back(std::move(line));
  }
}

void AddressModule::CheckOpen(std::vector<std::string>* problems) {
  for (std::string& line : CheckOptionFile(
           workspace_.fs(), workspace_.Path(WorkspaceFile::kAdress1Op), kAddressOptions)) {
    problems->push_back(std::move(line));
  }
  if (!file_.is_open()) return;
  for (std::string& line : CheckAddressEntries(book_, types_, workspace_.fs(),
                                               workspace_.Path(WorkspaceFile::kUniqueFl))) {
    problems->push_back(std::move(line));
  }
}

std::optional<int32_t> AddressModule::HighestIdInUse() {
  // Asked before the address book opens: its data file is read on its own.
  const KeyedFileSet& set = AddressKeyedFileSet();
  const std::string path = JoinPath(workspace_.user().directory, set.data_file_name);
  if (!workspace_.fs().Exists(path)) return -1;
  KeyedFile entries(workspace_.fs(), &workspace_.host());
  if (entries.Open(path, kAddressFileRecordSize) != 0) return std::nullopt;
  // Index 1 holds the entries' ids.
  std::optional<int32_t> highest = HighestIdInKeyedFile(entries, set.indexes[0].key_offset);
  if (entries.Close() != 0) return std::nullopt;
  return highest;
}

}  // namespace tarvok
