// What every verb of tarvok-cli gets: the global options, the verb's own
// arguments, and a Host that prints.
#ifndef TARVOK_TOOLS_CLI_CLI_H_
#define TARVOK_TOOLS_CLI_CLI_H_

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "args.h"
#include "common/host.h"
#include "dates/date.h"
#include "platform/file.h"
#include "platform/national_settings.h"

namespace tarvok::cli {

// Messages go to stderr as their texts; questions are answered Yes only with
// --yes; a fatal error prints and ends the run with exit code 1.
class CliHost final : public Host {
 public:
  explicit CliHost(bool yes) : yes_(yes) {}
  void Inform(int id, const std::string& text) override;
  bool Ask(int id, const std::string& text) override;
  [[noreturn]] void Fatal(int id, const std::string& text) override;
  void Beep() override {}
  void PlaySound(int) override {}
  void BeginWait() override {}
  void EndWait() override {}
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
  void OpenHelp(const std::string&, const std::string&) override {}
  using Host::Ask;
  using Host::Fatal;
  using Host::Inform;

 private:
  bool yes_;
};

struct Context {
  std::string root;
  std::optional<std::string> user;
  std::optional<std::string> password;
  std::optional<Date> today;
  NationalSettings national;
  bool yes = false;
  Args args{{}};
  Host* host = nullptr;
  FileSystem* fs = nullptr;  // every file of the run goes through it
};

// Prints a refusal or usage problem to stderr; returns 1 for `return Fail(...)`.
int Fail(const std::string& text);
// Complains about arguments a verb did not take; true when there were none.
bool NoLeftover(const Args& args);

// One subverb of a verb group ("notes add", "links list").
struct SubVerb {
  const char* name;
  int (*run)(Context&);
};
// Takes the subverb's name from the command line and runs it; an unknown or
// missing one fails with "GROUP needs A, B or C.".
int RunSubVerb(Context& context, const char* group, std::initializer_list<SubVerb> subverbs);

}  // namespace tarvok::cli

#endif  // TARVOK_TOOLS_CLI_CLI_H_
