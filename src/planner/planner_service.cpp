/*
 * Keeps the Planner's projects in the day store. Each day of a project's span gets a copy of its
 * fixed part in that day's planner chain, which starts at DaySlot.planner_head, and the project's
 * colour in one of the slot's planner rows. Public operations first run CheckRules, which writes
 * nothing, and then go through StoreProject and RemoveProject, which work day by day with AddCopy,
 * EnsureCopy and EnsureNoCopy. Only the start copy holds the full text. Every copy's fixed part
 * holds the start copy's offset, which is how DayProjects and ProjectText reach it. Each writing
 * step keeps what it overwrites, so a failed write can be undone.
 */
#include "planner/planner_service.h"

#include "common/coding.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "daystore/day_record.h"
#include "planner/colour_index.h"

namespace tarvok {
namespace {

using Fixed = uint8_t[PlannerProject::kEncodedSize];

// The DayNumbers from the project's start to its end; empty when either date
// lies outside the calendar or the end comes first.
std::vector<int> SpanDays(const PlannerProject& project) {
  std::vector<int> days;
  const int last = DayNumber(project.end);
  Date day = project.start;
  // The loop walks calendar dates with NextDay and stops on the first negative DayNumber. So 3
  // June to 4 June 1996 yields two numbers, and an end before the start yields none, because the
  // first n already exceeds last.
  for (int n = DayNumber(day); n >= 0 && last >= 0 && n <= last; n = NextDay(&day)) {
    days.push_back(n);
  }
  return days;
}

// The next-record words of a chain, so that links torn by a failed write can
// be put back as they were.
struct Link {
  // Where the record starts in the file; its next word lies kRecordNextOffset bytes further on.
  int64_t offset;
  // The four next-record bytes exactly as read, written back unchanged on restore.
  uint8_t next[4];
};

std::vector<Link> SnapshotLinks(File& file, int32_t head) {
  std::vector<Link> links;
  // Follows next words from the head until it meets a negative offset or a failed read, or has
  // taken more than twice kPlannerRows links, so a chain that loops back cannot hold the walk
  // forever.
  for (int32_t at = head; at >= 0 && links.size() <= kPlannerRows * 2;) {
    Link link{at, {}};
    if (!file.ReadAt(static_cast<uint64_t>(at) + kRecordNextOffset, link.next, 4)) break;
    links.push_back(link);
    at = DecodeInt32(link.next);
  }
  return links;
}

// Write results are ignored: this runs only on a path that already reports failure, and each word
// is put back on its own.
void RestoreLinks(File& file, const std::vector<Link>& links) {
  for (const Link& link : links) {
    (void)file.WriteAt(static_cast<uint64_t>(link.offset) + kRecordNextOffset, link.next, 4);
  }
}

// Inclusive at both ends, so a one-day project covers exactly its start DayNumber.
bool InSpan(const PlannerProject& project, int day) {
  return day >= DayNumber(project.start) && day <= DayNumber(project.end);
}

}  // namespace

PlannerService::PlannerService(DayDirectory& directory, ChainList& list, IdPool& ids, Host& host)
    : directory_(directory), list_(list), ids_(ids), host_(host) {}

RuleCheck PlannerService::CheckRules(const PlannerProject& project,
                                     const PlannerProject* ignored) const {
  const int first = DayNumber(project.start);
  const int last = DayNumber(project.end);
  // A date outside the calendar, or a colour that fails IsMarkColour, yields the default
  // RuleCheck: row -1 and refusal 0, so callers fail without showing a message.
  if (first < 0 || last < 0 || !IsMarkColour(project.colour)) return {};
  if (last < first) return {-1, kStrStartAfterEnd};
  // The limit applies to the DayNumber difference, not to the count of days, so the start day
  // itself is not counted.
  if (last - first > kMaxProjectSpan) return {-1, kStrProjectTooLong};
  // The ignored project's row is free on the days it covers.
  int ignored_row = -1;
  if (ignored != nullptr) ignored_row = RowOf(ignored->start, ignored->colour);

  // A row is usable only if it is free on every day of the span; a row taken on any single day is
  // lost to the whole project. For example, rows 0 and 1 taken on different days of the span leave
  // row 2 as the first usable row.
  bool row_free[kPlannerRows] = {true, true, true, true, true};
  for (int day : SpanDays(project)) {
    DaySlot slot;
    // An unreadable slot is refused as if the day were full, so nothing is written over it.
    if (directory_.ReadSlot(day, &slot) != kOk) return {-1, kStrFiveProjectsADay};
    // Only the copy in memory is changed, so the ignored project's colour and row do not count
    // against its replacement.
    if (ignored_row >= 0 && InSpan(*ignored, day)) {
      slot.planner_row_colour[ignored_row] = kFreePlannerRow;
    }
    for (size_t r = 0; r < kPlannerRows; ++r) {
      // A duplicate colour on any day refuses at once, before the row check.
      if (slot.planner_row_colour[r] == project.colour) return {-1, kStrProjectColourTaken};
      if (slot.planner_row_colour[r] != kFreePlannerRow) row_free[r] = false;
    }
  }
  for (size_t r = 0; r < kPlannerRows; ++r) {
    if (row_free[r]) return {static_cast<int>(r), 0};
  }
  return {-1, kStrFiveProjectsADay};
}

// The id is taken only after the rules pass and is given back if storing fails, so a refused or
// failed insert leaves the IdPool as it was; *project is updated only on success.
int PlannerService::InsertProject(PlannerProject* project, std::string_view text) {
  RuleCheck rules = CheckRules(*project);
  if (!rules.ok()) {
    if (rules.refusal != 0) host_.Inform(rules.refusal);
    return kFail;
  }
  WaitCursor wait(host_);
  const int32_t id = ids_.NewId();
  if (id == kNoId) return kFail;
  PlannerProject stored = *project;
  stored.item_id = id;
  // A new project starts unlinked, so no observer is involved in an insert.
  stored.link_count = kProjectNotLinked;
  if (StoreProject(&stored, text, rules.row) != kOk) {
    ids_.GiveBack(id);
    return kFail;
  }
  *project = stored;
  return kOk;
}

int PlannerService::DeleteProject(const PlannerProject& project) {
  // The row is looked up by colour on the start day only; a project whose colour no longer shows
  // there cannot be deleted.
  const int row = RowOf(project.start, project.colour);
  if (row < 0) return kFail;
  WaitCursor wait(host_);
  if (RemoveProject(project, row) != kOk) return kFail;
  // The id goes back only after every copy is gone; a failed removal keeps both the copies and the
  // id.
  ids_.GiveBack(project.item_id);
  if (project.linked() && observer_ != nullptr) observer_->OnProjectRemoved(project);
  return kOk;
}

int PlannerService::RecolourProject(const PlannerProject& project, int colour) {
  PlannerProject recoloured = project;
  recoloured.colour = static_cast<uint8_t>(colour);
  // The old project is not ignored here, so its colour on its own days refuses a recolouring to
  // that same colour.
  RuleCheck rules = CheckRules(recoloured);
  if (!rules.ok()) {
    if (rules.refusal != 0) host_.Inform(rules.refusal);
    return kFail;
  }
  const int row = RowOf(project.start, project.colour);
  if (row < 0 || directory_.file() == nullptr) return kFail;
  WaitCursor wait(host_);
  // Rows are repainted before the fixed part, and only the start copy's fixed part is rewritten;
  // DayProjects reads each project through start_offset, so that copy is the one shown.
  if (PaintRow(project, row, recoloured.colour, project.colour) != kOk) return kFail;
  Fixed fixed;
  recoloured.EncodeTo(fixed);
  if (WriteFixedAt(*directory_.file(), project.start_offset, PlannerProject::kEncodedSize, fixed) !=
      kOk) {
    // The rows go back to the old colour, which the start copy still holds.
    (void)PaintRow(project, row, project.colour, recoloured.colour);
    Fixed old;
    project.EncodeTo(old);
    (void)WriteFixedAt(*directory_.file(), project.start_offset, PlannerProject::kEncodedSize, old);
    return kFail;
  }
  return kOk;
}

int PlannerService::ChangeProject(const PlannerProject& old, PlannerProject* changed,
                                  std::string_view text) {
  const bool same_dates = changed->start == old.start && changed->end == old.end;
  // Text is compared after StartCopyText and ProjectTextOf, so an edit that changes only bytes
  // beyond the stored length counts as unchanged. With the same dates and text, only the colour
  // can differ, and a recolouring does the whole change.
  if (same_dates && ProjectText(old) == ProjectTextOf(StartCopyText(text))) {
    const uint8_t colour = changed->colour;
    if (RecolourProject(old, colour) != kOk) return kFail;
    *changed = old;
    changed->colour = colour;
    return kOk;
  }
  // old is passed as ignored, so its own row and colour on its days do not refuse the changed
  // version.
  RuleCheck rules = CheckRules(*changed, &old);
  if (!rules.ok()) {
    if (rules.refusal != 0) host_.Inform(rules.refusal);
    return kFail;
  }
  const int old_row = RowOf(old.start, old.colour);
  if (old_row < 0) return kFail;
  // Read before the removal, because RemoveProject takes the start copy out and the text is needed
  // if the old project must be stored again.
  const std::string old_text = ProjectText(old);
  WaitCursor wait(host_);
  if (RemoveProject(old, old_row) != kOk) return kFail;
  PlannerProject stored = *changed;
  stored.item_id = old.item_id;
  stored.link_count = old.link_count;
  if (StoreProject(&stored, text, rules.row) != kOk) {
    // Nothing a user stored is lost: the old project goes back into its row.
    PlannerProject restored = old;
    if (StoreProject(&restored, old_text, old_row) == kOk && restored.linked() &&
        restored.start_offset != old.start_offset && observer_ != nullptr) {
      observer_->OnProjectMoved(restored);
    }
    return kFail;
  }
  // Storing again may put the start copy at a new offset; for a linked project the observer is
  // told of the move.
  if (stored.linked() && stored.start_offset != old.start_offset && observer_ != nullptr) {
    observer_->OnProjectMoved(stored);
  }
  *changed = stored;
  return kOk;
}

std::vector<DayProject> PlannerService::DayProjects(const Date& date) {
  std::vector<DayProject> out;
  const int day = DayNumber(date);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != kOk || directory_.file() == nullptr) return out;
  std::vector<int32_t> offsets;
  Fixed fixed;
  // At most kPlannerRows records are walked. Each one supplies only the start copy's offset,
  // because further copies hold just the text's first byte.
  for (int r = list_.ReadFirst(slot.planner_head, fixed, nullptr, 0);
       r == kOk && offsets.size() < kPlannerRows; r = list_.ReadNext(fixed, nullptr, 0)) {
    offsets.push_back(PlannerProject::DecodeFrom(fixed).start_offset);
  }
  for (int32_t offset : offsets) {
    // Each project is then read from its start copy; an offset that cannot be read drops that
    // project but keeps the rest.
    if (ReadFixedAt(*directory_.file(), offset, PlannerProject::kEncodedSize, fixed) != kOk)
      continue;
    DayProject entry{PlannerProject::DecodeFrom(fixed), -1};
    for (size_t r = 0; r < kPlannerRows; ++r) {
      // The row is matched by colour on this day and stays -1 when no row shows it.
      if (slot.planner_row_colour[r] == entry.project.colour) entry.row = static_cast<int>(r);
    }
    out.push_back(entry);
  }
  return out;
}

