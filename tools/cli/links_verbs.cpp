// tarvok-cli links: link projects and the links between items.
//
//   links projects                                ID|NAME per project
//   links add-project NAME --notes TEXT
//   links change-project NAME [--name N2] [--notes TEXT]
//   links delete-project NAME                     with its links; only with --yes
//   links add --project P ITEM ITEM
//   links list ITEM [--project P]                 PROJECT|KIND|LINE 1|LINE 2 per partner
//   links delete --project P ITEM ITEM            only with --yes
//   links delete-all --project P                  only with --yes
//
// Items are named as in item_reference.h. The project list is made with its
// two defaults when every project id is free, as every list of the organizer
// does.
#include <cstdio>
#include <optional>
#include <string>

#include "common/result.h"
#include "common/string_ids.h"
#include "item_reference.h"
#include "links/link_texts.h"
#include "links/links_module.h"
#include "session.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// Holds the session and the links module for one verb. Open must succeed before Project, Item or
// IsFirst are called, since they use links and session.workspace.
struct OpenLinks {
  // 0, or 1 after a message.
  int Open(Context& context) {
    // A non-zero value from OpenSession has already been reported and becomes the exit code.
    if (int e = OpenSession(context, &session)) return e;
    links = session.workspace->Find<LinksModule>();
    if (links == nullptr) return Fail("The links are not part of this build.");
    return 0;
  }
  // The project named `name`; nullopt after a message.
  std::optional<LinkProject> Project(const std::string& name) {
    std::optional<LinkProject> p = links->projects().FindByName(name);
    // The message is printed here, and the caller turns nullopt into exit 1.
    if (!p) Fail("There is no link project named \"" + name + "\".");
    return p;
  }
  std::optional<ItemRef> Item(const std::string& name) {
    std::string problem;
    std::optional<ItemRef> item = ResolveItem(*session.workspace, name, &problem);
    if (!item) Fail(problem);
    return item;
  }
  // Whether `project` is the first of the list (refused with 2207).
  bool IsFirst(const LinkProject& project) {
    // The whole list is read on every call; an empty list means no project is first.
    std::vector<LinkProject> all = links->projects().List();
    return !all.empty() && all.front().id == project.id;
  }

  Session session;
  LinksModule* links = nullptr;
};

// Returns 0 when the name fits, or the result of args.Problem after printing the limit.
int CheckName(Args& args, const std::string& name) {
  if (name.empty() || name.size() > kProjectNameMax)
    return args.Problem("A project's name takes 1 to 49 characters.");
  return 0;
}

int Projects(Context& context) {
  if (!NoLeftover(context.args)) return 1;
  OpenLinks open;
  if (int e = open.Open(context)) return e;
  // Prints in the order List returns, one "id|name" line each.
  for (const LinkProject& p : open.links->projects().List()) {
    std::printf("%d|%s\n", p.id, p.name.c_str());
  }
  return 0;
}

int AddProject(Context& context) {
  Args& args = context.args;
  std::optional<std::string> name = args.TakePositional();
  std::optional<std::string> notes = args.Take("--notes", Need::kRequired);
  if (!name) return args.Problem("links add-project needs the project's NAME.");
  // The --notes value is read only once args.failed() is false. The name is checked before the
  // notes.
  if (args.failed() || CheckName(args, *name) != 0) return 1;
  if (notes->empty() || notes->size() > kProjectNotesMax)
    return args.Problem("--notes takes 1 to 15000 characters.");
  if (!NoLeftover(args)) return 1;
  OpenLinks open;
  if (int e = open.Open(context)) return e;
  // A duplicate name is refused before anything is written.
  if (open.links->projects().FindByName(*name))
    return Fail("A link project named \"" + *name + "\" already exists.");
  // The linking session is cancelled before the list changes.
  open.links->session().Cancel();
  return open.links->projects().Add(*name, *notes) == kOk ? 0 : 1;
}

