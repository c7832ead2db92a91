// tarvok-cli tools: the user's own programs of the Tools menu.
//
//   tools list                                   N|NAME|TARGET|WWW in number order
//   tools add NAME [--target T] [--www]          under the lowest free number
//   tools change N [--name NAME] [--target T] [--www | --no-www]
//   tools delete N                               (with --yes)
#include <cstdio>
#include <optional>
#include <string>

#include "common/host.h"
#include "common/string_ids.h"
#include "programs/programs_module.h"
#include "programs/user_programs.h"
#include "session.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// The workspace open, for its user.mli.
struct OpenTools {
  // Holds the open workspace; `programs` points into it, so an OpenTools must outlive every use of
  // `programs`.
  Session session;
  // Stays null until Open succeeds.
  const UserPrograms* programs = nullptr;

  // Passes any nonzero exit code from OpenSession back unchanged; on success it takes the program
  // list of the workspace's ProgramsModule.
  int Open(Context& context) {
    if (int e = OpenSession(context, &session)) return e;
    programs = &session.workspace->Find<ProgramsModule>()->programs();
    return 0;
  }

  // Item `number`, or nullopt after a message.
  std::optional<UserProgram> Item(int number) const {
    // A number with no program gives nullopt after the message, and callers then exit 1 without
    // writing.
    std::optional<UserProgram> item = programs->Find(number);
    if (!item) Fail("There is no program number " + std::to_string(number) + " in the Tools menu.");
    return item;
  }
};

// Returns Fail's result, which the verbs hand back as their exit code.
int CannotWrite(const UserPrograms& programs) {
  return Fail("The settings file " + programs.path() + " cannot be written.");
}

// The number argument of change and delete; nullopt after a message.
std::optional<int> TakeNumber(Context& context, const char* verb) {
  // A missing positional, text that is not a number, and a number outside
  // kFirstUserProgram..kLastUserProgram all give the same problem; for example "50" is refused
  // here before the settings are opened.
  std::optional<std::string> text = context.args.TakePositional();
  std::optional<int> number = text ? ParseInt(*text) : std::nullopt;
  if (!number || *number < kFirstUserProgram || *number > kLastUserProgram) {
    context.args.Problem(std::string("tools ") + verb + " needs the program's number N (1 to 49).");
    return std::nullopt;
  }
  return number;
}

// Name and target checked before anything is written: 0, or 1 after a
// message.
int CheckStorable(Context& context, const std::optional<std::string>& name,
                  const std::optional<std::string>& target) {
  // The name is checked first, and the target only when the name has no problem, so at most one
  // problem is reported; an empty string means storable.
  std::string problem = name ? UserProgramNameProblem(*name) : "";
  if (problem.empty() && target) problem = UserProgramTargetProblem(*target);
  return problem.empty() ? 0 : context.args.Problem(problem);
}

int List(Context& context) {
  // List takes no arguments; anything left over fails before the workspace is opened.
  if (!NoLeftover(context.args)) return 1;
  OpenTools tools;
  if (int e = tools.Open(context)) return e;
  // Nullopt means the settings could not be read, which differs from an empty list.
  std::optional<std::vector<UserProgram>> items = tools.programs->List();
  if (!items) {
    return Fail("The settings file " + tools.programs->path() + " cannot be read.");
  }
  for (const UserProgram& item : *items) {
    // One line per program, the www flag printed as 0 or 1, e.g. "1|Paint Brush|pbrush.exe|0";
    // fields are printed as stored, quotes and spaces included.
    std::printf("%d|%s|%s|%d\n", item.number, item.name.c_str(), item.target.c_str(),
                item.www ? 1 : 0);
  }
  return 0;
}

int Add(Context& context) {
  // All options are taken before the checks, so NoLeftover sees only arguments nothing claimed.
  std::optional<std::string> name = context.args.TakePositional();
  std::optional<std::string> target = context.args.Take("--target");
  const bool www = context.args.TakeFlag("--www");
  if (!name) return context.args.Problem("tools add needs the program's NAME.");
  if (context.args.failed() || !NoLeftover(context.args)) return 1;
  if (int e = CheckStorable(context, name, target)) return e;
  OpenTools tools;
  if (int e = tools.Open(context)) return e;
  // Add stores only the name: a negative result means a write failure, 0 a full menu, and
  // otherwise the number given.
  const int number = tools.programs->Add(*name);
  if (number < 0) return CannotWrite(*tools.programs);
  if (number == 0) return Fail("All 49 places of the Tools menu are in use.");
  // Target and www need a second write through Change; if it fails, the program stays added under
  // its name alone and the exit is 1.
  if (target || www) {
    if (!tools.programs->Change({number, *name, target.value_or(""), www}))
      return CannotWrite(*tools.programs);
  }
  std::printf("%d\n", number);
  return 0;
}

int Change(Context& context) {
  // The number is the first positional, taken before the options.
  std::optional<int> number = TakeNumber(context, "change");
  std::optional<std::string> name = context.args.Take("--name");
  std::optional<std::string> target = context.args.Take("--target");
  const bool www = context.args.TakeFlag("--www");
  const bool no_www = context.args.TakeFlag("--no-www");
  if (!number || context.args.failed() || !NoLeftover(context.args)) return 1;
  // Giving neither flag leaves www as stored.
  if (www && no_www) return context.args.Problem("Give --www or --no-www, not both.");
  // Everything is checked before the session opens, so a refusal writes nothing.
  if (int e = CheckStorable(context, name, target)) return e;
  OpenTools tools;
  if (int e = tools.Open(context)) return e;
  std::optional<UserProgram> item = tools.Item(*number);
  if (!item) return 1;
  if (name) item->name = *name;
  if (target) item->target = *target;
  // With --no-www the flag `www` is false, so the stored value is cleared.
  if (www || no_www) item->www = www;
  // Change writes back the whole record, with the fields not given kept from the stored one.
  if (!tools.programs->Change(*item)) return CannotWrite(*tools.programs);
  return 0;
}

int Delete(Context& context) {
  std::optional<int> number = TakeNumber(context, "delete");
  if (!number || context.args.failed() || !NoLeftover(context.args)) return 1;
  OpenTools tools;
  if (int e = tools.Open(context)) return e;
  // The number is checked before the question, so a missing program is reported even with --yes
  // and nothing is asked.
  if (!tools.Item(*number)) return 1;
  // Without --yes the question is printed with the answer No and the verb exits 1.
  if (!context.host->Ask(kStrDeleteUserProgram)) return 1;
  if (!tools.programs->Delete(*number)) return CannotWrite(*tools.programs);
  return 0;
}

// Dispatches on the first positional after `tools` to one of the four sub-verbs.
int Run(Context& context) {
  return RunSubVerb(context, "tools",
                    {
                        {"list", &List},
                        {"add", &Add},
                        {"change", &Change},
                        {"delete", &Delete},
                    });
}

}  // namespace

// Registers the `tools` verb with its help text and dispatcher.
std::vector<Verb> ToolsVerbs() {
  return {{"tools",
           "tools list|add|change|delete ...   the user's programs of the Tools menu\n"
           "    tools list                         N|NAME|TARGET|WWW in number order\n"
           "    tools add NAME [--target T] [--www]  prints the number given (lowest free)\n"
           "    tools change N [--name NAME] [--target T] [--www | --no-www]\n"
           "    tools delete N                     (only with --yes)",
           &Run}};
}

}  // namespace tarvok::cli
