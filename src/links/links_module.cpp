#include "links/links_module.h"

#include "common/string_ids.h"
#include "keyed/keyed_file_check.h"
#include "links/links_check.h"
#include "links/links_layout.h"

namespace tarvok {

LinksModule::LinksModule(Workspace& workspace)
    : workspace_(workspace),
      file_(workspace.fs(), &workspace.host()),
      project_list_(kLinkProjectKind),
      store_(file_),
      projects_(workspace.day_directory(), project_list_, workspace.host()),
      service_(store_, workspace.host()),
      session_(service_) {}

LinksModule::~LinksModule() { service_.set_items(nullptr); }

void LinksModule::set_items(std::unique_ptr<LinkableItems> items) {
  items_ = std::move(items);
  service_.set_items(items_.get());
}

void LinksModule::Open(OpenStep step) {
  switch (step) {
    case OpenStep::kLinkFile:
      project_list_.Setup(*workspace_.day_directory().file());
      if (OpenLinkKeyedFile(file_, workspace_.user().directory) != 0) {
        // Held by another copy of the program: the data is in use.
        workspace_.host().Fatal(file_.in_use() ? kStrDatabaseInUse : kStrOpenDatabaseFailed);
      }
      break;
    case OpenStep::kUserSettings:
      service_.set_sound_on(workspace_.settings().SoundOn());
      // What a failed write left in the last run is mended now, with every
      // module's items open.
      (void)service_.Repair();
      break;
    default:
      break;
  }
}

void LinksModule::Close(CloseStep step) {
  // The project list reads organiz.fl: it lets go before the day store closes.
  if (step == CloseStep::kFreeExtents) project_list_.Close();
  // A close that fails has said so; the workspace closes on regardless.
  if (step == CloseStep::kLinkFile) {
    session_.Cancel();
    (void)file_.Close();
  }
}

std::vector<const RecordKind*> LinksModule::RecordKinds() const { return {&kLinkProjectKind}; }

void LinksModule::CheckClosed(FileSystem& fs, const std::string& user_directory,
                              std::vector<std::string>* problems) {
  for (std::string& line : CheckKeyedFile(fs, user_directory, LinkKeyedFileSet())) {
    problems->push_back(std::move(line));
  }
}

void LinksModule::CheckOpen(std::vector<std::string>* problems) {
  for (std::string& line : CheckLinks(store_, items_.get())) problems->push_back(std::move(line));
}

}  // namespace tarvok
