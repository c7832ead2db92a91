// tarvok-cli notes: folders and texts of the Notes.
//
//   notes folders
//   notes add-folder NAME
//   notes rename-folder OLD NEW
//   notes delete-folder NAME                 (with --yes)
//   notes add --folder F --title T (--text TEXT | --file PATH)
//   notes list --folder F
//   notes show --folder F --title T
//   notes change --folder F --title T [--new-title T2] [--text TEXT | --file PATH]
//   notes delete --folder F --title T        (with --yes)
//   notes search TEXT
//
// Each verb logs the user in and opens the workspace; the folder list is read
// from notes.tem (made when missing) and every change writes it back.
#include <cstdio>
#include <optional>
#include <string>

#include "notes/note_editor.h"
#include "notes/notes_export.h"
#include "notes/notes_module.h"
#include "session.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// The workspace open with the folder list read.
struct OpenNotes {
  // Implements the notes verb. Run dispatches the sub-verb through RunSubVerb, and each sub-verb
  // reads and checks its arguments first. OpenNotes then logs in, finds the NotesModule's service
  // and loads the folder list, and the service or a NoteEditor makes the change. Folders are named
  // on the command line, turned into an index by OpenNotes::Folder, and texts are then found by
  // that index and a title. Done maps the service's outcomes to exit codes, 0 only for kDone.
  Session session;
  // Set by Open to the service of the module found in session's workspace, so it is used only
  // through this OpenNotes.
  NotesService* service = nullptr;

  int Open(Context& context) {
    if (int e = OpenSession(context, &session)) return e;
    service = &session.workspace->Find<NotesModule>()->service();
    // Only a LoadFolders result of 1 counts as success. Any other value gives exit code 1.
    return service->LoadFolders() == 1 ? 0 : 1;
  }

  // The folder in use named `name`; -1 after a message.
  int Folder(const std::string& name) {
    const int folder = service->folders().Find(name);
    // Fail's return value is dropped here. Callers test for a negative index and return 1
    // themselves.
    if (folder < 0) Fail("There is no notes folder named \"" + name + "\".");
    return folder;
  }
};

int Done(NoteOutcome outcome) { return outcome == NoteOutcome::kDone ? 0 : 1; }

// --text or --file into *text. 0, 1 after a message; *given tells whether
// either was there.
int TextArgs(Context& context, std::string* text, bool* given) {
  // Both options are taken before anything is checked, so giving both gets its own refusal instead
  // of one being left over.
  std::optional<std::string> inline_text = context.args.Take("--text");
  std::optional<std::string> file = context.args.Take("--file");
  *given = inline_text || file;
  if (inline_text && file) return context.args.Problem("Give --text or --file, not both.");
  if (inline_text) *text = *inline_text;
  if (file) {
    // A result of 0 means the file was read into *text. Any other value is a message that the host
    // shows.
    const int message = ImportNoteFile(*context.fs, *file, text);
    if (message != 0) {
      context.host->Inform(message);
      return 1;
    }
  }
  return 0;
}

int Folders(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  const FolderTable& table = notes.service->folders();
  // One line per folder in use: N|NAME|TEXTS|CURRENT, where CURRENT is 1 or 0.
  for (int f : table.InUse()) {
    const FolderEntry& e = table.entry(f);
    std::printf("%d|%s|%u|%d\n", f, e.name.c_str(), e.count, e.current ? 1 : 0);
  }
  return 0;
}

