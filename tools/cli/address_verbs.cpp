// tarvok-cli address: the address book's types, pool of field names and
// entries.
//
//   address types                       N|NAME|FIELD|FIELD|... a type per line
//   address add-type NAME
//   address delete-type NAME            with its entries; only with --yes
//   address add-field TYPE NAME         NAME from the pool
//   address remove-field TYPE NAME
//   address pool [--add NAME | --remove NAME]
//   address add --type NAME VALUE...    values in field order
//   address list [--type NAME] [--sort 1|2|3]
//   address find --type NAME --sort K TEXT
//   address change --type NAME --index N VALUE...
//   address delete --type NAME --index N
//   address picture --type NAME --index N (--set FILE | --clear)
//
// Entries print as the Address Book's export data lines. --index N is row N
// (from 1) of `address list --type NAME`.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "address/address_book.h"
#include "address/address_export.h"
#include "address/address_module.h"
#include "address/bitmap_file.h"
#include "address/type_editor.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "session.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

struct OpenAddress {
  // 0, or 1 after a message.
  int Open(Context& context) {
    // A failing session keeps its own exit code, which is passed on unchanged.
    if (int e = OpenSession(context, &session)) return e;
    module = session.workspace->Find<AddressModule>();
    // The module is looked up in the workspace. Without it no verb can go on, and `module` stays
    // null, so book() and editor() may only be called after Open returned 0.
    if (module == nullptr) return Fail("The address book is not part of this build.");
    return 0;
  }
  AddressBook& book() { return module->book(); }
  TypeEditor& editor() { return module->type_editor(); }

  Session session;
  AddressModule* module = nullptr;
};

// Takes every remaining positional argument, in the order given. The vector is empty when none are
// left, and callers check that themselves.
std::vector<std::string> Positionals(Args& args) {
  std::vector<std::string> values;
  while (std::optional<std::string> value = args.TakePositional()) values.push_back(*value);
  return values;
}

// The type named `name`: its slot, or -1 after a message.
int TypeSlot(OpenAddress& address, const std::string& name, TypeRecord* type) {
  // FindType gives a slot from 0, or a negative number. The slot must also load through GetType,
  // so a name that resolves but whose record cannot be read is refused the same way.
  int slot = address.book().FindType(name);
  if (slot < 0 || address.module->types().GetType(slot, type) != kOk) {
    Fail("There is no type of Address Book named \"" + name + "\".");
    return -1;
  }
  return slot;
}

// The line is built as an export data line, with comma separators and double-quote quoting. fwrite
// writes it as it stands and adds no newline: the tests show each line already ending in "\r\n".
void Print(const TypeRecord& type, const AddressEntry& entry) {
  std::string line = AddressDataLine(type, entry, AddressFieldNames(type), ',', '"');
  std::fwrite(line.data(), 1, line.size(), stdout);
}

// Turns a type-editor result into an exit code. `type` and `field` only shape the message, and an
// empty `field` makes kUnknown name the type instead of the field.
int Outcome(TypeEdit edit, const std::string& type, const std::string& field) {
  switch (edit) {
    case TypeEdit::kDone:
      return 0;
    case TypeEdit::kHasEntries:
      return Fail("The fields of \"" + type + "\" cannot change while it has entries.");
    case TypeEdit::kUnknown:
      return Fail(field.empty() ? "There is no type of Address Book named \"" + type + "\"."
                                : "\"" + field + "\" is not a field name here.");
    default:
      return 1;  // the message is printed already
  }
}

