// The Anniversaries as one unit over a user's Workspace: the month chains in
// the day store, the AnniversaryService, and the quarter the view shows. The
// view, the batch interface and the tests all build on it; nothing else wires
// the anniversaries.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_MODULE_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_MODULE_H_

#include <string>
#include <vector>

#include "anniversary/anniversary_quarter.h"
#include "anniversary/anniversary_service.h"
#include "anniversary/anniversary_store.h"
#include "daystore/chain_list.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class AnniversaryModule final : public WorkspaceModule {
 public:
  explicit AnniversaryModule(Workspace& workspace);

  const char* name() const override { return "anniversary"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::vector<const RecordKind*> RecordKinds() const override;
  void CheckOpen(std::vector<std::string>* problems) override;

  ChainList& list() { return list_; }
  AnniversaryStore& store() { return store_; }
  AnniversaryService& service() { return service_; }
  Workspace& workspace() { return workspace_; }

  // The date the module shows: today when the data is opened. Its year is
  // the "current year" of the week-day names and the exported dates.
  Date& date() { return date_; }
  // The first month of the quarter the Anniversary view shows (1, 4, 7 or
  // 10): today's when the data is opened.
  int quarter_month() const { return quarter_month_; }
  void set_quarter_month(int month) { quarter_month_ = QuarterFirstMonth(month); }

 private:
  Workspace& workspace_;
  ChainList list_;
  AnniversaryStore store_;
  AnniversaryService service_;
  Date date_;
  int quarter_month_ = kFirstQuarterMonth;
};

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_MODULE_H_
