#include "links/link_service.h"

#include <map>
#include <tuple>

#include "common/program_sounds.h"
#include "common/result.h"
#include "common/string_ids.h"

namespace tarvok {

LinkService::LinkService(LinkStore& store, Host& host) : store_(store), host_(host) {}

void LinkService::Changed() {
  if (on_change_) on_change_();
}

void LinkService::Sound(int n) {
  if (sound_on_) host_.PlaySound(n);
}

int LinkService::AddToCount(const ItemRef& item, int delta) {
  if (items_ == nullptr) return kFail;
  std::optional<LinkedItem> read = items_->Read(item);
  // A location that holds another item: its count is not this item's.
  if (!read || read->id != item.id) return kFail;
  int32_t count = read->link_count + delta;
  if (count < kNoLink) count = kNoLink;
  if (items_->WriteLinkCount(item, count) != kOk) return kFail;
  items_->Changed(item);
  if (on_item_changed_) on_item_changed_(item);
  return kOk;
}

LinkOutcome LinkService::Create(const ItemRef& a, const ItemRef& b, int32_t project) {
  if (a.id == b.id) {
    host_.Inform(kStrLinkToItself);
    return LinkOutcome::kSelf;
  }
  for (const ItemRef& item : {a, b}) {
    const int refusal = items_ != nullptr ? items_->LinkRefusal(item) : 0;
    if (refusal != 0) {
      host_.Inform(refusal);
      return LinkOutcome::kRefused;
    }
  }
  std::optional<bool> exists = store_.Exists(a.id, b.id, project);
  if (!exists) {
    host_.Inform(kStrLinkInsertFailed);
    return LinkOutcome::kFailed;
  }
  if (*exists) {
    host_.Inform(kStrLinkExists);
    return LinkOutcome::kExists;
  }
  const LinkRecord forward{0, a, b, project};
  int32_t first_number = -1;
  if (store_.Insert(forward, &first_number) != kOk) {
    host_.Inform(kStrLinkInsertFailed);
    return LinkOutcome::kFailed;
  }
  // From here every failure takes back what was done, so no half link stays.
  int32_t second_number = -1;
  bool ok = store_.Insert(forward.Reversed(), &second_number) == kOk;
  if (ok && AddToCount(a, +1) != kOk) ok = false;
  if (ok && AddToCount(b, +1) != kOk) {
    (void)AddToCount(a, -1);
    ok = false;
  }
  if (!ok) {
    if (second_number > 0) (void)store_.Delete(second_number);
    (void)store_.Delete(first_number);
    host_.Inform(kStrLinkInsertFailed);
    return LinkOutcome::kFailed;
  }
  Changed();
  return LinkOutcome::kLinked;
}

std::optional<LinkRecord> LinkService::ReverseOf(const LinkRecord& record) {
  std::optional<std::vector<LinkRecord>> records =
      store_.RecordsWith(kIndexFirstId, record.second.id);
  if (!records) return std::nullopt;
  for (const LinkRecord& r : *records) {
    if (r.second.id == record.first.id && r.project == record.project) return r;
  }
  return std::nullopt;
}

int LinkService::Unlink(const LinkRecord& record) {
  std::optional<LinkRecord> reverse = ReverseOf(record);
  if (!reverse) return kFail;
  if (store_.Delete(record.record_number) != kOk) return kFail;
  // The link is gone with its first record: both counts follow now, and a
  // reverse record left behind by a failure is an uncounted half link, which
  // the next opening removes.
  if (AddToCount(record.first, -1) != kOk) {
    (void)store_.Insert(record);
    return kFail;
  }
  if (AddToCount(record.second, -1) != kOk) {
    (void)AddToCount(record.first, +1);
    (void)store_.Insert(record);
    return kFail;
  }
  return store_.Delete(reverse->record_number);
}

int LinkService::DeleteLink(int32_t x, int32_t y, int32_t project, int confirm) {
  if (confirm != 0 && !host_.Ask(confirm)) return 0;
  bool ok = false;
  if (std::optional<std::vector<LinkRecord>> records = store_.RecordsWith(kIndexFirstId, y)) {
    for (const LinkRecord& r : *records) {
      if (r.second.id == x && r.project == project) {
        ok = Unlink(r) == kOk;
        break;
      }
    }
  }
  Changed();
  if (!ok) {
    host_.Inform(kStrLinkDeleteFailed);
    return kFail;
  }
  Sound(kSoundDeleted);
  return kOk;
}

int LinkService::DeleteProjectLinks(int32_t project) {
  host_.BeginWait();
  bool ok = true;
  // One link at a time, until the project has none: each Unlink takes both
  // of its records.
  for (;;) {
    std::optional<std::vector<LinkRecord>> all = store_.All();
    if (!all) {
      ok = false;
      break;
    }
    const LinkRecord* found = nullptr;
    for (const LinkRecord& r : *all) {
      if (r.project == project) {
        found = &r;
        break;
      }
    }
    if (found == nullptr) break;
    if (Unlink(*found) != kOk) {
      ok = false;
      break;
    }
  }
  host_.EndWait();
  if (ok) Sound(kSoundDeleted);
  Changed();
  return ok ? kOk : kFail;
}

int LinkService::DeleteItemLinks(const ItemRef& item) {
  // The partners' records that name the item first, each lowering the
  // partner's count: the link is gone with it. Then the item's own records,
  // whose count went with the item: once they are all that is left of the
  // links, a failure leaves only uncounted half links. A failure on the way
  // stops, so that no counted record loses its reverse.
  const int result = [&] {
    std::optional<std::vector<LinkRecord>> naming = store_.RecordsWith(kIndexSecondId, item.id);
    if (!naming) return kFail;
    for (const LinkRecord& r : *naming) {
      if (store_.Delete(r.record_number) != kOk) return kFail;
      if (AddToCount(r.first, -1) != kOk) {
        (void)store_.Insert(r);
        return kFail;
      }
    }
    std::optional<std::vector<LinkRecord>> own = store_.RecordsWith(kIndexFirstId, item.id);
    if (!own) return kFail;
    for (const LinkRecord& r : *own) {
      if (store_.Delete(r.record_number) != kOk) return kFail;
    }
    return kOk;
  }();
  Changed();
  return result;
}

int LinkService::RemoveHalfLinks() {
  std::optional<std::vector<LinkRecord>> all = store_.All();
  if (!all) return kFail;
  std::map<std::tuple<int32_t, int32_t, int32_t>, int> directions;
  for (const LinkRecord& r : *all) ++directions[{r.first.id, r.second.id, r.project}];
  int removed = 0;
  for (const LinkRecord& r : *all) {
    if (directions.count({r.second.id, r.first.id, r.project}) != 0) continue;
    if (store_.Delete(r.record_number) != kOk) return kFail;
    ++removed;
  }
  return removed;
}

int LinkService::Repair() {
  if (RemoveHalfLinks() < 0) return kFail;
  if (items_ == nullptr) return kOk;
  std::optional<std::vector<LinkRecord>> all = store_.All();
  if (!all) return kFail;
  std::map<std::pair<int32_t, int32_t>, ItemRef> lost;  // (kind, id)
  for (const LinkRecord& r : *all) {
    std::optional<LinkedItem> item = items_->Read(r.first);
    if (!item || item->id != r.first.id) lost[{r.first.kind, r.first.id}] = r.first;
  }
  bool ok = true;
  for (const auto& [key, ref] : lost) {
    // A moved item whose links were not told: they follow it. An item that
    // is gone: its links go.
    std::optional<int32_t> now;
    for (const ItemRef& candidate : items_->LinkedItems(ref.kind)) {
      if (candidate.id == ref.id) now = candidate.location;
    }
    const int result = now ? RelocateItemLinks(ref, *now) : DeleteItemLinks(ref);
    ok = ok && result == kOk;
  }
  return ok ? kOk : kFail;
}

int LinkService::RelocateItemLinks(const ItemRef& item, int32_t new_location) {
  if (!store_.is_open()) return kFail;
  bool ok = true;
  std::optional<std::vector<LinkRecord>> own = store_.RecordsWith(kIndexFirstId, item.id);
  std::optional<std::vector<LinkRecord>> naming = store_.RecordsWith(kIndexSecondId, item.id);
  if (!own || !naming) return kFail;
  for (LinkRecord r : *own) {
    r.first.location = new_location;
    if (store_.Rewrite(r) != kOk) ok = false;
  }
  for (LinkRecord r : *naming) {
    r.second.location = new_location;
    if (store_.Rewrite(r) != kOk) ok = false;
  }
  Changed();
  return ok ? kOk : kFail;
}

std::optional<std::vector<LinkRecord>> LinkService::Partners(int32_t id, int32_t project) {
  std::optional<std::vector<LinkRecord>> records = store_.RecordsWith(kIndexFirstId, id);
  if (!records) return std::nullopt;
  std::vector<LinkRecord> out;
  for (const LinkRecord& r : *records) {
    if (r.project == project) out.push_back(r);
  }
  return out;
}

}  // namespace tarvok
