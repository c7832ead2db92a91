#include "anniversary/anniversary_module.h"

#include "anniversary/anniversary_layout.h"

namespace tarvok {

int QuarterFirstMonth(int month) { return month < 1 ? 1 : ((month - 1) / 3) * 3 + 1; }

AnniversaryModule::AnniversaryModule(Workspace& workspace) : workspace_(workspace), list_(kAnniversaryKind) {}

void AnniversaryModule::Open(OpenStep step) {
  switch (step) {
    case OpenStep::kModuleDates:
      date_ = workspace_.opened_on();
      quarter_month_ = QuarterFirstMonth(date_.month);
      break;
    case OpenStep::kAnniversaryList:
      list_.Setup(*workspace_.day_directory().file());
      break;
    default:
      break;
  }
}

void AnniversaryModule::Close(CloseStep step) {
  if (step == CloseStep::kAnniversaryList) list_.Close();
}

std::vector<const RecordKind*> AnniversaryModule::RecordKinds() const { return {&kAnniversaryKind}; }

}  // namespace tarvok