int AddFolder(Context& context) {
  std::optional<std::string> name = context.args.TakePositional();
  if (!name) return context.args.Problem("notes add-folder needs the folder's NAME.");
  if (!NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  return Done(notes.service->AddFolder(*name));
}

int RenameFolder(Context& context) {
  std::optional<std::string> old_name = context.args.TakePositional();
  std::optional<std::string> new_name = context.args.TakePositional();
  if (!old_name || !new_name) return context.args.Problem("notes rename-folder needs OLD and NEW.");
  if (!NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  const int folder = notes.Folder(*old_name);
  if (folder < 0) return 1;
  return Done(notes.service->RenameFolder(folder, *new_name));
}

int DeleteFolder(Context& context) {
  std::optional<std::string> name = context.args.TakePositional();
  if (!name) return context.args.Problem("notes delete-folder needs the folder's NAME.");
  if (!NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  const int folder = notes.Folder(*name);
  if (folder < 0) return 1;
  return Done(notes.service->DeleteFolder(folder));
}

int Add(Context& context) {
  std::optional<std::string> folder_name = context.args.Take("--folder", Need::kRequired);
  std::optional<std::string> title = context.args.Take("--title", Need::kRequired);
  std::string text;
  bool given = false;
  if (context.args.failed()) return 1;
  if (int e = TextArgs(context, &text, &given)) return e;
  if (!given) return context.args.Problem("notes add needs --text TEXT or --file PATH.");
  // The title length is checked before logging in, so a title that is empty or too long never
  // opens the workspace.
  if (title->empty() || title->size() > kNoteTitleMax)
    return context.args.Problem("--title takes 1 to 20 characters.");
  if (!NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  const int folder = notes.Folder(*folder_name);
  if (folder < 0) return 1;
  // Both checks refuse before an editor is made, so a refused add writes nothing.
  if (!notes.service->MayAddText(folder)) return 1;
  if (notes.service->CheckNewTitle(folder, *title) != NoteOutcome::kDone) return 1;
  // The editor is made for a new text with this title, its text is set, and Ok stores it.
  NoteEditor editor = NoteEditor::ForNew(*notes.service, folder, *title);
  editor.set_text(text);
  return Done(editor.Ok());
}

int List(Context& context) {
  std::optional<std::string> folder_name = context.args.Take("--folder", Need::kRequired);
  if (context.args.failed() || !NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  const int folder = notes.Folder(*folder_name);
  if (folder < 0) return 1;
  const std::vector<std::string> fields = NotesFieldNames();
  for (const StoredNote& note :
       notes.session.workspace->Find<NotesModule>()->store().ReadFolder(folder)) {
    std::string line;
    if (!NoteDataLine(note.record.title, note.text, fields, ',', '"', &line))
      return Fail("A text's line is too long.");
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return 0;
}

int Show(Context& context) {
  std::optional<std::string> folder_name = context.args.Take("--folder", Need::kRequired);
  std::optional<std::string> title = context.args.Take("--title", Need::kRequired);
  if (context.args.failed() || !NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  const int folder = notes.Folder(*folder_name);
  if (folder < 0) return 1;
  std::optional<StoredNote> note = notes.service->Find(folder, *title);
  if (!note) return Fail("There is no text \"" + *title + "\" in " + *folder_name + ".");
  std::fwrite(note->text.data(), 1, note->text.size(), stdout);
  // Ends the output with a line break when the text itself does not.
  if (note->text.back() != '\n') std::fputc('\n', stdout);
  return 0;
}

int Change(Context& context) {
  std::optional<std::string> folder_name = context.args.Take("--folder", Need::kRequired);
  std::optional<std::string> title = context.args.Take("--title", Need::kRequired);
  std::optional<std::string> new_title = context.args.Take("--new-title");
  std::string text;
  bool given = false;
  if (context.args.failed()) return 1;
  if (int e = TextArgs(context, &text, &given)) return e;
  if (!given && !new_title)
    return context.args.Problem("notes change needs --new-title, --text or --file.");
  if (new_title && (new_title->empty() || new_title->size() > kNoteTitleMax))
    return context.args.Problem("--new-title takes 1 to 20 characters.");
  if (!NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  const int folder = notes.Folder(*folder_name);
  if (folder < 0) return 1;
  if (!notes.service->Find(folder, *title))
    return Fail("There is no text \"" + *title + "\" in " + *folder_name + ".");
  // The text is changed first, under the old title, and the rename comes after. If the text change
  // fails, the title stays unchanged.
  if (given) {
    if (int e = Done(notes.service->ChangeText(folder, *title, text))) return e;
  }
  if (new_title) return Done(notes.service->ChangeTitle(folder, *title, *new_title));
  return 0;
}

int Delete(Context& context) {
  std::optional<std::string> folder_name = context.args.Take("--folder", Need::kRequired);
  std::optional<std::string> title = context.args.Take("--title", Need::kRequired);
  if (context.args.failed() || !NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  const int folder = notes.Folder(*folder_name);
  if (folder < 0) return 1;
  if (!notes.service->Find(folder, *title))
    return Fail("There is no text \"" + *title + "\" in " + *folder_name + ".");
  return Done(notes.service->DeleteText(folder, *title));
}

int Search(Context& context) {
  std::optional<std::string> what = context.args.TakePositional();
  if (!what || what->empty()) return context.args.Problem("notes search needs a TEXT to look for.");
  if (!NoLeftover(context.args)) return 1;
  OpenNotes notes;
  if (int e = notes.Open(context)) return e;
  // Hits give a folder index and a record offset. An offset that NoteAt cannot read is skipped
  // without a line.
  for (const NoteHit& hit : notes.service->SearchTitles(*what)) {
    std::optional<StoredNote> note = notes.service->NoteAt(hit.offset);
    if (!note) continue;
    std::printf("note:%s/%s\n", notes.service->folders().entry(hit.folder).name.c_str(),
                note->record.title.c_str());
  }
  return 0;
}

// Each sub-verb name is mapped to its function. RunSubVerb picks one from the next word on the
// command line.
int Run(Context& context) {
  return RunSubVerb(context, "notes",
                    {
                        {"folders", &Folders},
                        {"add-folder", &AddFolder},
                        {"rename-folder", &RenameFolder},
                        {"delete-folder", &DeleteFolder},
                        {"add", &Add},
                        {"list", &List},
                        {"show", &Show},
                        {"change", &Change},
                        {"delete", &Delete},
                        {"search", &Search},
                    });
}

}  // namespace

// One entry for the verb table, whose usage text also gives the output shapes of folders, list and
// search.
std::vector<Verb> NotesVerbs() {
  return {{"notes",
           "notes folders|add-folder|rename-folder|delete-folder|add|list|show|change|delete|"
           "search ...   folders and texts of the Notes\n"
           "    notes folders                      N|NAME|TEXTS|CURRENT per folder\n"
           "    notes add-folder NAME\n"
           "    notes rename-folder OLD NEW\n"
           "    notes delete-folder NAME           (deletes its texts; only with --yes)\n"
           "    notes add --folder F --title T (--text TEXT | --file PATH)\n"
           "    notes list --folder F              \"Text Title\",\"Text\" per text\n"
           "    notes show --folder F --title T\n"
           "    notes change --folder F --title T [--new-title T2] [--text TEXT | --file PATH]\n"
           "    notes delete --folder F --title T  (only with --yes)\n"
           "    notes search TEXT                  note:FOLDER/TITLE per title holding TEXT",
           &Run}};
}

}  // namespace tarvok::cli