std::optional<PlannerProject> PlannerService::FindProject(const Date& date, int colour) {
  for (const DayProject& entry : DayProjects(date)) {
    if (entry.project.colour == colour) return entry.project;
  }
  return std::nullopt;
}

std::string PlannerService::ProjectText(const PlannerProject& project) {
  std::string variable;
  // The text follows the fixed part at start_offset. A missing file or failed read gives an empty
  // string, and ProjectTextOf drops the stored trailing zero, so "ab" with its zero byte gives
  // "ab".
  if (directory_.file() == nullptr || ReadText(*directory_.file(), project.start_offset,
                                               PlannerProject::kEncodedSize, &variable) != kOk) {
    return std::string();
  }
  return ProjectTextOf(variable);
}

int PlannerService::RowOf(const Date& date, int colour) const {
  DaySlot slot;
  const int day = DayNumber(date);
  // Gives -1 for a date outside the calendar, an unreadable slot, or no row of that colour;
  // otherwise the first matching row.
  if (day < 0 || directory_.ReadSlot(day, &slot) != kOk) return -1;
  for (size_t r = 0; r < kPlannerRows; ++r) {
    if (slot.planner_row_colour[r] == colour) return static_cast<int>(r);
  }
  return -1;
}

int PlannerService::StoreProject(PlannerProject* project, std::string_view text, int row) {
  const std::vector<int> days = SpanDays(*project);
  if (days.empty() || !list_.is_open()) return kFail;
  // The start copy gets the text as StartCopyText cuts it, at most kMaxProjectText bytes plus a
  // zero. Further copies get FurtherCopyText of that, which the byte test shows as the first byte
  // only.
  const std::string start_text = StartCopyText(text);
  const std::string further_text = FurtherCopyText(start_text);

  // The start copy learns its own offset before it is written; should the
  // record land elsewhere, its fixed part is written again where it is.
  project->start_offset = list_.NextRecordOffset(static_cast<uint32_t>(start_text.size()));
  int32_t written = -1;
  if (project->start_offset < 0 ||
      AddCopy(days.front(), *project, start_text, row, &written) != kOk || written < 0) {
    return kFail;
  }
  if (written != project->start_offset) {
    project->start_offset = written;
    Fixed fixed;
    project->EncodeTo(fixed);
    if (WriteFixedAt(*directory_.file(), project->start_offset, PlannerProject::kEncodedSize,
                     fixed) != kOk) {
      (void)EnsureNoCopy(days.front(), *project, row);
      return kFail;
    }
  }
  for (size_t i = 1; i < days.size(); ++i) {
    // A further day that AddCopy passes over returns 1 and simply gets no copy.
    if (AddCopy(days[i], *project, further_text, row, &written) == kOk) continue;
    // Counts j down from i to 0, so the failed day and every earlier day lose any copy, the start
    // day last; EnsureNoCopy returns 1 where there is nothing to take out.
    for (size_t j = i + 1; j-- > 0;) (void)EnsureNoCopy(days[j], *project, row);
    return kFail;
  }
  return kOk;
}

