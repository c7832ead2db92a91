// The Links: the keyed file of links between items (link.fl with its
// indexes) and the link projects in the day store.
#ifndef TARVOK_LINKS_LINKS_MODULE_H_
#define TARVOK_LINKS_LINKS_MODULE_H_

#include <string>
#include <vector>

#include "keyed/keyed_file.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class LinksModule final : public WorkspaceModule {
 public:
  explicit LinksModule(Workspace& workspace);

  const char* name() const override { return "links"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::vector<const RecordKind*> RecordKinds() const override;
  // The keyed file is checked closed, before the opening would rebuild an
  // index it cannot use.
  void CheckClosed(FileSystem& fs, const std::string& user_directory,
                   std::vector<std::string>* problems) override;

  KeyedFile& file() { return file_; }

 private:
  Workspace& workspace_;
  KeyedFile file_;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINKS_MODULE_H_
