/*
 * Keeps the link projects of the day store as one chain of records under a single anchor slot,
 * plus one marker slot per possible id that tells whether that id is in use. Reads walk the chain
 * through ChainList and decode each fixed part. Add takes a marker before inserting the record,
 * and Remove deletes the record before freeing the marker. Every change that can move the chain's
 * first record writes the new head back to the anchor slot. List, unlike Find, creates the two
 * default projects when no marker is taken.
 */
#include "links/link_projects.h"

#include "common/coding.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "daystore/day_record.h"
#include "daystore/record_kind.h"

namespace tarvok {
namespace {

using Fixed = uint8_t[LinkProjectRecord::kEncodedSize];

// Notes are cut by Utf8Prefix to kProjectNotesMax and stored with their terminating NUL, as the
// variable part's layout requires.
std::string StoredNotes(const std::string& notes) {
  return std::string(Utf8Prefix(notes, kProjectNotesMax)) + '\0';
}

// Reverses StoredNotes: everything from the first NUL on is dropped, and text without a NUL is
// returned whole.
std::string NotesOf(std::string variable) {
  const size_t nul = variable.find('\0');
  if (nul != std::string::npos) variable.resize(nul);
  return variable;
}

}  // namespace

LinkProjects::LinkProjects(DayDirectory& directory, ChainList& list, Host& host)
    : directory_(directory), list_(list), host_(host) {}

bool LinkProjects::MarkerTaken(int n) const {
  DaySlot slot;
  // A marker slot that cannot be read counts as free. A marker is taken only while its anchor head
  // holds its own number.
  if (directory_.ReadSlot(LinkProjectMarkerSlot(n), &slot) != kOk) return false;
  return slot.anchor_head == n;
}

bool LinkProjects::AllMarkersFree() const {
  for (int n = 0; n < kLinkProjectCount; ++n) {
    if (MarkerTaken(n)) return false;
  }
  return true;
}

// The slot is read first so that only its anchor head changes when it is written back.
int LinkProjects::SetMarker(int n, bool taken) {
  const int day = LinkProjectMarkerSlot(n);
  DaySlot slot;
  if (directory_.ReadSlot(day, &slot) != kOk) return kFail;
  slot.anchor_head = taken ? n : -1;
  return directory_.WriteSlot(day, slot);
}

std::vector<LinkProject> LinkProjects::ReadChain() {
  std::vector<LinkProject> out;
  DaySlot slot;
  // An unreadable anchor slot gives an empty list.
  if (directory_.ReadSlot(LinkProjectAnchorSlot(), &slot) != kOk) return out;
  Fixed fixed;
  // The notes are not needed for the list: read none of them.
  for (int r = list_.ReadFirst(slot.anchor_head, fixed, nullptr, 0); r == kOk;
       r = list_.ReadNext(fixed, nullptr, 0)) {
    LinkProjectRecord record = LinkProjectRecord::DecodeFrom(fixed);
    // Current() is the offset of the record just read. Change later writes a renamed fixed part at
    // that offset.
    out.push_back({list_.Current(), record.id, record.name});
  }
  return out;
}

std::vector<LinkProject> LinkProjects::List() {
  // Add takes the smallest free id, so with every marker free the first default gets id 0 and the
  // second gets id 1.
  if (AllMarkersFree()) {
    // A store that is being set up, or one whose every project was deleted.
    (void)Add(std::string(String(kStrDailyProject)), std::string(String(kStrDailyProjectNotes)));
    (void)Add(std::string(String(kStrBusinessProject)),
              std::string(String(kStrBusinessProjectNotes)));
  }
  return ReadChain();
}

std::optional<LinkProject> LinkProjects::Find(int32_t id) {
  // Uses ReadChain, not List, so a lookup by id never creates the defaults.
  for (LinkProject& p : ReadChain()) {
    if (p.id == id) return p;
  }
  return std::nullopt;
}

std::optional<LinkProject> LinkProjects::FindByName(const std::string& name) {
  // Goes through List, so a lookup by name can create the defaults when every marker is free.
  for (LinkProject& p : List()) {
    if (p.name == name) return p;
  }
  return std::nullopt;
}

std::string LinkProjects::Notes(const LinkProject& project) {
  DaySlot slot;
  if (directory_.ReadSlot(LinkProjectAnchorSlot(), &slot) != kOk) return std::string();
  Fixed key;
  // The search key carries only the project's id; its name bytes are zeros.
  LinkProjectRecord{project.id, std::string()}.EncodeTo(key);
  std::string text;
  if (list_.Find(slot.anchor_head, key, nullptr, &text) != kOk) return std::string();
  return NotesOf(text);
}

int LinkProjects::Insert(int32_t id, const std::string& name, const std::string& notes,
                         int32_t* offset) {
  const int anchor = LinkProjectAnchorSlot();
  DaySlot slot;
  if (directory_.ReadSlot(anchor, &slot) != kOk) return kFail;
  Fixed fixed;
  // The name is cut by Utf8Prefix to kProjectNameMax before it is encoded into the 50-byte field.
  LinkProjectRecord{id, std::string(Utf8Prefix(name, kProjectNameMax))}.EncodeTo(fixed);
  int32_t head = slot.anchor_head;
  if (list_.Insert(&head, fixed, StoredNotes(notes), InsertMode::kRefuseEqual) != kOk)
    return kFail;
  *offset = list_.Current();
  // The anchor is written only when the insert changed the chain's first record, for example when
  // the new record sorts before all others.
  if (head != slot.anchor_head) {
    slot.anchor_head = head;
    if (directory_.WriteSlot(anchor, slot) != kOk) return kFail;
  }
  return kOk;
}

int LinkProjects::Add(const std::string& name, const std::string& notes, LinkProject* added) {
  // The smallest free id is taken first. With 0 and 1 taken and 2 free, n becomes 2; after id 57
  // is removed from a full set, n becomes 57.
  int n = 0;
  while (n < kLinkProjectCount && MarkerTaken(n)) ++n;
  if (n == kLinkProjectCount) {
    host_.Inform(kStrMaxLinkProjects);
    return kFail;
  }
  // The marker is taken before the record is stored, so a failed insert frees it again and no
  // record is left without its marker.
  if (SetMarker(n, true) != kOk) return kFail;
  int32_t offset = -1;
  if (Insert(n, name, notes, &offset) != kOk) {
    (void)SetMarker(n, false);  // the id stays free for the next try
    return kFail;
  }
  // The name is reported as it was stored, cut to kProjectNameMax.
  if (added != nullptr) *added = {offset, n, std::string(Utf8Prefix(name, kProjectNameMax))};
  return kOk;
}

int LinkProjects::Change(const LinkProject& project, const std::string& name,
                         const std::optional<std::string>& notes) {
  Fixed fixed;
  LinkProjectRecord{project.id, std::string(Utf8Prefix(name, kProjectNameMax))}.EncodeTo(fixed);
  if (!notes) {
    // Only the name: the fixed part is written again where it lies.
    if (directory_.file() == nullptr) return kFail;
    Fixed stored;
    // The offset may be stale, so the record stored there must still carry this project's id
    // before it is overwritten.
    if (ReadFixedAt(*directory_.file(), project.offset, LinkProjectRecord::kEncodedSize, stored) !=
            kOk ||
        LinkProjectRecord::DecodeFrom(stored).id != project.id) {
      return kFail;
    }
    return WriteFixedAt(*directory_.file(), project.offset, LinkProjectRecord::kEncodedSize, fixed);
  }
  // New notes need a new record; Replace keeps the old one until the new
  // one is in the chain.
  const int anchor = LinkProjectAnchorSlot();
  DaySlot slot;
  if (directory_.ReadSlot(anchor, &slot) != kOk) return kFail;
  int32_t head = slot.anchor_head;
  // The same fixed part serves both as the key that finds the old record and as the new record's
  // fixed part.
  if (list_.Replace(&head, fixed, fixed, StoredNotes(*notes)) != kOk) return kFail;
  if (head != slot.anchor_head) {
    slot.anchor_head = head;
    if (directory_.WriteSlot(anchor, slot) != kOk) return kFail;
  }
  return kOk;
}

int LinkProjects::Remove(const LinkProject& project) {
  const int anchor = LinkProjectAnchorSlot();
  DaySlot slot;
  if (directory_.ReadSlot(anchor, &slot) != kOk) return kFail;
  Fixed key;
  LinkProjectRecord{project.id, std::string()}.EncodeTo(key);
  int32_t head = slot.anchor_head;
  // The record goes first. If deleting it fails, the marker stays taken and the project stays
  // listed.
  if (list_.Delete(&head, key) != kOk) return kFail;
  if (head != slot.anchor_head) {
    slot.anchor_head = head;
    if (directory_.WriteSlot(anchor, slot) != kOk) return kFail;
  }
  return SetMarker(project.id, false);
}

}  // namespace tarvok
