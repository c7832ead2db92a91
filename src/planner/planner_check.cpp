/*
 * Reads every day's slot, checks its planner row colours, walks its planner chain, then checks
 * each copy against the start copy it names, collecting one labelled line per problem and writing
 * nothing. Checker holds the directory, the chain list and the problems gathered; CheckPlanner
 * returns nothing when either file is not open. A project's whole span is checked only from its
 * start day, so a misplaced row there is reported once per day rather than once per copy.
 */
#include "planner/planner_check.h"

#include "common/format.h"
#include "common/result.h"
#include "daystore/day_record.h"
#include "planner/colour_index.h"
#include "planner/planner_project.h"

namespace tarvok {
namespace {

// A valid day number prints as year-month-day, e.g. 1996-06-03; one with no date prints as "day
// N".
std::string DayLabel(int day) {
  Date date;
  if (!DateOfDayNumber(day, &date)) return Format("day %d", day);
  return Format("%d-%02d-%02d", date.year, date.month, date.day);
}

class Checker {
 public:
  Checker(DayDirectory& directory, ChainList& list) : directory_(directory), list_(list) {}

  std::vector<std::string> Run() {
    for (int day = 0; day < kDayCount; ++day) {
      DaySlot slot;
      // A day whose slot cannot be read is skipped without a problem.
      if (directory_.ReadSlot(day, &slot) != kOk) continue;
      CheckDay(day, slot);
    }
    return std::move(problems_);
  }

 private:
  void Problem(int day, const std::string& text) {
    problems_.push_back("planner: " + DayLabel(day) + ": " + text);
  }

  void CheckDay(int day, const DaySlot& slot) {
    int used_rows = 0;
    for (size_t r = 0; r < kPlannerRows; ++r) {
      const uint8_t colour = slot.planner_row_colour[r];
      // Each used row counts toward used_rows and is compared with every later row, so a colour in
      // rows 1 and 4 gives exactly one duplicate line for that pair.
      if (colour == kFreePlannerRow) continue;
      ++used_rows;
      if (!ColourOf(colour))
        Problem(day, Format("row %zu holds %d, which is no colour", r, colour));
      for (size_t s = r + 1; s < kPlannerRows; ++s) {
        if (slot.planner_row_colour[s] == colour)
          Problem(day, Format("colour %d is shown in rows %zu and %zu", colour, r, s));
      }
    }
    // A day with no chain and no used rows has nothing further to check.
    if (slot.planner_head == kNoRecord && used_rows == 0) return;

    uint8_t fixed[PlannerProject::kEncodedSize];
    std::vector<int32_t> starts;
    int copies = 0;
    int r = list_.ReadFirst(slot.planner_head, fixed, nullptr, 0);
    // The walk stops after kPlannerRows + 1 copies: enough to show more copies than rows can hold,
    // without following a chain indefinitely.
    for (; r == kOk && copies <= static_cast<int>(kPlannerRows);
         r = list_.ReadNext(fixed, nullptr, 0)) {
      ++copies;
      starts.push_back(PlannerProject::DecodeFrom(fixed).start_offset);
    }
    // A head naming a record that yields no copy means the chain cannot be read.
    if (slot.planner_head != kNoRecord && copies == 0) Problem(day, "the chain is damaged");
    if (copies != used_rows)
      Problem(day, Format("%d rows are taken but the chain holds %d projects", used_rows, copies));
    for (int32_t start : starts) CheckCopy(day, slot, start);
  }

  void CheckCopy(int day, const DaySlot& slot, int32_t start) {
    uint8_t fixed[PlannerProject::kEncodedSize];
    // The start copy is read directly at its offset in the directory's file, not through the
    // chain.
    if (ReadFixedAt(*directory_.file(), start, PlannerProject::kEncodedSize, fixed) != kOk) {
      Problem(day, Format("a copy names a start copy at %d that cannot be read", start));
      return;
    }
    const PlannerProject project = PlannerProject::DecodeFrom(fixed);
    const int first = DayNumber(project.start);
    const int last = DayNumber(project.end);
    // The start copy must name its own offset; otherwise this copy points at something that is not
    // a start copy.
    if (project.start_offset != start) {
      Problem(day, Format("the start copy at %d names %d", start, project.start_offset));
      return;
    }
    if (first < 0 || last < 0 || last < first) {
      Problem(day, Format("the project at %d has no valid span", start));
      return;
    }
    if (day < first || day > last) {
      Problem(day, Format("the project at %d does not cover this day", start));
      return;
    }
    int row = -1;
    for (size_t r = 0; r < kPlannerRows; ++r) {
      // The last matching row is kept; a colour shown twice was already reported by CheckDay.
      if (slot.planner_row_colour[r] == project.colour) row = static_cast<int>(r);
    }
    if (row < 0) {
      Problem(day, Format("the project at %d has no row of its colour %d", start, project.colour));
      return;
    }
    if (day != first) return;
    // The whole span is checked once, from its start day.
    if (last - first > kMaxProjectSpan)
      Problem(day, Format("the project at %d spans %d days", start, last - first));
    Date date = project.start;
    // n follows date as NextDay moves it; the n >= 0 test ends the walk if NextDay yields a
    // negative number, and unreadable days are skipped.
    for (int n = first; n >= 0 && n <= last; n = NextDay(&date)) {
      DaySlot other;
      if (directory_.ReadSlot(n, &other) != kOk) continue;
      if (other.planner_row_colour[row] != project.colour)
        Problem(n, Format("the project at %d is not in row %d", start, row));
    }
  }

  DayDirectory& directory_;
  ChainList& list_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckPlanner(DayDirectory& directory, ChainList& list) {
  // Unopened files give an empty list rather than problems.
  if (!directory.is_open() || directory.file() == nullptr || !list.is_open()) return {};
  return Checker(directory, list).Run();
}

}  // namespace tarvok
