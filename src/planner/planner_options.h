// The Planner options (planner.op): the colours of the year overview's three
// marks, one ColourIndex each in the file's option bytes:
//
//   BYTE  MARK                                 WHEN CREATED
//      0  a day with appointments (Calendar)   3
//      1  a day with To Do activities          11
//      2  a day with projects (Planner)        12
#ifndef TARVOK_PLANNER_PLANNER_OPTIONS_H_
#define TARVOK_PLANNER_PLANNER_OPTIONS_H_

#include <string>

#include "platform/file.h"

namespace tarvok {

struct PlannerMarks {
  int calendar = 3;
  int todo = 11;
  int planner = 12;
  friend bool operator==(const PlannerMarks&, const PlannerMarks&) = default;
};

class PlannerOptions {
 public:
  PlannerOptions(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}

  // The marks stored; the defaults when the file cannot be read, and the
  // default of each byte that names no mark colour.
  [[nodiscard]] PlannerMarks ReadMarks() const;
  // Stores the three marks (each a mark colour). False when one is not, or
  // the file cannot be written; the file is unchanged then.
  [[nodiscard]] bool WriteMarks(const PlannerMarks& marks);

 private:
  FileSystem& fs_;
  std::string path_;
};

}  // namespace tarvok

#endif  // TARVOK_PLANNER_PLANNER_OPTIONS_H_