int PlannerService::RemoveProject(const PlannerProject& project, int row) {
  const std::vector<int> days = SpanDays(project);
  if (days.empty()) return kFail;
  // Built before any copy is removed, while ProjectText can still read the start copy.
  const std::string further_text = FurtherCopyText(ProjectText(project));
  // The start copy goes last: until then every copy put back names it.
  for (size_t i = days.size(); i-- > 0;) {
    if (EnsureNoCopy(days[i], project, row) == kOk) continue;
    // Days from the failed one to the last are put back. EnsureCopy adds a copy only where one is
    // missing, so the failed day's remaining copy is not duplicated.
    for (size_t j = i; j < days.size(); ++j) {
      (void)EnsureCopy(days[j], project, j == 0 ? std::string_view() : further_text, row);
    }
    return kFail;
  }
  return kOk;
}

int PlannerService::AddCopy(int day, const PlannerProject& project, std::string_view variable,
                            int row, int32_t* offset) {
  *offset = -1;
  DaySlot slot;
  if (directory_.ReadSlot(day, &slot) != kOk) {
    host_.Beep();
    return kOk;  // a day that cannot be read is passed over
  }
  Fixed fixed;
  project.EncodeTo(fixed);
  int32_t head = slot.planner_head;
  // The chain's next words are saved before Insert, so any links Insert rewrote before failing can
  // be put back.
  const std::vector<Link> links = SnapshotLinks(*directory_.file(), head);
  if (list_.Insert(&head, fixed, variable, InsertMode::kKeepEqual) != kOk) {
    RestoreLinks(*directory_.file(), links);
    return kFail;
  }
  // Read right after Insert, when Current names the inserted record: that is where the copy went.
  const int32_t added = list_.Current();
  DaySlot changed = slot;
  changed.planner_head = head;
  // The new head and the row colour go into one slot write, so the day does not show one without
  // the other.
  changed.planner_row_colour[row] = project.colour;
  if (directory_.WriteSlot(day, changed) != kOk) {
    // A write cut short may have torn the slot on disk: it is written whole
    // again as it was before the copy is taken out.
    (void)directory_.WriteSlot(day, slot);
    (void)EnsureNoCopy(day, project, row);
    return kFail;
  }
  *offset = added;
  return kOk;
}

