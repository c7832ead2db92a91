// The Address book: its entries (the keyed file adress.fl with its indexes),
// its types (adress.op) and its options (adress1.op).
#ifndef TARVOK_ADDRESS_ADDRESS_MODULE_H_
#define TARVOK_ADDRESS_ADDRESS_MODULE_H_

#include <string>
#include <vector>

#include "address/address_book.h"
#include "address/type_editor.h"
#include "address/type_table.h"
#include "keyed/keyed_file.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class AddressModule final : public WorkspaceModule {
 public:
  explicit AddressModule(Workspace& workspace);

  const char* name() const override { return "address"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::optional<int32_t> HighestIdInUse() override;
  // The keyed file is checked closed, before the opening would rebuild an
  // index it cannot use.
  void CheckClosed(FileSystem& fs, const std::string& user_directory,
                   std::vector<std::string>* problems) override;
  void CheckOpen(std::vector<std::string>* problems) override;

  KeyedFile& file() { return file_; }
  TypeTable& types() { return types_; }
  AddressBook& book() { return book_; }
  // The type editor's rules over this workspace's types, pool and book.
  TypeEditor& type_editor() { return editor_; }
  Workspace& workspace() { return workspace_; }

 private:
  Workspace& workspace_;
  KeyedFile file_;
  TypeTable types_;
  AddressBook book_;
  TypeEditor editor_;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_ADDRESS_MODULE_H_
