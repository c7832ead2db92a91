/*
 * Connects the links module to the other modules. ModuleItems reads, searches and updates
 * appointments, tasks, planner projects, notes and addresses for the links module, and observes
 * those modules so that links follow their items. Day-store items are addressed by record offset
 * in the day directory's file; addresses are addressed by record number in the address keyed file.
 * When an item is removed its links are deleted, and when it moves its links are relocated to the
 * new offset. WireLinks does nothing without a LinksModule; otherwise it hands that module a
 * ModuleItems, whose constructor registers with every module present.
 */
#include "shell/link_wiring.h"

#include <memory>
#include <string>

#include "address/address_module.h"
#include "address/address_removal_observer.h"
#include "calendar/appointment_kind.h"
#include "calendar/appointment_text.h"
#include "calendar/calendar_module.h"
#include "calendar/item_removal_observer.h"
#include "common/coding.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "daystore/day_record.h"
#include "links/link_manager_model.h"
#include "links/links_module.h"
#include "notes/note_removal_observer.h"
#include "notes/notes_layout.h"
#include "notes/notes_module.h"
#include "planner/planner_layout.h"
#include "planner/planner_module.h"
#include "todo/todo_layout.h"
#include "todo/todo_module.h"

namespace tarvok {
namespace {

// The text of a variable part up to its first zero byte.
std::string TextOf(std::string variable) {
  const size_t nul = variable.find('\0');
  // Anything after the first zero byte is dropped; a string with no zero byte is kept whole.
  if (nul != std::string::npos) variable.resize(nul);
  return variable;
}

// The summaries show at most 99 characters; 100 are read.
constexpr int32_t kTextRead = 100;

class ModuleItems final : public LinkableItems,
                          public ItemRemovalObserver,
                          public TaskObserver,
                          public PlannerObserver,
                          public AddressRemovalObserver,
                          public NoteRemovalObserver {
 public:
  // Only modules present at construction get this object as their observer.
  ModuleItems(Workspace& workspace, LinksModule& links) : workspace_(workspace), links_(links) {
    if (auto* m = workspace.Find<CalendarModule>()) m->service().set_observer(this);
    if (auto* m = workspace.Find<TodoModule>()) m->service().set_observer(this);
    if (auto* m = workspace.Find<PlannerModule>()) m->service().set_observer(this);
    if (auto* m = workspace.Find<AddressModule>()) m->book().set_observer(this);
    if (auto* m = workspace.Find<NotesModule>()) m->service().set_observer(this);
  }

  // The observers are not taken back: the modules go with the workspace.

  // --- LinkableItems --------------------------------------------------------

  std::optional<LinkedItem> Read(const ItemRef& ref) override {
    // Unknown kinds read as nothing, as do records rejected by their kind's checks.
    switch (ref.kind) {
      case kItemAppointment:
        return ReadAppointment(ref.location);
      case kItemTask:
        return ReadTask(ref.location);
      case kItemPlannerProject:
        return ReadProject(ref.location);
      case kItemNote:
        return ReadNote(ref.location);
      case kItemAddress:
        return ReadAddress(ref.location);
      default:
        return std::nullopt;
    }
  }

  int WriteLinkCount(const ItemRef& ref, int32_t count) override {
    // Addresses live in the keyed file, so their count is written by a separate path.
    if (ref.kind == kItemAddress) return WriteAddressCount(ref.location, count);
    size_t fixed_size = 0;
    size_t at = 0;
    switch (ref.kind) {
      case kItemAppointment:
        fixed_size = AppointmentRecord::kEncodedSize;
        at = AppointmentRecord::kLinkCountOffset;
        break;
      case kItemTask:
        fixed_size = TaskRecord::kEncodedSize;
        at = TaskRecord::kLinkCountOffset;
        break;
      case kItemPlannerProject:
        fixed_size = PlannerProject::kEncodedSize;
        at = PlannerProject::kLinkCountOffset;
        break;
      case kItemNote:
        fixed_size = NoteRecord::kEncodedSize;
        at = NoteRecord::kLinkCountOffset;
        break;
      default:
        return kFail;
    }
    // The count is patched by reading the fixed part, overwriting the int32 at the kind's
    // link-count offset and writing the fixed part back. The variable text is not touched.
    File* file = workspace_.day_directory().file();
    if (file == nullptr) return kFail;
    uint8_t fixed[64];
    const uint32_t size = static_cast<uint32_t>(fixed_size);
    if (ReadFixedAt(*file, ref.location, size, fixed) != kOk) return kFail;
    EncodeInt32(fixed + at, count);
    return WriteFixedAt(*file, ref.location, size, fixed);
  }

  std::vector<ItemRef> Search(int kind, const std::string& text) override {
    return Collect(kind, [&](const LinkedItem& item) {
      std::vector<std::string> fields = item.search_texts;
      // Notes are searched in both title and text. Other kinds use only what ReadDayItem or
      // ReadAddress put into search_texts.
      if (kind == kItemNote) fields.push_back(item.text);
      for (const std::string& field : fields) {
        if (ContainsIgnoringCase(field, text)) return true;
      }
      return false;
    });
  }

  std::vector<ItemRef> LinkedItems(int kind) override {
    // Any link count other than kNoLink counts as linked.
    return Collect(kind, [](const LinkedItem& item) { return item.link_count != kNoLink; });
  }

  int LinkRefusal(const ItemRef& ref) override {
    if (ref.kind != kItemAppointment) return 0;
    auto* calendar = workspace_.Find<CalendarModule>();
    if (calendar == nullptr) return 0;
    std::optional<AppointmentRecord> record = calendar->store().ReadAt(ref.location);
    // Only recurring appointments are refused, with kStrRecurringNotLinkable. 0 allows linking,
    // which includes the cases of a missing calendar or an unreadable record.
    return record && record->recurring() ? kStrRecurringNotLinkable : 0;
  }

  void MakeCurrent(const ItemRef& ref) override {
    // An item that no longer reads back is left alone.
    std::optional<LinkedItem> item = Read(ref);
    if (!item) return;
    switch (ref.kind) {
      case kItemAppointment:
        // Appointments, tasks and projects are made current by setting their module's date to the
        // item's start.
        if (auto* m = workspace_.Find<CalendarModule>()) m->date() = item->start;
        break;
      case kItemTask:
        if (auto* m = workspace_.Find<TodoModule>()) m->date() = item->start;
        break;
      case kItemPlannerProject:
        if (auto* m = workspace_.Find<PlannerModule>()) m->date() = item->start;
        break;
      case kItemNote:
        if (auto* m = workspace_.Find<NotesModule>()) {
          // Notes instead select the note's folder, which is read again from the note's fixed
          // part. A failed read or selection is ignored.
          uint8_t fixed[NoteRecord::kEncodedSize];
          File* file = DayFile();
          if (file != nullptr &&
              ReadFixedAt(*file, ref.location, NoteRecord::kEncodedSize, fixed) == kOk) {
            (void)m->service().SelectFolder(NoteRecord::DecodeFrom(fixed).folder);
          }
        }
        break;
      default:
        break;
    }
  }

  // --- the modules' observers ------------------------------------------------

  void OnAppointmentRemoved(int32_t offset, const AppointmentRecord& record,
                            bool to_undo_bin) override {
    (void)to_undo_bin;
    // Records not marked linked are skipped without calling the links service.
    if (record.linked()) Remove({kItemAppointment, record.item_id, offset});
  }
  void OnAppointmentMoved(const AppointmentRecord& record, int32_t new_offset) override {
    // The reference carries the kind and item id with -1 as location; new_offset is where the
    // record now lives.
    Move({kItemAppointment, record.item_id, -1}, new_offset);
  }
  void OnTaskRemoved(int32_t offset, const TaskRecord& record, bool to_undo_bin) override {
    (void)to_undo_bin;
    if (record.linked()) Remove({kItemTask, record.item_id, offset});
  }
  void OnTaskMoved(const TaskRecord& record, int32_t new_offset) override {
    Move({kItemTask, record.item_id, -1}, new_offset);
  }
  void OnProjectRemoved(const PlannerProject& project) override {
    // Projects have no linked check here and use their start offset as location.
    Remove({kItemPlannerProject, project.item_id, project.start_offset});
  }
  void OnProjectMoved(const PlannerProject& project) override {
    Move({kItemPlannerProject, project.item_id, -1}, project.start_offset);
  }
  void RemoveLinksOf(const AddressEntry& entry) override {
    // Addresses are located by record number.
    Remove({kItemAddress, entry.id, entry.record_number});
  }
  void OnNoteRemoved(int32_t offset, const NoteRecord& record, bool to_undo_bin) override {
    (void)to_undo_bin;
    if (record.linked()) Remove({kItemNote, record.item_id, offset});
  }
  void OnNoteMoved(const NoteRecord& record, int32_t new_offset) override {
    Move({kItemNote, record.item_id, -1}, new_offset);
  }

 private:
  // The results of the links service calls are discarded.
  void Remove(const ItemRef& ref) { (void)links_.service().DeleteItemLinks(ref); }
  void Move(const ItemRef& ref, int32_t new_offset) {
    (void)links_.service().RelocateItemLinks(ref, new_offset);
  }

  File* DayFile() { return workspace_.day_directory().file(); }

  // The fixed part and up to kTextRead bytes of text of the record at
  // `offset`. False when it does not lie inside the file.
  bool ReadDayRecord(int32_t offset, uint32_t fixed_size, uint8_t* fixed, std::string* text) {
    File* file = DayFile();
    // A negative offset or no open day file reads as no record.
    if (file == nullptr || offset < 0) return false;
    if (ReadFixedAt(*file, offset, fixed_size, fixed) != kOk) return false;
    std::string variable;
    // At most kTextRead bytes of the variable part are read, then cut at the first zero byte.
    if (ReadText(*file, offset, fixed_size, &variable, kTextRead) != kOk) return false;
    *text = TextOf(variable);
    return true;
  }

  // The record of kind R at `offset` as a linked item: what every kind has
  // (id, count, text) is filled here; `own` says whether the record is the
  // item's own one and adds what its kind shows.
  template <class R, class Own>
  std::optional<LinkedItem> ReadDayItem(int32_t offset, Own own) {
    uint8_t fixed[R::kEncodedSize];
    std::string text;
    if (!ReadDayRecord(offset, R::kEncodedSize, fixed, &text)) return std::nullopt;
    // The fields common to every kind are filled before own runs, so own may overwrite them, as
    // notes do with search_texts.
    const R r = R::DecodeFrom(fixed);
    LinkedItem item;
    item.id = r.item_id;
    item.link_count = r.link_count;
    item.text = text;
    item.search_texts = {text};
    // When own returns false, the record is rejected. An offset that points at a copy or a record
    // that does not belong to that location therefore yields no item.
    if (!own(r, &item)) return std::nullopt;
    return item;
  }

  std::optional<LinkedItem> ReadAppointment(int32_t offset) {
    return ReadDayItem<AppointmentRecord>(offset, [](const AppointmentRecord& r, LinkedItem* item) {
      item->start = item->end = r.date;
      item->time = r.start;
      // An appointment is accepted only when its record reports no problems.
      return r.Problems().empty();
    });
  }

  std::optional<LinkedItem> ReadTask(int32_t offset) {
    return ReadDayItem<TaskRecord>(offset, [offset](const TaskRecord& r, LinkedItem* item) {
      item->start = r.start;
      item->end = r.end;
      // A task is accepted only at its primary copy, whose stored self offset must equal the
      // offset asked for.
      return r.primary() && r.self_offset == offset;
    });
  }

  std::optional<LinkedItem> ReadProject(int32_t offset) {
    return ReadDayItem<PlannerProject>(offset, [offset](const PlannerProject& r, LinkedItem* item) {
      item->start = r.start;
      item->end = r.end;
      // A project is accepted only at its start record.
      return r.start_offset == offset;
    });
  }

  std::optional<LinkedItem> ReadNote(int32_t offset) {
    return ReadDayItem<NoteRecord>(offset, [offset](const NoteRecord& r, LinkedItem* item) {
      item->title = r.title;
      item->search_texts = {r.title};  // the fixed part only
      // A note is accepted only when its stored location matches the offset.
      return r.location == offset;
    });
  }

  KeyedFile* AddressFile() {
    auto* m = workspace_.Find<AddressModule>();
    // Without an open address file, address reads and count writes give nothing or kFail.
    return m != nullptr && m->file().is_open() ? &m->file() : nullptr;
  }

  std::optional<LinkedItem> ReadAddress(int32_t number) {
    KeyedFile* file = AddressFile();
    // Record numbers start at 1, and IsRecordLive must report exactly 1 for the record to be read.
    if (file == nullptr || number <= 0 || file->IsRecordLive(number) != 1) return std::nullopt;
    AddressRecordBytes bytes;
    if (file->ReadRecord(bytes.data(), number) != 0) return std::nullopt;
    AddressEntry entry;
    entry.DecodeFrom(bytes.data());
    // The decoded record number must match the one asked for.
    if (entry.record_number != number) return std::nullopt;
    LinkedItem item;
    item.id = entry.id;
    item.link_count = entry.link_count;
    item.title = entry.fields[0];
    item.text = entry.fields[1];
    for (const std::string& field : entry.fields) {
      // Fields are searched up to the first empty one; later fields are ignored.
      if (field.empty()) break;
      item.search_texts.push_back(field);
    }
    return item;
  }

  int WriteAddressCount(int32_t number, int32_t count) {
    KeyedFile* file = AddressFile();
    if (file == nullptr || number <= 0) return kFail;
    AddressRecordBytes bytes;
    if (file->ReadRecord(bytes.data(), number) != 0) return kFail;
    // Unlike the day records, the whole address record is read and written back with the new
    // count.
    EncodeInt32(bytes.data() + AddressEntry::kLinkCountOffset, count);
    return file->WriteRecord(bytes.data(), number) == 0 ? kOk : kFail;
  }

  // Every item of `kind` that `keep` accepts, in store order.
  template <class Keep>
  std::vector<ItemRef> Collect(int kind, Keep keep) {
    std::vector<ItemRef> out;
    if (kind == kItemAddress) {
      KeyedFile* file = AddressFile();
      if (file == nullptr) return out;
      // Every number below next_record_number is tried; numbers that ReadAddress rejects are
      // skipped.
      for (int32_t n = 1; n < file->next_record_number(); ++n) {
        std::optional<LinkedItem> item = ReadAddress(n);
        if (item && keep(*item)) out.push_back({kind, item->id, n});
      }
      return out;
    }
    // Day kinds are walked slot by slot, following each day's chain for this kind.
    const RecordKind* record_kind = DayKindOf(kind);
    File* file = DayFile();
    if (record_kind == nullptr || file == nullptr) return out;
    // A list of its own, so that no module's cursor moves.
    ChainList walker(*record_kind);
    walker.Setup(*file);
    std::vector<uint8_t> fixed(record_kind->fixed_size);
    for (int day : SlotsOf(*record_kind)) {
      DaySlot slot;
      // A slot that cannot be read is skipped rather than ending the walk.
      if (workspace_.day_directory().ReadSlot(day, &slot) != kOk) continue;
      const int32_t head = slot.Head(record_kind->field);
      // A negative head means no records of this kind on that day.
      if (head < 0) continue;
      // The walker reads only fixed parts. Each offset is passed to Read again so the kind's
      // checks decide.
      for (int r = walker.ReadFirst(head, fixed.data(), nullptr, 0); r == kOk;
           r = walker.ReadNext(fixed.data(), nullptr, 0)) {
        const int32_t at = walker.Current();
        // Read uses only the kind and location, so the id is left as -1.
        std::optional<LinkedItem> item = Read({kind, -1, at});
        if (item && keep(*item)) out.push_back({kind, item->id, at});
      }
    }
    walker.Close();
    return out;
  }

  static const RecordKind* DayKindOf(int kind) {
    switch (kind) {
      case kItemAppointment:
        return &kAppointmentKind;
      case kItemTask:
        // ReadTask then rejects any copy that is not primary.
        return &kTodoMonthKind;  // where the primary copies hang
      case kItemPlannerProject:
        return &kPlannerKind;
      case kItemNote:
        return &kNoteTextKind;
      default:
        return nullptr;
    }
  }

 private:
  Workspace& workspace_;
  LinksModule& links_;
};

}  // namespace

void WireLinks(Workspace& workspace) {
  LinksModule* links = workspace.Find<LinksModule>();
  if (links == nullptr) return;
  // The links module takes ownership of the ModuleItems through the unique_ptr.
  links->set_items(std::make_unique<ModuleItems>(workspace, *links));
}

}  // namespace tarvok
