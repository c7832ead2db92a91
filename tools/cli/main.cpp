// tarvok-cli: the batch interface over the organizer's core, for scripting,
// backups and tests. Global options may stand before or after the verb.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli.h"
#include "platform/file.h"
#include "platform/installation_root.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// Gathers the verb tables of all groups, parses the command line into a Context and runs the verb
// with the matching name. Global options are read wherever they stand. The first word without a
// leading -- becomes the verb, and every other word, including unknown -- options, goes to the
// verb's Args. The root folder is created, the CliHost is built from --yes and the local file
// system is attached only after a verb name is found. So --help and a missing verb touch nothing
// on disk.
std::vector<Verb> AllVerbs() {
  std::vector<Verb> verbs;
  // The verb table: one line per verb group.
  using VerbGroup = std::vector<Verb> (*)();
  static constexpr VerbGroup kGroups[] = {
      UserVerbs,
      WorkspaceVerbs,
      CalendarVerbs,
      AnniversaryVerbs,
      NotesVerbs,
      TodoVerbs,
      PlannerVerbs,
      AddressVerbs,
      ToolsVerbs,
      LinksVerbs,
      MessagesVerbs,
      ReminderVerbs,
  };
  // Groups are appended in table order. Usage lists verbs in that order, and the lookup in Main
  // stops at the first name that matches.
  for (auto group : kGroups) {
    auto more = group();
    verbs.insert(verbs.end(), more.begin(), more.end());
  }
  return verbs;
}

void PrintUsage(const std::vector<Verb>& verbs) {
  std::fprintf(stderr,
               "usage: tarvok-cli [global options] VERB [arguments]\n"
               "global options:\n"
               "  --root DIR            installation root (default: $TARVOK_ROOT, else the\n"
               "                        program's directory)\n"
               "  --user NAME           the user to log in\n"
               "  --password TEXT       that user's password\n"
               "  --today YYYY-MM-DD    fixes today's date for this run\n"
               "  --date-order dm|md    day first or month first in date texts\n"
               "  --clock 24|12         24-hour or 12-hour clock in time texts\n"
               "  --yes                 answer every question Yes (otherwise No)\n"
               "verbs:\n");
  // Each verb's own usage text, indented under the verbs: heading.
  for (const auto& v : verbs) std::fprintf(stderr, "  %s\n", v.usage);
}

}  // namespace

int Main(int argc, char** argv) {
  std::vector<Verb> verbs = AllVerbs();
  Context context;
  // The default root. --root below replaces it.
  context.root = InstallationRoot();
  std::vector<std::string> rest;
  std::string verb_name;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Consumes the next word by advancing i, so the loop does not read it again. It returns false
    // when the option is the last word, as in a line ending in --user.
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      PrintUsage(verbs);
      return 0;
    } else if (a == "--root") {
      if (!value(&context.root)) return Fail("--root needs a directory");
    } else if (a == "--user") {
      if (!value(&v)) return Fail("--user needs a name");
      context.user = v;
    } else if (a == "--password") {
      if (!value(&v)) return Fail("--password needs a text");
      context.password = v;
    } else if (a == "--today") {
      // A missing or unparsable value leaves today empty, and the check below fails the run.
      context.today = value(&v) ? ParseIsoDate(v) : std::nullopt;
      if (!context.today) return Fail("--today needs a date YYYY-MM-DD");
    } else if (a == "--date-order") {
      if (!value(&v) || (v != "dm" && v != "md")) return Fail("--date-order takes dm or md");
      // Only dm and md get past the check above, so anything other than md here means day first.
      context.national.date_order = v == "md" ? DateOrder::kMonthFirst : DateOrder::kDayFirst;
    } else if (a == "--clock") {
      if (!value(&v) || (v != "24" && v != "12")) return Fail("--clock takes 24 or 12");
      context.national.clock_style = v == "12" ? ClockStyle::k12Hour : ClockStyle::k24Hour;
    } else if (a == "--yes") {
      context.yes = true;
    } else if (verb_name.empty() && a.rfind("--", 0) != 0) {
      verb_name = a;
    } else {
      rest.push_back(a);
    }
  }
  if (verb_name.empty()) {
    PrintUsage(verbs);
    return 1;
  }
  // A new installation starts in a folder that may not exist yet.
  std::error_code ignored;
  // Any error from creating the folders is ignored, and the run goes on.
  std::filesystem::create_directories(context.root, ignored);
  // The host answers questions from the --yes flag. context.host points at this local object, so
  // it is valid only during this call to Main.
  CliHost host(context.yes);
  context.host = &host;
  context.fs = &LocalFileSystem();
  context.args = Args(rest);
  for (const auto& verb : verbs) {
    // The verb's return value becomes the process exit code.
    if (verb_name == verb.name) return verb.run(context);
  }
  std::fprintf(stderr, "Unknown verb \"%s\".\n", verb_name.c_str());
  PrintUsage(verbs);
  return 1;
}

}  // namespace tarvok::cli

int main(int argc, char** argv) { return tarvok::cli::Main(argc, argv); }
