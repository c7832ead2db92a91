// The Planner's operations on its projects: the rules every project keeps,
// and storing, removing, recolouring and changing projects in the day store.
//
// Every day of a project's span holds a copy of its fixed part in the day's
// planner chain, and the day's plannerRowColour[row] holds its colour. The
// rules (checked before anything is written):
//   - the span (end DayNumber less start DayNumber) is at most 182 days;
//   - no day of the span already shows the project's colour;
//   - one row is free on every day of the span: the project takes the lowest.
//
// A change that cannot be completed leaves the store as it was: a refused
// change writes nothing, and a failed write puts back what was written.
#ifndef TARVOK_PLANNER_PLANNER_SERVICE_H_
#define TARVOK_PLANNER_PLANNER_SERVICE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "daystore/id_pool.h"
#include "planner/planner_project.h"

namespace tarvok {

// What CheckRules found: the row the project may take, or the message that
// refuses it.
struct RuleCheck {
  int row = -1;
  int refusal = 0;  // 1026, 1027, 1028, 1077; 0 with row -1: not a project
  bool ok() const { return row >= 0; }
};

// A project of a day as the lists show it: the start copy's fixed part.
struct DayProject {
  PlannerProject project;
  int row = -1;  // its row on that day
};

// What else happens when a project leaves the store or its start copy moves:
// its links are removed or told the new place. Whoever wires the workspace
// implements this; without one nothing else happens.
class PlannerObserver {
 public:
  virtual ~PlannerObserver() = default;
  // A linked project (project.linked()) was deleted; its itemId went back to
  // the IdPool.
  virtual void OnProjectRemoved(const PlannerProject& project) = 0;
  // A linked project's start copy now lies at project.start_offset.
  virtual void OnProjectMoved(const PlannerProject& project) = 0;
};

class PlannerService {
 public:
  PlannerService(DayDirectory& directory, ChainList& list, IdPool& ids, Host& host);

  void set_observer(PlannerObserver* observer) { observer_ = observer; }

  // The rules for `project` (its dates and colour). A project named by
  // `ignored` counts as removed, as when a project is changed.
  [[nodiscard]] RuleCheck CheckRules(const PlannerProject& project,
                                     const PlannerProject* ignored = nullptr) const;

  // Checks the rules (a refusal is shown) and stores the project with a new
  // id and `text` on every day of its span. 1 with *project completed (its
  // start offset, id and LinkCount -1), or -1.
  [[nodiscard]] int InsertProject(PlannerProject* project, std::string_view text);

  // Removes the project from every day of its span and releases its id. 1,
  // or -1 when the start day shows no row of its colour or a write failed
  // (the project is kept then).
  [[nodiscard]] int DeleteProject(const PlannerProject& project);

  // Gives a project whose dates and text stay a new colour; the rules apply
  // to the new colour, so its own colour again is refused (1028). 1 or -1.
  [[nodiscard]] int RecolourProject(const PlannerProject& project, int colour);

  // Changes a stored project into *changed (dates, colour, text), keeping its
  // id and LinkCount: a new colour alone is a recolouring; else the project
  // is removed and stored anew. A refusal (shown) writes nothing; a failed
  // write puts the old project back in its row. 1 with *changed completed,
  // or -1.
  [[nodiscard]] int ChangeProject(const PlannerProject& old, PlannerProject* changed,
                                  std::string_view text);

  // The projects of a day (at most five) in chain order.
  [[nodiscard]] std::vector<DayProject> DayProjects(const Date& date);
  // The project of `colour` on `date`.
  [[nodiscard]] std::optional<PlannerProject> FindProject(const Date& date, int colour);
  // The text kept with the project's start copy.
  [[nodiscard]] std::string ProjectText(const PlannerProject& project);
  // The row that shows `colour` on `date`; -1 when none does.
  [[nodiscard]] int RowOf(const Date& date, int colour) const;

 private:
  // Writes a copy on every day of the span in `row`, with `text` on the start
  // day; project->start_offset becomes the start copy's offset. On a failed
  // write every copy written is taken out again. 1 or -1.
  int StoreProject(PlannerProject* project, std::string_view text, int row);
  // Takes every copy out, from the last day back to the start day; on a
  // failed write the copies taken out are put back. 1 or -1.
  int RemoveProject(const PlannerProject& project, int row);
  // Adds a copy to the day's chain and shows it in `row` (*offset: where the
  // copy went, -1 for a day passed over). 1 or -1, with the day as it was.
  int AddCopy(int day, const PlannerProject& project, std::string_view variable, int row,
              int32_t* offset);
  // Makes the day hold (or not hold) the project's copy in `row`. 1 or -1.
  int EnsureCopy(int day, const PlannerProject& project, std::string_view variable, int row);
  int EnsureNoCopy(int day, const PlannerProject& project, int row);
  // Sets row `row` to `colour` on every day of the project's span. The days
  // done before a failed write are set back to `undo_colour`.
  int PaintRow(const PlannerProject& project, int row, uint8_t colour, uint8_t undo_colour);

  DayDirectory& directory_;
  ChainList& list_;
  IdPool& ids_;
  Host& host_;
  PlannerObserver* observer_ = nullptr;
};

}  // namespace tarvok

#endif  // TARVOK_PLANNER_PLANNER_SERVICE_H_