int PlannerService::EnsureCopy(int day, const PlannerProject& project, std::string_view variable,
                               int row) {
  DaySlot slot;
  if (directory_.ReadSlot(day, &slot) != kOk) return kFail;
  Fixed fixed;
  project.EncodeTo(fixed);
  int32_t head = slot.planner_head;
  // Insert runs only when Find misses, so calling this again on a day that already holds the copy
  // adds no duplicate.
  if (list_.Find(head, fixed, nullptr, nullptr, 0) != kOk) {
    const std::vector<Link> links = SnapshotLinks(*directory_.file(), head);
    if (list_.Insert(&head, fixed, variable, InsertMode::kKeepEqual) != kOk) {
      RestoreLinks(*directory_.file(), links);
      return kFail;
    }
  }
  // Nothing is written when the head and the row already match, so a repeated call only reads.
  if (head == slot.planner_head && slot.planner_row_colour[row] == project.colour) return kOk;
  slot.planner_head = head;
  slot.planner_row_colour[row] = project.colour;
  return directory_.WriteSlot(day, slot);
}

int PlannerService::EnsureNoCopy(int day, const PlannerProject& project, int row) {
  DaySlot slot;
  if (directory_.ReadSlot(day, &slot) != kOk) return kFail;
  Fixed fixed;
  project.EncodeTo(fixed);
  int32_t head = slot.planner_head;
  int32_t removed = -1;
  int32_t before = -1;
  if (list_.Find(head, fixed, nullptr, nullptr, 0) == kOk) {
    // Recorded before Delete; afterwards Current names the preceding record, and the relinking
    // below needs both.
    removed = list_.Current();
    const std::vector<Link> links = SnapshotLinks(*directory_.file(), head);
    if (list_.Delete(&head, fixed) != kOk) {
      RestoreLinks(*directory_.file(), links);
      return kFail;
    }
    before = list_.Current();
  }
  // A copy already missing from a damaged chain is no reason to keep the
  // row: the row is freed all the same.
  if (head == slot.planner_head && slot.planner_row_colour[row] != project.colour) return kOk;
  DaySlot changed = slot;
  changed.planner_head = head;
  // The row is freed only while it shows this project's colour, so another project's colour in
  // that row is left alone.
  if (changed.planner_row_colour[row] == project.colour) {
    changed.planner_row_colour[row] = kFreePlannerRow;
  }
  if (directory_.WriteSlot(day, changed) == kOk) return kOk;
  (void)directory_.WriteSlot(day, slot);
  // The slot still shows the copy: when it was unlinked behind the head, the
  // record before it points at it again, so the chain and the row agree.
  if (removed >= 0 && before >= 0 && head == slot.planner_head) {
    uint8_t next[4];
    EncodeInt32(next, removed);
    (void)directory_.file()->WriteAt(static_cast<uint64_t>(before) + kRecordNextOffset, next, 4);
  }
  return kFail;
}

int PlannerService::PaintRow(const PlannerProject& project, int row, uint8_t colour,
                             uint8_t undo_colour) {
  const std::vector<int> days = SpanDays(project);
  for (size_t i = 0; i < days.size(); ++i) {
    DaySlot slot;
    if (directory_.ReadSlot(days[i], &slot) != kOk) return kFail;
    DaySlot painted = slot;
    painted.planner_row_colour[row] = colour;
    if (directory_.WriteSlot(days[i], painted) == kOk) continue;
    (void)directory_.WriteSlot(days[i], slot);
    // Day i was restored just above; only days 0 to i-1 were painted, and they are set back to
    // undo_colour.
    for (size_t j = 0; j < i; ++j) {
      if (directory_.ReadSlot(days[j], &slot) != kOk) continue;
      slot.planner_row_colour[row] = undo_colour;
      (void)directory_.WriteSlot(days[j], slot);
    }
    return kFail;
  }
  return kOk;
}

}  // namespace tarvok