int ChangeProject(Context& context) {
  Args& args = context.args;
  std::optional<std::string> name = args.TakePositional();
  std::optional<std::string> new_name = args.Take("--name");
  std::optional<std::string> notes = args.Take("--notes");
  if (!name) return args.Problem("links change-project needs the project's NAME.");
  if (args.failed()) return 1;
  // A change with neither option would do nothing, so it is refused as a usage problem.
  if (!new_name && !notes) return args.Problem("links change-project needs --name or --notes.");
  if (new_name && CheckName(args, *new_name) != 0) return 1;
  if (notes && (notes->empty() || notes->size() > kProjectNotesMax))
    return args.Problem("--notes takes 1 to 15000 characters.");
  if (!NoLeftover(args)) return 1;
  OpenLinks open;
  if (int e = open.Open(context)) return e;
  std::optional<LinkProject> project = open.Project(*name);
  if (!project) return 1;
  // The first project cannot be renamed or changed: the host shows the fixed message and the run
  // exits 1.
  if (open.IsFirst(*project)) {
    context.host->Inform(kStrDailyProjectFixed);
    return 1;
  }
  // Keeping the same name is allowed; taking the name of another project is refused.
  if (new_name && *new_name != *name && open.links->projects().FindByName(*new_name))
    return Fail("A link project named \"" + *new_name + "\" already exists.");
  // Without --name the project keeps its name. The notes are passed on as an optional.
  return open.links->projects().Change(*project, new_name.value_or(project->name), notes) == kOk
             ? 0
             : 1;
}

int DeleteProject(Context& context) {
  Args& args = context.args;
  std::optional<std::string> name = args.TakePositional();
  if (!name) return args.Problem("links delete-project needs the project's NAME.");
  if (!NoLeftover(args)) return 1;
  OpenLinks open;
  if (int e = open.Open(context)) return e;
  std::optional<LinkProject> project = open.Project(*name);
  if (!project) return 1;
  if (open.IsFirst(*project)) {
    context.host->Inform(kStrDailyProjectFixed);
    return 1;
  }
  // With CliHost this is No unless --yes was given; the run then exits 1 before anything is
  // deleted.
  if (!context.host->Ask(kStrDeleteLinkProject)) return 1;
  // The links go first, so that no link outlives its project.
  if (open.links->service().DeleteProjectLinks(project->id) != kOk) {
    // The links could not be deleted, so the project is not removed either.
    context.host->Inform(kStrLinkDeleteFailed);
    return 1;
  }
  return open.links->projects().Remove(*project) == kOk ? 0 : 1;
}

// --project P and two items; false after a message.
bool TwoItems(Context& context, OpenLinks& open, LinkProject* project, ItemRef* a, ItemRef* b) {
  Args& args = context.args;
  std::optional<std::string> project_name = args.Take("--project", Need::kRequired);
  std::optional<std::string> first = args.TakePositional();
  std::optional<std::string> second = args.TakePositional();
  if (args.failed()) return false;
  if (!first || !second) {
    args.Problem("Name two items.");
    return false;
  }
  // Open is called here, so Add and Delete must not call it again.
  if (!NoLeftover(args) || open.Open(context) != 0) return false;
  std::optional<LinkProject> p = open.Project(*project_name);
  std::optional<ItemRef> x = p ? open.Item(*first) : std::nullopt;
  std::optional<ItemRef> y = x ? open.Item(*second) : std::nullopt;
  if (!y) return false;
  *project = *p;
  *a = *x;
  *b = *y;
  return true;
}

int Add(Context& context) {
  OpenLinks open;
  LinkProject project;
  ItemRef a, b;
  if (!TwoItems(context, open, &project, &a, &b)) return 1;
  // The link is made by the same steps as interactive linking: choose the project, start, pick the
  // first item, then complete with the second. Only kLinked counts as success.
  LinkingSession& session = open.links->session();
  session.set_project(project.id);
  session.Start();
  session.BeginLink(a);
  return session.CompleteLink(b) == LinkOutcome::kLinked ? 0 : 1;
}

int Delete(Context& context) {
  OpenLinks open;
  LinkProject project;
  ItemRef a, b;
  if (!TwoItems(context, open, &project, &a, &b)) return 1;
  // Exists gives nullopt when the read fails; that and false both produce the same "not linked"
  // message.
  std::optional<bool> linked = open.links->store().Exists(a.id, b.id, project.id);
  if (!linked || !*linked) return Fail("Those items are not linked in " + project.name + ".");
  // No Ask is made in this verb; DeleteLink is given kStrDeleteItemLink as its message id.
  return open.links->service().DeleteLink(a.id, b.id, project.id, kStrDeleteItemLink) == kOk ? 0
                                                                                             : 1;
}

