/*
 * Turns one project's link records into five columns of cells, one per item kind, and tracks each
 * cell's state as the user selects cells and marks partners. Load rebuilds the columns and clears
 * the selection. Select then clears every state, marks the chosen cell and flags the cells of its
 * partner records, and Mark promotes a partner to marked. MatchCells reads each cell's item to
 * test its search texts, and LinkSearch keeps those matches for one text and steps through them
 * with a position that starts before the first match.
 */
#include "links/link_manager_model.h"

#include <cctype>

namespace tarvok {

int ColumnOfKind(int kind) {
  for (int c = 0; c < kColumnCount; ++c) {
    // A linear scan of the five column kinds: the first column holding the kind wins.
    if (kColumnKinds[c] == kind) return c;
  }
  return -1;
}

LinkManagerModel::LinkManagerModel() {
  // Each column takes its kind from kColumnKinds, so column c always matches ColumnOfKind of that
  // kind.
  for (int c = 0; c < kColumnCount; ++c) columns_[c].kind = kColumnKinds[c];
}

void LinkManagerModel::Load(const std::vector<LinkRecord>& records, int32_t project) {
  for (LinkColumn& column : columns_) {
    column.cells.clear();
    column.selected = -1;
  }
  selected_.reset();
  // Records come grouped by first element, so an item's records stand
  // together; remembering the ids placed keeps each item once even when its
  // group is split by other projects' records.
  std::vector<int32_t> placed;
  for (const LinkRecord& r : records) {
    if (r.project != project) continue;
    const int column = ColumnOfKind(r.first.kind);
    if (column < 0) continue;
    bool seen = false;
    // Deduplication goes by the first element's id alone, checked against every id placed so far,
    // whatever the column.
    for (int32_t id : placed) seen = seen || id == r.first.id;
    if (seen) continue;
    placed.push_back(r.first.id);
    // A cell keeps the item's location, used by Find, and its id. Every cell starts plain.
    columns_[column].cells.push_back({r.first.location, r.first.id, kCellPlain});
  }
}

ItemRef LinkManagerModel::ItemAt(CellPosition at) const {
  const LinkCell& c = cell(at);
  // No bounds check: `at` must name an existing cell.
  return {columns_[at.column].kind, c.id, c.location};
}

bool LinkManagerModel::empty() const {
  for (const LinkColumn& column : columns_) {
    if (!column.cells.empty()) return false;
  }
  return true;
}

std::vector<CellPosition> LinkManagerModel::Partners() const {
  std::vector<CellPosition> out;
  for (int c = 0; c < kColumnCount; ++c) {
    for (int r = 0; r < static_cast<int>(columns_[c].cells.size()); ++r) {
      const int state = columns_[c].cells[r].state;
      // Marked cells are listed too, so a partner stays in the result after Mark.
      if (state == kCellPartner || state == kCellMarked) out.push_back({c, r});
    }
  }
  return out;
}

void LinkManagerModel::ClearStates() {
  for (LinkColumn& column : columns_) {
    column.selected = -1;
    for (LinkCell& c : column.cells) c.state = kCellPlain;
  }
  selected_.reset();
}

void LinkManagerModel::Select(CellPosition at, const std::vector<LinkRecord>& partner_records) {
  // Clearing first leaves only one selected cell, and no partner flags from an earlier selection
  // remain.
  ClearStates();
  columns_[at.column].cells[at.row].state = kCellSelected;
  columns_[at.column].selected = at.row;
  selected_ = at;
  for (const LinkRecord& r : partner_records) {
    std::optional<CellPosition> partner = Find(r.second.location, r.second.kind);
    // A partner record whose item isn't loaded is skipped, and one that points back at the
    // selected cell leaves it selected.
    if (partner && !(*partner == at)) {
      columns_[partner->column].cells[partner->row].state = kCellPartner;
    }
  }
}

void LinkManagerModel::Mark(CellPosition at) {
  LinkCell& c = columns_[at.column].cells[at.row];
  // Only partner cells change; a plain, selected or already marked cell stays as it is.
  if (c.state == kCellPartner) c.state = kCellMarked;
}

std::optional<CellPosition> LinkManagerModel::Find(int32_t location, int kind) const {
  for (int c = 0; c < kColumnCount; ++c) {
    // A kind of 0 searches every column; otherwise only the column of that kind is searched. The
    // first match in column order, then row order, is returned.
    if (kind != 0 && columns_[c].kind != kind) continue;
    for (int r = 0; r < static_cast<int>(columns_[c].cells.size()); ++r) {
      if (columns_[c].cells[r].location == location) return CellPosition{c, r};
    }
  }
  return std::nullopt;
}

bool ContainsIgnoringCase(const std::string& haystack, const std::string& needle) {
  // An empty needle matches any haystack, including an empty one.
  if (needle.empty()) return true;
  if (needle.size() > haystack.size()) return false;
  // Tries each start position whose window fits. For example, "SMITHSON" and "smith" compare
  // "SMITH" at position 0 and match.
  for (size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    size_t k = 0;
    while (k < needle.size() &&
           std::tolower(static_cast<unsigned char>(haystack[i + k])) ==
               std::tolower(static_cast<unsigned char>(needle[k]))) {
      ++k;
    }
    if (k == needle.size()) return true;
  }
  return false;
}

std::vector<CellPosition> MatchCells(const LinkManagerModel& model, LinkableItems& items,
                                     const std::string& text) {
  std::vector<CellPosition> out;
  for (int c = 0; c < kColumnCount; ++c) {
    for (int r = 0; r < static_cast<int>(model.columns()[c].cells.size()); ++r) {
      std::optional<LinkedItem> item = items.Read(model.ItemAt({c, r}));
      // Items that cannot be read are left out of the matches.
      if (!item) continue;
      for (const std::string& field : item->search_texts) {
        if (ContainsIgnoringCase(field, text)) {
          out.push_back({c, r});
          // One matching field is enough; the break keeps each cell from being listed twice.
          break;
        }
      }
    }
  }
  return out;
}

std::optional<CellPosition> LinkSearch::Next(const LinkManagerModel& model, LinkableItems& items,
                                             const std::string& text) {
  // A first call or a changed text rebuilds the matches and resets the position, so the first Next
  // returns the first match.
  if (!text_ || *text_ != text) {
    text_ = text;
    matches_ = MatchCells(model, items, text);
    at_ = -1;
  }
  // At the end the position stays on the last match, so Prev can still step back. For example,
  // with 3 matches and at_ at 2, Next returns nullopt.
  if (at_ + 1 >= static_cast<int>(matches_.size())) return std::nullopt;
  return matches_[++at_];
}

std::optional<CellPosition> LinkSearch::Prev() {
  // From the first match, or before any, there is nothing earlier. For example, at_ 2 steps back
  // to the match at 1.
  if (at_ <= 0 || matches_.empty()) return std::nullopt;
  return matches_[--at_];
}

}  // namespace tarvok
