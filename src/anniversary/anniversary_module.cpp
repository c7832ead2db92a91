/*
 * Ties anniversaries into the workspace's open and close steps: at kModuleDates it takes the
 * opening date and its quarter's first month, at kAnniversaryList it sets up the chain list on the
 * day file, and at the matching close step it closes that list; its check joins the workspace's
 * open check.
 */
#include "anniversary/anniversary_module.h"

#include "anniversary/anniversary_check.h"
#include "anniversary/anniversary_layout.h"

namespace tarvok {

AnniversaryModule::AnniversaryModule(Workspace& workspace)
    : workspace_(workspace),
      list_(kAnniversaryKind),
      store_(workspace.day_directory(), list_),
      service_(store_, workspace.host()) {}

void AnniversaryModule::Open(OpenStep step) {
  switch (step) {
    case OpenStep::kModuleDates:
      date_ = workspace_.opened_on();
      quarter_month_ = QuarterFirstMonth(date_.month);
      break;
    case OpenStep::kAnniversaryList:
      // The day file is dereferenced, so it must already be open at this step.
      list_.Setup(*workspace_.day_directory().file());
      break;
    default:
      break;
  }
}

void AnniversaryModule::Close(CloseStep step) {
  if (step == CloseStep::kAnniversaryList) list_.Close();
}

std::vector<const RecordKind*> AnniversaryModule::RecordKinds() const {
  return {&kAnniversaryKind};
}

void AnniversaryModule::CheckOpen(std::vector<std::string>* problems) {
  for (std::string& line : CheckAnniversaries(workspace_.day_directory())) {
    problems->push_back(std::move(line));
  }
}

}  // namespace tarvok
