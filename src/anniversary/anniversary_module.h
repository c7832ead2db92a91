// The Anniversaries: their chains in the day store (one per month).
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_MODULE_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_MODULE_H_

#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

// The first month of the quarter of `month` (1..12): 1, 4, 7 or 10.
int QuarterFirstMonth(int month);

class AnniversaryModule final : public WorkspaceModule {
 public:
  explicit AnniversaryModule(Workspace& workspace);

  const char* name() const override { return "anniversary"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::vector<const RecordKind*> RecordKinds() const override;

  ChainList& list() { return list_; }
  // The date the module shows: today when the data is opened.
  Date& date() { return date_; }
  // The first month of the quarter the Anniversary view shows (1, 4, 7 or
  // 10): today's when the data is opened.
  int quarter_month() const { return quarter_month_; }

 private:
  Workspace& workspace_;
  ChainList list_;
  Date date_;
  int quarter_month_ = 1;
};

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_MODULE_H_
