// The To Do chains of the day store: one activity kept as several copies so
// that a day and a month can each be listed by walking one chain.
//
//   COPY        CHAIN                                     VARIABLE PART
//   primary     todoMonthHead of the 1st of the start month  text + zero
//   month copy  todoMonthHead of the 1st of every further
//               month up to the end month                  one zero byte
//   day copy    todoDayHead of every day of the span       one zero byte
//
// Every copy carries the primary copy's offset as selfOffset; the others name
// it in primaryOffset as well.
#ifndef TARVOK_TODO_TASK_STORE_H_
#define TARVOK_TODO_TASK_STORE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "todo/task_record.h"

namespace tarvok {

// The list modes (the commands that show them).
enum class TaskListMode { kDay = 21, kMonth = 22 };

inline constexpr size_t kTaskPageRows = 400;
inline constexpr size_t kMaxTaskPages = 10000;
// A row keeps this many bytes of the text (never cutting a character).
inline constexpr size_t kTaskRowTextBytes = 99;

// One row of a list: a copy, with the LinkCount and text of its primary copy.
struct TaskRow {
  int32_t offset = -1;  // of the copy in the chain that was walked
  TaskRecord record;    // link_count taken from the primary copy
  std::string text;     // at most kTaskRowTextBytes bytes

  // The offset of the activity's primary copy.
  int32_t primary_at() const { return record.primary() ? offset : record.primary_offset; }
};

// One page of a day's or a month's list.
struct TaskPage {
  TaskListMode mode = TaskListMode::kDay;
  Date date;                         // the day, or the 1st of the month
  int page = 0;                      // 0-based
  std::vector<int32_t> page_starts;  // offset of the first record of each page
  std::vector<TaskRow> rows;

  bool many_pages() const { return page_starts.size() > 1; }
  int page_count() const { return static_cast<int>(page_starts.size()); }
};

class TaskStore {
 public:
  // `list` is the module's To Do list, set up on directory.file(); day and
  // month chains share its sizes and order.
  TaskStore(DayDirectory& directory, ChainList& list);

  // Stores every copy of the activity (record.self_offset and primary_offset
  // are set here), rewriting each slot whose chain's first record changed.
  // 1 with the primary copy's offset in *primary; -1 for dates outside the
  // calendar, a span that is not 0..kMaxTaskSpan, a damaged chain or a failed
  // write - then the copies already written are taken out again, so no chain
  // holds part of the activity.
  [[nodiscard]] int Store(const TaskRecord& record, std::string_view text,
                          int32_t* primary = nullptr);

  // Removes the copies of the activity whose primary copy is `record` (by
  // selfOffset): from the day chains of its span, stopping at the first that
  // does not hold it, then from the month chains of its months. 1 when the
  // primary copy was taken out, -1 otherwise.
  [[nodiscard]] int Remove(const TaskRecord& record);

  // The primary copy at `offset` as a row (text whole, not cut).
  std::optional<TaskRow> ReadPrimary(int32_t offset);

  // Page `page` of the day's list (kDay) or of the month of `date` (kMonth).
  // A page past the last gives the last page.
  TaskPage ReadPage(TaskListMode mode, const Date& date, int page = 0);

  // Every row of the list, in chain order.
  std::vector<TaskRow> ReadAll(TaskListMode mode, const Date& date);

  // Rewrites the LinkCount of the primary copy at `offset` in place. 1 or -1.
  [[nodiscard]] int WriteLinkCount(int32_t offset, int32_t link_count);

  DayDirectory& directory() { return directory_; }

 private:
  // The slot protocol around ChainList for one chain.
  int InsertInto(int day_number, SlotField field, const uint8_t* fixed, std::string_view text);
  int RemoveFrom(int day_number, SlotField field, const uint8_t* key);
  // Reads the row of the copy just walked (fixed part already decoded).
  bool CompleteRow(TaskRow* row, bool whole_text);
  int32_t Head(TaskListMode mode, const Date& date);

  DayDirectory& directory_;
  ChainList& list_;
};

// The DayNumber of the 1st of the month of `date`; -1 outside the calendar.
int MonthSlot(const Date& date);

}  // namespace tarvok

#endif  // TARVOK_TODO_TASK_STORE_H_
