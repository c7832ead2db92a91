// The Link Manager's model: the items of one project in five columns
// (Calendar, To Do, Planner, Address, Notes), each item once, and the states
// of its cells as the user selects, finds and deletes.
#ifndef TARVOK_LINKS_LINK_MANAGER_MODEL_H_
#define TARVOK_LINKS_LINK_MANAGER_MODEL_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "links/link_record.h"
#include "links/linkable_items.h"

namespace tarvok {

inline constexpr int kColumnCount = 5;
inline constexpr std::array<int, kColumnCount> kColumnKinds = {
    kItemAppointment, kItemTask, kItemPlannerProject, kItemAddress, kItemNote};

enum CellState : int {
  kCellPlain = -1,
  kCellSelected = 1,
  kCellPartner = 2,
  kCellMarked = 3,  // marked for deletion
};

struct LinkCell {
  int32_t location = -1;
  int32_t id = -1;
  int state = kCellPlain;
};

struct LinkColumn {
  int kind = 0;
  std::vector<LinkCell> cells;
  int selected = -1;
};

struct CellPosition {
  int column = -1;
  int row = -1;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// The column of `kind`, -1 for a kind that has none.
[[nodiscard]] int ColumnOfKind(int kind);

class LinkManagerModel {
 public:
  LinkManagerModel();

  // Fills the columns from every link record (in index 1 order): each first
  // element of a record of `project` once.
  void Load(const std::vector<LinkRecord>& records, int32_t project);

  [[nodiscard]] const std::array<LinkColumn, kColumnCount>& columns() const { return columns_; }
  [[nodiscard]] const LinkCell& cell(CellPosition at) const {
    return columns_[at.column].cells[at.row];
  }
  [[nodiscard]] ItemRef ItemAt(CellPosition at) const;
  [[nodiscard]] bool empty() const;
  [[nodiscard]] std::optional<CellPosition> selected() const { return selected_; }
  // The cells in state 2 (partners of the selected one).
  [[nodiscard]] std::vector<CellPosition> Partners() const;

  // Selects a cell: every state cleared, the cell 1, the cells of its
  // partners in `partner_records` (its records of this project) 2.
  void Select(CellPosition at, const std::vector<LinkRecord>& partner_records);
  // Marks a partner cell for deletion (3).
  void Mark(CellPosition at);
  void ClearStates();
  // The cell of the item at `location` in the column of `kind` (any kind
  // when 0).
  [[nodiscard]] std::optional<CellPosition> Find(int32_t location, int kind = 0) const;

 private:
  std::array<LinkColumn, kColumnCount> columns_;
  std::optional<CellPosition> selected_;
};

// Whether `haystack` holds `needle`, ignoring case (ASCII letters).
[[nodiscard]] bool ContainsIgnoringCase(const std::string& haystack, const std::string& needle);

// The cells, in column order and then cell order, whose item's search texts
// hold `text`, ignoring case.
[[nodiscard]] std::vector<CellPosition> MatchCells(const LinkManagerModel& model,
                                                   LinkableItems& items, const std::string& text);

// Stepping through the matches of the Link Manager's search: Next builds the
// matches again when the text changed.
class LinkSearch {
 public:
  // The next match; nullopt at the end (message 2209 for the caller).
  std::optional<CellPosition> Next(const LinkManagerModel& model, LinkableItems& items,
                                   const std::string& text);
  // The previous match; nullopt at the start (message 2210).
  std::optional<CellPosition> Prev();
  void Reset() { text_.reset(); }

 private:
  std::optional<std::string> text_;
  std::vector<CellPosition> matches_;
  int at_ = -1;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINK_MANAGER_MODEL_H_
