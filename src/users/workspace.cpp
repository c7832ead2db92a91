#include "users/workspace.h"

#include "dates/date.h"
#include "keyed/keyed_file_set.h"
#include "daystore/record_kind.h"
#include "users/option_file.h"
#include "common/string_ids.h"
#include "users/user_registry.h"

namespace tarvok {

int QuarterFirstMonth(int month) { return month < 1 ? 1 : ((month - 1) / 3) * 3 + 1; }

Workspace::Workspace(const CurrentUser& user, FileSystem& fs, Host& host, Today& today)
    : user_(user),
      fs_(fs),
      host_(host),
      today_(today),
      link_file_(fs, &host),
      address_file_(fs, &host),
      address_types_(fs, &host),
      appointments_(kAppointmentKind),
      todos_(kTodoDayKind),
      anniversaries_(kAnniversaryKind),
      planner_(kPlannerKind),
      note_texts_(kNoteTextKind),
      settings_(JoinPath(user.directory, kUserSettingsFileName)),
      last_moment_(today) {
  files_.BuildWorkspacePaths(user_.directory);
}

Workspace::~Workspace() { Close(); }

void Workspace::Open() {
  if (open_) return;

  // 1. Today. A fixed today is not range-checked by Today, so check it here.
  if (today_.Get(&opened_on_) != 1 || DayNumber(opened_on_) < 0)
    host_.Fatal(kMessageDateOutOfRange, Message1114Text());

  // 2. Every module starts on today.
  dates_.calendar = dates_.todo = dates_.planner = dates_.anniversary = opened_on_;
  dates_.anniversary_quarter_month = QuarterFirstMonth(opened_on_.month);

  // 3, 4. The day store and its free-extent table.
  day_directory_.Open(fs_, Path(WorkspaceFile::kOrganizFl), host_);
  free_extents_.Open(fs_, FreeExtentPath(Path(WorkspaceFile::kOrganizFl)), host_);

  // 5. The dated lists. Their modules fill their displays at the dates above
  // when their views open (the appointments at today, To Do at today, the
  // anniversaries at the quarter, the planner at today).
  File& store = *day_directory_.file();
  appointments_.Setup(store);
  todos_.Setup(store);
  anniversaries_.Setup(store);
  planner_.Setup(store);

  // 6. Identifiers.
  id_pool_.Open(fs_, Path(WorkspaceFile::kUniqueFl), host_);

  // 7. The links.
  if (OpenLinkKeyedFile(link_file_, user_.directory) != 0) host_.Fatal(kStrOpenDatabaseFailed);

  // 8. The option files.
  OpenOptionFiles();

  // 9. The address types. A file that cannot be created or read has been
  // reported; the default types stand in for it.
  address_types_.Load(Path(WorkspaceFile::kAdressOp));

  // 10. The address book.
  if (OpenAddressKeyedFile(address_file_, user_.directory) != 0) host_.Fatal(kStrOpenDatabaseFailed);

  // 11. The note texts; the notes folders and notes.tem join here.
  note_texts_.Setup(store);

  // 12. The user's settings.
  settings_.CreateOrLoad();

  // 13. The undo bin's capacity.
  undo_capacity_ = settings_.ReadUndoCapacity();

  open_ = true;
}

void Workspace::OpenOptionFiles() {
  // A file that cannot be opened now is tried again by its module, which
  // falls back on the defaults meanwhile.
  for (const auto& [file, kind] : kWorkspaceOptionFiles) EnsureOptionFile(fs_, Path(file), *kind);
}

void Workspace::Close() {
  if (!open_) return;
  anniversaries_.Close();
  todos_.Close();
  appointments_.Close();
  planner_.Close();
  address_file_.Close();
  note_texts_.Close();
  free_extents_.Close();
  day_directory_.Close();
  // The address types live in memory: nothing to close.
  link_file_.Close();
  id_pool_.Close();
  open_ = false;
}

void Workspace::RecordLastMoment() {
  LastMoment::Texts texts = last_moment_.TextsToWrite();
  UserRegistry(user_.program_directory)
      .WriteLastMoment(user_.name, texts.last_date, texts.last_time);
}

}  // namespace tarvok
