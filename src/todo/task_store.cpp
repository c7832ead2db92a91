/*
 * TaskStore keeps each To Do activity as several copies in the day store's chains, using ChainList
 * for the records and DayDirectory slots for each chain's head. InsertInto and RemoveFrom wrap a
 * single chain change with reading the slot and writing it back only when the chain's head moved.
 * Store writes the primary copy first, so its offset is known, then the copies that point at it,
 * and undoes in reverse on any failure. Remove takes the copies out in the opposite order, primary
 * last, and re-inserts what it took when a step fails. The readers walk one chain and complete
 * each row from its primary copy's LinkCount and text.
 */
#include "todo/task_store.h"

#include <algorithm>
#include <utility>

#include "common/coding.h"
#include "common/result.h"
#include "daystore/day_record.h"

namespace tarvok {
namespace {

using Fixed = uint8_t[TaskRecord::kEncodedSize];

// The variable part of the copies that are not the primary one.
constexpr std::string_view kCopyText("\0", 1);

// The text as stored, without its terminating zero.
std::string TextOf(const std::string& variable) {
  // Cuts at the first zero. With no zero the whole string is the text.
  const size_t end = variable.find('\0');
  return end == std::string::npos ? variable : variable.substr(0, end);
}

}  // namespace

int MonthSlot(const Date& date) { return DayNumber(date.year, date.month, 1); }

TaskStore::TaskStore(DayDirectory& directory, ChainList& list)
    : directory_(directory), list_(list) {}

// ChainList::Insert updates `head` when the new record sorts in front of the old first record.
// Only then is the slot rewritten.
int TaskStore::InsertInto(int day_number, SlotField field, const uint8_t* fixed,
                          std::string_view text) {
  DaySlot slot;
  if (directory_.ReadSlot(day_number, &slot) != kOk) return kFail;
  int32_t head = slot.Head(field);
  if (list_.Insert(&head, fixed, text, InsertMode::kKeepEqual) != kOk) return kFail;
  if (head != slot.Head(field)) {
    slot.Head(field) = head;
    if (directory_.WriteSlot(day_number, slot) != kOk) {
      // The new record is written but unreachable; nothing else changed.
      return kFail;
    }
  }
  return kOk;
}

// Mirrors InsertInto: the slot is rewritten only when the deleted record was the chain's first.
int TaskStore::RemoveFrom(int day_number, SlotField field, const uint8_t* key) {
  DaySlot slot;
  if (directory_.ReadSlot(day_number, &slot) != kOk) return kFail;
  int32_t head = slot.Head(field);
  if (list_.Delete(&head, key) != kOk) return kFail;
  if (head != slot.Head(field)) {
    slot.Head(field) = head;
    if (directory_.WriteSlot(day_number, slot) != kOk) return kFail;
  }
  return kOk;
}

int TaskStore::Store(const TaskRecord& given, std::string_view text, int32_t* primary) {
  const int first_day = DayNumber(given.start);
  const int last_day = DayNumber(given.end);
  // These checks repeat CheckDraft because Store is also called directly, without TaskService.
  if (first_day < 0 || last_day < 0) return kFail;
  const int span = last_day - first_day;
  if (span < 0 || span > kMaxTaskSpan) return kFail;
  if (directory_.file() == nullptr) return kFail;

  // The stored variable part is the text plus its zero, so "Call Bob" takes 9 bytes.
  std::string variable(text);
  variable.push_back('\0');
  TaskRecord record = given;
  record.primary_offset = kPrimaryCopy;
  // Predicts where a record with this variable size will be written. That lets the primary copy
  // name its own offset in its first write. A negative result fails the store.
  record.self_offset = list_.NextRecordOffset(static_cast<uint32_t>(variable.size()));
  if (record.self_offset < 0) return kFail;

  // The chains that took a copy, to take it out again when a later one fails.
  std::vector<std::pair<int, SlotField>> written;
  // The key is encoded at undo time, so it carries any corrected self_offset. Chains are undone in
  // reverse order of writing, and removal failures are ignored because the store already fails.
  auto undo = [&] {
    Fixed key;
    record.EncodeTo(key);
    for (auto it = written.rbegin(); it != written.rend(); ++it) {
      (void)RemoveFrom(it->first, it->second, key);
    }
    return kFail;
  };

  Fixed fixed;
  record.EncodeTo(fixed);
  const int start_month = MonthSlot(record.start);
  // The primary copy goes first, into the chain of the start month's 1st. If this fails, no copy
  // was written and there is nothing to undo.
  if (InsertInto(start_month, SlotField::kTodoMonthHead, fixed, variable) != kOk) {
    return kFail;
  }
  written.emplace_back(start_month, SlotField::kTodoMonthHead);
  // Current() is where ChainList actually put the record just inserted.
  const int32_t primary_at = list_.Current();
  if (primary_at != record.self_offset) {
    // The file grew between the prediction and the write: name the record's
    // real place in it, which every copy then carries.
    record.self_offset = primary_at;
    record.EncodeTo(fixed);
    if (WriteFixedAt(*directory_.file(), primary_at, TaskRecord::kEncodedSize, fixed) != kOk) {
      return undo();
    }
  }

  // Every other copy names the primary copy in primary_offset and has only a zero byte as its
  // variable part.
  TaskRecord copy = record;
  copy.primary_offset = primary_at;
  copy.EncodeTo(fixed);
  // The start month already holds the primary copy, so the loop begins with the following month
  // and stops past the end month. For 30 Jan–2 Feb 1997 it adds only 1 Feb, and the day loop then
  // adds four days, for six copies in all.
  Date month{record.start.year, record.start.month, 1};
  const int end_month = MonthSlot(record.end);
  for (;;) {
    month.month += 1;
    // December wraps to January of the next year.
    if (month.month > 12) month = {month.year + 1, 1, 1};
    const int slot = MonthSlot(month);
    if (slot < 0 || slot > end_month) break;
    if (InsertInto(slot, SlotField::kTodoMonthHead, fixed, kCopyText) != kOk) return undo();
    written.emplace_back(slot, SlotField::kTodoMonthHead);
  }
  Date day = record.start;
  // NextDay advances `day` and returns its DayNumber. A negative value ends the walk at the
  // calendar's edge.
  for (int n = first_day; n >= 0 && n <= last_day; n = NextDay(&day)) {
    if (InsertInto(n, SlotField::kTodoDayHead, fixed, kCopyText) != kOk) return undo();
    written.emplace_back(n, SlotField::kTodoDayHead);
  }
  if (primary != nullptr) *primary = primary_at;
  return kOk;
}

int TaskStore::Remove(const TaskRecord& record) {
  const int first_day = DayNumber(record.start);
  const int last_day = DayNumber(record.end);
  // An end before the start is refused. The span is not bounded here.
  if (first_day < 0 || last_day < first_day) return kFail;
  // The chains in the order the copies go: days, the further months, and
  // the primary copy's month last, so it stays readable until the end.
  std::vector<std::pair<int, SlotField>> places;
  Date day = record.start;
  for (int n = first_day; n >= 0 && n <= last_day; n = NextDay(&day)) {
    places.emplace_back(n, SlotField::kTodoDayHead);
  }
  Date month{record.start.year, record.start.month, 1};
  const int end_month = MonthSlot(record.end);
  for (;;) {
    month.month += 1;
    if (month.month > 12) month = {month.year + 1, 1, 1};
    const int slot = MonthSlot(month);
    if (slot < 0 || slot > end_month) break;
    places.emplace_back(slot, SlotField::kTodoMonthHead);
  }
  places.emplace_back(MonthSlot(record.start), SlotField::kTodoMonthHead);

  // `key` matches every copy. `copy_fixed` rebuilds a non-primary copy, pointing at self_offset,
  // for re-inserting removed copies if a later step fails.
  Fixed key;
  record.EncodeTo(key);
  TaskRecord copy = record;
  copy.primary_offset = record.self_offset;
  Fixed copy_fixed;
  copy.EncodeTo(copy_fixed);
  std::vector<std::pair<int, SlotField>> removed;
  for (size_t i = 0; i < places.size(); ++i) {
    const auto [n, field] = places[i];
    // The last place is the start month's chain, which holds the primary copy.
    const bool primary = i + 1 == places.size();
    DaySlot slot;
    if (directory_.ReadSlot(n, &slot) != kOk) return kFail;
    // A copy that is missing already is passed over; a copy that is there
    // but cannot be taken out puts back the ones taken out before it.
    if (!primary && list_.Find(slot.Head(field), key, nullptr, nullptr, 0) != kOk) continue;
    if (RemoveFrom(n, field, key) != kOk) {
      // Re-insert failures are ignored. The remove already reports kFail.
      for (const auto& [m, f] : removed) (void)InsertInto(m, f, copy_fixed, kCopyText);
      return kFail;
    }
    removed.emplace_back(n, field);
  }
  return kOk;
}

// A non-primary copy's LinkCount may be stale, because WriteLinkCount rewrites only the primary
// copy. So the count is read from the primary.
bool TaskStore::CompleteRow(TaskRow* row, bool whole_text) {
  File& file = *directory_.file();
  const int32_t primary_at = row->primary_at();
  if (!row->record.primary()) {
    Fixed fixed;
    if (ReadFixedAt(file, primary_at, TaskRecord::kEncodedSize, fixed) != kOk) return false;
    row->record.link_count = TaskRecord::DecodeFrom(fixed).link_count;
  }
  std::string variable;
  // The text always comes from the primary copy, since the other copies store only a zero byte.
  const int32_t length = whole_text ? kWholeText : static_cast<int32_t>(kTaskRowTextBytes);
  if (ReadText(file, primary_at, TaskRecord::kEncodedSize, &variable, length) != kOk) return false;
  // Utf8Prefix keeps at most kTaskRowTextBytes bytes without splitting a character.
  row->text =
      whole_text ? TextOf(variable) : std::string(Utf8Prefix(TextOf(variable), kTaskRowTextBytes));
  return true;
}

// Gives nullopt when there is no file, when the read fails, when the record at `offset` is not a
// primary copy, or when its text cannot be read.
std::optional<TaskRow> TaskStore::ReadPrimary(int32_t offset) {
  if (directory_.file() == nullptr) return std::nullopt;
  Fixed fixed;
  if (ReadFixedAt(*directory_.file(), offset, TaskRecord::kEncodedSize, fixed) != kOk) {
    return std::nullopt;
  }
  TaskRow row{offset, TaskRecord::DecodeFrom(fixed), {}};
  if (!row.record.primary() || !CompleteRow(&row, true)) return std::nullopt;
  return row;
}

// kDay reads the date's own slot and kMonth the slot of the 1st of its month. kNoRecord comes back
// outside the calendar or when the slot cannot be read.
int32_t TaskStore::Head(TaskListMode mode, const Date& date) {
  const bool day_list = mode == TaskListMode::kDay;
  const int n = day_list ? DayNumber(date) : MonthSlot(date);
  DaySlot slot;
  if (n < 0 || directory_.ReadSlot(n, &slot) != kOk) return kNoRecord;
  return slot.Head(day_list ? SlotField::kTodoDayHead : SlotField::kTodoMonthHead);
}

// The first pass walks the whole chain and records the offset of every 400th row as a page start.
// The second pass reads at most 400 rows from the chosen page's start. With 401 rows the starts
// are rows 0 and 400, so page_count() is 2.
TaskPage TaskStore::ReadPage(TaskListMode mode, const Date& date, int page) {
  TaskPage out;
  out.mode = mode;
  out.date = mode == TaskListMode::kDay ? date : Date{date.year, date.month, 1};
  const int32_t head = Head(mode, date);
  if (head == kNoRecord || directory_.file() == nullptr) return out;
  Fixed fixed;
  size_t count = 0;
  for (int r = list_.ReadFirst(head, fixed, nullptr, 0); r == kOk;
       r = list_.ReadNext(fixed, nullptr, 0), ++count) {
    if (count % kTaskPageRows == 0) {
      // Past kMaxTaskPages pages, further rows are not counted or reachable.
      if (out.page_starts.size() == kMaxTaskPages) break;
      out.page_starts.push_back(list_.Current());
    }
  }
  if (out.page_starts.empty()) return out;
  // An out-of-range page is clamped, so asking for page 5 of 2 gives page 1 and a negative page
  // gives page 0.
  out.page = std::clamp(page, 0, out.page_count() - 1);
  for (int r = list_.ReadFirst(out.page_starts[out.page], fixed, nullptr, 0);
       r == kOk && out.rows.size() < kTaskPageRows; r = list_.ReadNext(fixed, nullptr, 0)) {
    TaskRow row{list_.Current(), TaskRecord::DecodeFrom(fixed), {}};
    // An unreadable primary copy ends the page, keeping the rows already read.
    if (!CompleteRow(&row, false)) break;
    out.rows.push_back(std::move(row));
  }
  return out;
}

std::vector<TaskRow> TaskStore::ReadAll(TaskListMode mode, const Date& date) {
  std::vector<TaskRow> out;
  const int32_t head = Head(mode, date);
  if (head == kNoRecord || directory_.file() == nullptr) return out;
  Fixed fixed;
  for (int r = list_.ReadFirst(head, fixed, nullptr, 0); r == kOk;
       r = list_.ReadNext(fixed, nullptr, 0)) {
    TaskRow row{list_.Current(), TaskRecord::DecodeFrom(fixed), {}};
    // Stops at the first row whose primary copy cannot be read, returning the rows before it.
    if (!CompleteRow(&row, true)) break;
    out.push_back(std::move(row));
  }
  return out;
}

// Reads the fixed part, patches only the LinkCount bytes and writes it back. The variable part and
// chain links stay untouched.
int TaskStore::WriteLinkCount(int32_t offset, int32_t link_count) {
  if (directory_.file() == nullptr) return kFail;
  Fixed fixed;
  if (ReadFixedAt(*directory_.file(), offset, TaskRecord::kEncodedSize, fixed) != kOk) return kFail;
  EncodeInt32(fixed + TaskRecord::kLinkCountOffset, link_count);
  return WriteFixedAt(*directory_.file(), offset, TaskRecord::kEncodedSize, fixed);
}

}  // namespace tarvok
