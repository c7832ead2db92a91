// The Links: the keyed file of links between items (link.fl with its
// indexes), the link projects in the day store, the link operations and the
// state of building a link. The items themselves belong to other modules;
// the workspace's wiring hands their LinkableItems to set_items().
#ifndef TARVOK_LINKS_LINKS_MODULE_H_
#define TARVOK_LINKS_LINKS_MODULE_H_

#include <memory>
#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "keyed/keyed_file.h"
#include "links/link_projects.h"
#include "links/link_service.h"
#include "links/link_store.h"
#include "links/linkable_items.h"
#include "links/linking_session.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class LinksModule final : public WorkspaceModule {
 public:
  explicit LinksModule(Workspace& workspace);
  ~LinksModule() override;

  const char* name() const override { return "links"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::vector<const RecordKind*> RecordKinds() const override;
  // The keyed file is checked closed, before the opening would rebuild an
  // index it cannot use.
  void CheckClosed(FileSystem& fs, const std::string& user_directory,
                   std::vector<std::string>* problems) override;
  void CheckOpen(std::vector<std::string>* problems) override;

  // The modules' items, owned from now on.
  void set_items(std::unique_ptr<LinkableItems> items);
  [[nodiscard]] LinkableItems* items() { return items_.get(); }

  KeyedFile& file() { return file_; }
  [[nodiscard]] LinkStore& store() { return store_; }
  [[nodiscard]] LinkProjects& projects() { return projects_; }
  [[nodiscard]] LinkService& service() { return service_; }
  [[nodiscard]] LinkingSession& session() { return session_; }
  [[nodiscard]] Workspace& workspace() { return workspace_; }

  // The Link Manager's current project (its combo box).
  [[nodiscard]] int32_t manager_project() const { return manager_project_; }
  void set_manager_project(int32_t project) { manager_project_ = project; }

 private:
  Workspace& workspace_;
  KeyedFile file_;
  ChainList project_list_;
  LinkStore store_;
  LinkProjects projects_;
  LinkService service_;
  LinkingSession session_;
  std::unique_ptr<LinkableItems> items_;
  int32_t manager_project_ = 0;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINKS_MODULE_H_
