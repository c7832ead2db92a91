/*
 * Reads and writes the three mark colours in planner.op's option header, opening the file afresh
 * on each call.
 */
#include "planner/planner_options.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "planner/colour_index.h"
#include "planner/planner_layout.h"
#include "users/option_file.h"

namespace tarvok {

PlannerMarks PlannerOptions::ReadMarks() const {
  PlannerMarks marks;
  auto file = OptionFile::Open(fs_, path_, kPlannerOptions);
  if (file == nullptr) return marks;
  std::optional<std::vector<uint8_t>> header = file->ReadHeader();
  // A missing or shorter header gives all three defaults.
  if (!header || header->size() < 3) return marks;
  // A byte that is no mark colour, such as 0 or 13, leaves that mark at its default.
  auto take = [](uint8_t byte, int* mark) {
    if (IsMarkColour(byte)) *mark = byte;
  };
  take((*header)[0], &marks.calendar);
  take((*header)[1], &marks.todo);
  take((*header)[2], &marks.planner);
  return marks;
}

bool PlannerOptions::WriteMarks(const PlannerMarks& marks) {
  // All three are checked before the file is opened, so a bad mark leaves it untouched.
  if (!IsMarkColour(marks.calendar) || !IsMarkColour(marks.todo) || !IsMarkColour(marks.planner))
    return false;
  auto file = OptionFile::Open(fs_, path_, kPlannerOptions);
  if (file == nullptr) return false;
  return file->WriteHeader({static_cast<uint8_t>(marks.calendar), static_cast<uint8_t>(marks.todo),
                            static_cast<uint8_t>(marks.planner)});
}

}  // namespace tarvok