int DeleteAll(Context& context) {
  Args& args = context.args;
  std::optional<std::string> project_name = args.Take("--project", Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenLinks open;
  if (int e = open.Open(context)) return e;
  std::optional<LinkProject> project = open.Project(*project_name);
  if (!project) return 1;
  // Every link of the project is deleted only after a Yes; the project itself stays.
  if (!context.host->Ask(kStrDeleteProjectLinks)) return 1;
  if (open.links->service().DeleteProjectLinks(project->id) != kOk) {
    context.host->Inform(kStrLinkDeleteFailed);
    return 1;
  }
  return 0;
}

// "line 1|line 2" of a summary.
std::string Fields(const std::string& summary) {
  std::string out = summary;
  const size_t newline = out.find('\n');
  if (newline != std::string::npos) out[newline] = '|';
  for (char& c : out) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return out;
}

int List(Context& context) {
  Args& args = context.args;
  std::optional<std::string> project_name = args.Take("--project");
  std::optional<std::string> item_name = args.TakePositional();
  if (!item_name) return args.Problem("links list needs an ITEM.");
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenLinks open;
  if (int e = open.Open(context)) return e;
  std::vector<LinkProject> projects;
  // A named project limits the search; otherwise every project is searched in list order.
  if (project_name) {
    std::optional<LinkProject> p = open.Project(*project_name);
    if (!p) return 1;
    projects.push_back(*p);
  } else {
    projects = open.links->projects().List();
  }
  // The item is resolved after the project, so an unknown project is reported first.
  std::optional<ItemRef> item = open.Item(*item_name);
  if (!item) return 1;
  LinkableItems* items = open.links->items();
  for (const LinkProject& p : projects) {
    std::optional<std::vector<LinkRecord>> partners =
        open.links->service().Partners(item->id, p.id);
    // A failed read ends the run with exit 1, even if lines for earlier projects were already
    // printed.
    if (!partners) return Fail("The links cannot be read.");
    for (const LinkRecord& r : *partners) {
      // r.second is the partner side of the record. An unreadable partner prints "?|?", so the
      // line still has four fields.
      std::optional<LinkedItem> partner = items->Read(r.second);
      const std::string summary =
          partner ? ItemSummary(r.second.kind, *partner, context.national) : "?|?";
      std::printf("%s|%s|%s\n", p.name.c_str(), ItemKindName(r.second.kind),
                  Fields(summary).c_str());
    }
  }
  return 0;
}

// "links" followed by a missing or unknown subverb prints the list of the eight names and exits 1.
int Run(Context& context) {
  return RunSubVerb(context, "links",
                    {
                        {"projects", &Projects},
                        {"add-project", &AddProject},
                        {"change-project", &ChangeProject},
                        {"delete-project", &DeleteProject},
                        {"add", &Add},
                        {"list", &List},
                        {"delete", &Delete},
                        {"delete-all", &DeleteAll},
                    });
}

}  // namespace

// The single links verb: its name, the help text, and Run as its entry point.
std::vector<Verb> LinksVerbs() {
  return {{"links",
           "links projects|add-project|change-project|delete-project|add|list|delete|"
           "delete-all ...   link projects and links between items\n"
           "    links projects                     ID|NAME per project\n"
           "    links add-project NAME --notes TEXT\n"
           "    links change-project NAME [--name N2] [--notes TEXT]\n"
           "    links delete-project NAME          (deletes its links; only with --yes)\n"
           "    links add --project P ITEM ITEM\n"
           "    links list ITEM [--project P]      PROJECT|KIND|LINE 1|LINE 2 per partner\n"
           "    links delete --project P ITEM ITEM (only with --yes)\n"
           "    links delete-all --project P       (only with --yes)\n"
           "    ITEM: calendar:YYYY-MM-DD@HH:MM  todo:YYYY-MM-DD#N  planner:YYYY-MM-DD@COLOUR\n"
           "          address:TYPE#N  note:FOLDER/TITLE",
           &Run}};
}

}  // namespace tarvok::cli