// A type's value is its slot plus one, so slot 0 prints as "1|...". Slots that fail to load or are
// not in use are skipped, which can leave gaps in N.
int Types(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  OpenAddress address;
  if (int e = address.Open(context)) return e;
  for (int slot = 0; slot < kTypeSlots; ++slot) {
    TypeRecord type;
    if (address.module->types().GetType(slot, &type) != kOk || !type.in_use()) continue;
    std::string line = std::to_string(slot + 1) + "|" + type.name;
    for (const std::string& field : AddressFieldNames(type)) line += "|" + field;
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

// A verb of one or two positional names: add-type, delete-type, add-field,
// remove-field.
int TypeChange(Context& context, int names, const char* usage,
               TypeEdit (*edit)(TypeEditor&, const std::vector<std::string>&)) {
  std::vector<std::string> values = Positionals(context.args);
  // The count must match exactly. For example, add-field with only "Club" gives one value against
  // `names` 2, and the usage line is printed before anything is opened.
  if (static_cast<int>(values.size()) != names) return Fail(std::string("Usage: ") + usage);
  if (!NoLeftover(context.args)) return 1;
  OpenAddress address;
  if (int e = address.Open(context)) return e;
  TypeEdit outcome = edit(address.editor(), values);
  // Unknown: the type itself, or else the field named after it.
  bool type_known = address.book().FindType(values[0]) >= 0;
  // With "add-field Nope Hobby:", Nope is not found, so the field is passed as "" and the message
  // names the type "Nope".
  return Outcome(outcome, values[0], names > 1 && type_known ? values[1] : "");
}

// With neither option, the pool names print one per line. --add and --remove exclude each other.
// Both edits report through Outcome with an empty type, so kUnknown names the field.
int Pool(Context& context) {
  Args& args = context.args;
  std::optional<std::string> add = args.Take("--add");
  std::optional<std::string> remove = args.Take("--remove");
  if (add && remove) return Fail("pool takes --add or --remove, not both.");
  if (!NoLeftover(args)) return 1;
  OpenAddress address;
  if (int e = address.Open(context)) return e;
  if (add) {
    // An empty name is refused here, before it reaches the editor.
    if (add->empty()) return Fail("--add needs a field name.");
    return Outcome(address.editor().AddPoolName(*add), "", *add);
  }
  if (remove) return Outcome(address.editor().RemovePoolName(*remove), "", *remove);
  for (const std::string& name : address.editor().PoolNames()) std::printf("%s\n", name.c_str());
  return 0;
}

// --sort 1|2|3 as a sort index; nullopt after a message.
std::optional<int> SortArg(Args& args, Need need) {
  // Values outside 1..3 fail the args. The K given is shifted by one, so --sort 1 becomes sort
  // index 2, and no --sort also gives 2.
  std::optional<int> sort = args.TakeInt("--sort", 1, 3, need);
  if (args.failed()) return std::nullopt;
  return sort.value_or(1) + 1;
}

// The type and the count of values are checked before any insert. Values fill fields from the
// first, and the other fields keep AddressEntry's defaults.
int Add(Context& context) {
  Args& args = context.args;
  std::optional<std::string> type_name = args.Take("--type", Need::kRequired);
  if (args.failed()) return 1;
  std::vector<std::string> values = Positionals(args);
  if (!NoLeftover(args)) return 1;
  OpenAddress address;
  if (int e = address.Open(context)) return e;
  TypeRecord type;
  int slot = TypeSlot(address, *type_name, &type);
  if (slot < 0) return 1;
  // This check comes after the type lookup, so an unknown type is reported first.
  if (values.empty()) return Fail("add needs the values of the fields, in their order.");
  // Friends has four fields, so five values are refused with "has 4 fields".
  if (static_cast<int>(values.size()) > type.FieldCount()) {
    return Fail("\"" + type.name + "\" has " + std::to_string(type.FieldCount()) + " fields.");
  }
  AddressEntry entry;
  for (size_t i = 0; i < values.size(); ++i) entry.fields[i] = values[i];
  (void)address.book().SetTypeFilter(slot + 1);
  // A failed insert gives exit 1 with no message of its own here.
  return address.book().InsertEntry(&entry) == kOk ? 0 : 1;
}

// Without --type, all types are listed through kTypeValueAll. Each entry's own type value, minus
// one, finds the record whose field names shape its line. Entries whose type cannot be loaded are
// left out.
int List(Context& context) {
  Args& args = context.args;
  std::optional<std::string> type_name = args.Take("--type");
  std::optional<int> sort = SortArg(args, Need::kOptional);
  if (!sort || !NoLeftover(args)) return 1;
  OpenAddress address;
  if (int e = address.Open(context)) return e;
  int type_value = kTypeValueAll;
  if (type_name) {
    TypeRecord type;
    int slot = TypeSlot(address, *type_name, &type);
    if (slot < 0) return 1;
    type_value = slot + 1;
  }
  for (const AddressEntry& entry : address.book().Entries(type_value, *sort)) {
    TypeRecord type;
    if (address.module->types().GetType(entry.type - 1, &type) != kOk) continue;
    Print(type, entry);
  }
  return 0;
}

// All argument checks run before the session opens. An empty or absent TEXT is reported through
// the host's kStrLookForEmpty message.
int Find(Context& context) {
  Args& args = context.args;
  std::optional<std::string> type_name = args.Take("--type", Need::kRequired);
  std::optional<int> sort = SortArg(args, Need::kRequired);
  std::optional<std::string> text = args.TakePositional();
  if (args.failed() || !sort || !NoLeftover(args)) return 1;
  if (!text || text->empty()) {
    context.host->Inform(kStrLookForEmpty);
    return 1;
  }
  OpenAddress address;
  if (int e = address.Open(context)) return e;
  TypeRecord type;
  int slot = TypeSlot(address, *type_name, &type);
  if (slot < 0) return 1;
  AddressBook& book = address.book();
  (void)book.SetTypeFilter(slot + 1);
  (void)book.SetSortIndex(*sort);
  if (!book.GoToKey(*text)) {
    context.host->Inform(kStrTextNotFound);
    return 1;
  }
  // After a successful GoToKey, the first entry of the book's page is the one printed. The help
  // text calls it the first entry at or after TEXT.
  Print(type, book.page().front());
  return 0;
}

// The entry named by --type and --index; false after a message.
bool Row(OpenAddress& address, Args& args, TypeRecord* type, AddressEntry* entry) {
  std::optional<std::string> type_name = args.Take("--type", Need::kRequired);
  std::optional<int> index = args.TakeInt("--index", 1, 1 << 30, Need::kRequired);
  if (args.failed()) return false;
  int slot = TypeSlot(address, *type_name, type);
  if (slot < 0) return false;
  // Rows are read in kSortFirstField order, and N counts from 1 into that vector. For example, N=3
  // against two rows fails with "has 2 entries".
  std::vector<AddressEntry> rows = address.book().Entries(slot + 1, kSortFirstField);
  if (*index > static_cast<int>(rows.size())) {
    Fail("\"" + type->name + "\" has " + std::to_string(rows.size()) + " entries.");
    return false;
  }
  *entry = rows[*index - 1];
  (void)address.book().SetTypeFilter(slot + 1);
  return true;
}

// Only the values given replace fields, starting from the first. Fields past them keep the old
// entry's values, so "change --index 1 Baker" keeps the old telephone number.
int Change(Context& context) {
  OpenAddress address;
  Args& args = context.args;
  // The arguments are read before the data is opened, so a bad line opens
  // nothing.
  std::optional<std::string> type_arg = args.Take("--type", Need::kRequired);
  std::optional<std::string> index_arg = args.Take("--index", Need::kRequired);
  if (args.failed()) return 1;
  std::vector<std::string> values = Positionals(args);
  if (!NoLeftover(args)) return 1;
  if (values.empty()) return Fail("change needs the new values of the fields, in their order.");
  if (int e = address.Open(context)) return e;
  // --type and --index were kept as strings. Row gets them in a fresh Args, where the index is
  // parsed and range-checked and the type is looked up, now that the data is open.
  Args row_args({"--type", *type_arg, "--index", *index_arg});
  TypeRecord type;
  AddressEntry old;
  if (!Row(address, row_args, &type, &old)) return 1;
  if (static_cast<int>(values.size()) > type.FieldCount()) {
    return Fail("\"" + type.name + "\" has " + std::to_string(type.FieldCount()) + " fields.");
  }
  AddressEntry changed = old;
  for (size_t i = 0; i < values.size(); ++i) changed.fields[i] = values[i];
  // Both the old and the changed entry go to ChangeEntry. A failure gives exit 1 with no message
  // here.
  return address.book().ChangeEntry(old, changed) == kOk ? 0 : 1;
}

// The order is the same as in Change: arguments first, then the session, then the row.
int Delete(Context& context) {
  OpenAddress address;
  Args& args = context.args;
  std::optional<std::string> type_arg = args.Take("--type", Need::kRequired);
  std::optional<std::string> index_arg = args.Take("--index", Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  if (int e = address.Open(context)) return e;
  Args row_args({"--type", *type_arg, "--index", *index_arg});
  TypeRecord type;
  AddressEntry entry;
  if (!Row(address, row_args, &type, &entry)) return 1;
  // The host's Ask has the last word. The tests show it declining unless --yes was given, and then
  // nothing is deleted.
  if (!context.host->Ask(kStrDeleteAddress)) return 1;
  return address.book().DeleteEntry(entry) == kOk ? 0 : 1;
}

int Picture(Context& context) {
  OpenAddress address;
  Args& args = context.args;
  std::optional<std::string> type_arg = args.Take("--type", Need::kRequired);
  std::optional<std::string> index_arg = args.Take("--index", Need::kRequired);
  std::optional<std::string> set = args.Take("--set");
  bool clear = args.TakeFlag("--clear");
  if (args.failed() || !NoLeftover(args)) return 1;
  // The verb takes exactly one of --set and --clear. Both or neither make has_value() equal
  // `clear`, and are refused.
  if (set.has_value() == clear) return Fail("picture takes --set FILE or --clear.");
  if (int e = address.Open(context)) return e;
  Args row_args({"--type", *type_arg, "--index", *index_arg});
  TypeRecord type;
  AddressEntry entry;
  if (!Row(address, row_args, &type, &entry)) return 1;
  Workspace& workspace = *address.session.workspace;
  if (clear) {
    // Clearing an entry that has no picture succeeds without asking or writing.
    if (!entry.has_picture()) return 0;
    if (!context.host->Ask(kStrDeletePicture)) return 1;
    entry.picture.clear();
  } else {
    Bitmap bitmap;
    // A path that would not fit the entry is refused rather than stored cut.
    if (set->size() >= kPicturePathSize ||
        !LoadBitmap(workspace.fs(), *set, workspace.user().directory, &bitmap)) {
      // A failed load and a path that is too long give the same host message, which the tests show
      // as "Error in opening a file.".
      context.host->Inform(kStrPictureOpenFailed);
      return 1;
    }
    // Only a path that loaded as a bitmap is stored. The bitmap itself is not kept.
    entry.picture = *set;
  }
  // The changed entry replaces the stored one through UpdateInPlace. A failure there gets its own
  // message.
  if (address.book().UpdateInPlace(entry) != kOk) {
    return Fail("The address book could not be written.");
  }
  return 0;
}

// The first positional picks the action. The four type edits share TypeChange through capture-less
// lambdas, which convert to the function pointer it takes.
int Run(Context& context) {
  std::optional<std::string> what = context.args.TakePositional();
  if (!what) return Fail("address needs an action; see --help.");
  if (*what == "types") return Types(context);
  if (*what == "add-type") {
    return TypeChange(
        context, 1, "address add-type NAME",
        [](TypeEditor& e, const std::vector<std::string>& v) { return e.AddType(v[0]); });
  }
  if (*what == "delete-type") {
    return TypeChange(
        context, 1, "address delete-type NAME",
        [](TypeEditor& e, const std::vector<std::string>& v) { return e.DeleteType(v[0]); });
  }
  if (*what == "add-field") {
    return TypeChange(
        context, 2, "address add-field TYPE NAME",
        [](TypeEditor& e, const std::vector<std::string>& v) { return e.AddField(v[0], v[1]); });
  }
  if (*what == "remove-field") {
    return TypeChange(
        context, 2, "address remove-field TYPE NAME",
        [](TypeEditor& e, const std::vector<std::string>& v) { return e.RemoveField(v[0], v[1]); });
  }
  if (*what == "pool") return Pool(context);
  if (*what == "add") return Add(context);
  if (*what == "list") return List(context);
  if (*what == "find") return Find(context);
  if (*what == "change") return Change(context);
  if (*what == "delete") return Delete(context);
  if (*what == "picture") return Picture(context);
  return Fail("address: unknown action \"" + *what + "\"; see --help.");
}

}  // namespace

// There is one verb, "address", whose help text lists every action. Run dispatches on the action
// named after it.
std::vector<Verb> AddressVerbs() {
  return {{"address",
           "address types|add-type|delete-type|add-field|remove-field|pool|add|list|find|\n"
           "        change|delete|picture ...   the address book (see below)\n"
           "    address types                    prints N|NAME|FIELD|... (N: the type value)\n"
           "    address add-type NAME | delete-type NAME (with its entries; needs --yes)\n"
           "    address add-field TYPE NAME | remove-field TYPE NAME   (NAME from the pool)\n"
           "    address pool [--add NAME | --remove NAME (needs --yes)]\n"
           "    address add --type NAME VALUE...   (values in field order)\n"
           "    address list [--type NAME] [--sort 1|2|3]   export data lines\n"
           "    address find --type NAME --sort 1|2|3 TEXT   the first entry at or after TEXT\n"
           "    address change --type NAME --index N VALUE...   (fields from the first)\n"
           "    address delete --type NAME --index N   (needs --yes)\n"
           "    address picture --type NAME --index N (--set FILE.bmp | --clear)\n"
           "    N: row N (from 1) of `address list --type NAME`",
           &Run}};
}

}  // namespace tarvok::cli
