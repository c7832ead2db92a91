// AnniversaryService: storing, changing and deleting anniversaries, as the
// Anniversary view's editor (and the batch interface) asks for them.
//
// Refusals are shown through the Host and returned: 1010 when no date is
// set, 1025 when the month's list is full, and our own texts for a date that
// is not a day of the year, an unknown category, a text too long, or a store
// that failed. Delete asks 1133 unless told not to. Sounds: 1 after a store,
// 2 after a delete, while sound is on (off until set_sound_on).
//
// Nothing a user stored is lost by a refused change: a changed text or date
// is stored as a new record first and the old one is removed only once the
// new one is in; when that removal fails the new record is taken out again.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_SERVICE_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_SERVICE_H_

#include <cstddef>
#include <optional>
#include <string>

#include "anniversary/anniversary_record.h"
#include "anniversary/anniversary_store.h"
#include "common/host.h"

namespace tarvok {

// The editor takes at most this many bytes of text.
inline constexpr size_t kMaxAnniversaryText = 1024;
// A month's list holds at most this many anniversaries; a store beyond it is
// refused with 1025, so that nothing is kept that the list cannot show.
inline constexpr size_t kMaxMonthRows = 1000;

// Why an edit was refused: a message of the string table (its id and text),
// or one of our own (id 0).
struct AnniversaryRefusal {
  int id = 0;
  std::string text;

  static AnniversaryRefusal Message(int id);
  static AnniversaryRefusal Own(std::string text) { return {0, std::move(text)}; }
};

// What OK stores. A month of 0 is a date not yet chosen.
struct AnniversaryDraft {
  int month = 0;
  int day = 0;
  int category = kFirstCategory;
  std::string text;

  static AnniversaryDraft Of(const StoredAnniversary& anniversary);
};

struct AnniversaryOutcome {
  bool done = false;
  // The anniversary as it is stored now (after a store or change).
  std::optional<StoredAnniversary> stored;
  // Set when the edit was refused or failed (already shown).
  std::optional<AnniversaryRefusal> refusal;
};

// What else happens when an anniversary is deleted: a copy goes to the undo
// bin (item kind 152). The bin lives in another module; the workspace hands
// an observer in. Without one nothing else happens.
class AnniversaryRemovalObserver {
 public:
  virtual ~AnniversaryRemovalObserver() = default;
  // The record at anniversary.offset has left its chain; its bytes are still
  // readable there.
  virtual void OnAnniversaryRemoved(const StoredAnniversary& anniversary) = 0;
};

class AnniversaryService {
 public:
  AnniversaryService(AnniversaryStore& store, Host& host);

  void set_sound_on(bool on) { sound_on_ = on; }
  void set_observer(AnniversaryRemovalObserver* observer) { observer_ = observer; }
  // How many anniversaries a month may hold (kMaxMonthRows unless a test
  // wants a smaller list).
  void set_max_month_rows(size_t rows) { max_month_rows_ = rows; }

  // OK on a new anniversary.
  AnniversaryOutcome StoreNew(const AnniversaryDraft& draft);

  // OK on the stored anniversary `old`: a new record when the text, month or
  // day changed; else the category is written in place, and the record keeps
  // its place and its name.
  AnniversaryOutcome Change(const StoredAnniversary& old, const AnniversaryDraft& draft);

  // Delete, confirmed with 1133 when `confirm`.
  AnniversaryOutcome Delete(const StoredAnniversary& old, bool confirm);

  // What is wrong with a draft, or nullopt (the fullness of its month aside).
  static std::optional<AnniversaryRefusal> CheckDraft(const AnniversaryDraft& draft);

 private:
  AnniversaryOutcome Refuse(AnniversaryRefusal refusal);
  // Whether the month's list can take one more anniversary.
  bool MonthHasRoom(int month);
  void Sound(int n);

  AnniversaryStore& store_;
  Host& host_;
  AnniversaryRemovalObserver* observer_ = nullptr;
  bool sound_on_ = false;
  size_t max_month_rows_ = kMaxMonthRows;
};

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_SERVICE_H_
