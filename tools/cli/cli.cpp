/*
 * Implements the terminal Host and the shared helpers of the verbs. Messages go to stderr, and
 * questions print the fixed answer taken from --yes. RunSubVerb takes the next positional argument
 * and dispatches on it; NoLeftover reports any arguments a verb left unread.
 */
#include "cli.h"

#include <cstdio>
#include <cstdlib>

namespace tarvok::cli {

void CliHost::Inform(int, const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

bool CliHost::Ask(int, const std::string& text) {
  // The answer is printed after the question, so stderr shows what was decided on the user's
  // behalf.
  std::fprintf(stderr, "%s %s\n", text.c_str(), yes_ ? "Yes" : "No");
  return yes_;
}

void CliHost::Fatal(int, const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::exit(1);
}

bool CliHost::StartProgram(const std::string&, const std::vector<std::string>&) { return false; }

int Fail(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return 1;
}

int RunSubVerb(Context& context, const char* group, std::initializer_list<SubVerb> subverbs) {
  std::optional<std::string> what = context.args.TakePositional();
  std::string names;
  size_t i = 0;
  for (const SubVerb& subverb : subverbs) {
    if (what && *what == subverb.name) return subverb.run(context);
    // Builds the list of choices for the error, e.g. for a, b and c: "a, b or c".
    if (i > 0) names += i + 1 == subverbs.size() ? " or " : ", ";
    names += subverb.name;
    ++i;
  }
  return Fail(std::string(group) + " needs " + names + ".");
}

bool NoLeftover(const Args& args) {
  auto left = args.Leftover();
  if (left.empty()) return true;
  std::string all;
  for (const auto& a : left) all += " " + a;
  std::fprintf(stderr, "Unexpected arguments:%s\n", all.c_str());
  return false;
}

}  // namespace tarvok::cli
