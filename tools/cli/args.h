// The one argument parser of tarvok-cli's verbs: a verb takes its options by
// name, each read and checked here, and asks at the end whether any was
// wrong. The first problem is printed (to stderr) as it is found; later ones
// are not, so the user reads one clear line.
//
//   Args& args = context.args;
//   std::optional<Date> date = args.TakeDate("--date", Need::kRequired);
//   std::optional<TimeOfDay> end = args.TakeTime("--end");
//   if (args.failed() || !NoLeftover(args)) return 1;
#ifndef TARVOK_TOOLS_CLI_ARGS_H_
#define TARVOK_TOOLS_CLI_ARGS_H_

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dates/date.h"
#include "dates/time_slot.h"

namespace tarvok::cli {

enum class Need { kOptional, kRequired };

class Args {
 public:
  explicit Args(std::vector<std::string> args) : args_(std::move(args)) {}

  // Removes "--name VALUE" and returns VALUE; nullopt when absent (a problem
  // when required).
  std::optional<std::string> Take(const std::string& name, Need need = Need::kOptional);
  // Removes "--name" and returns whether it was there.
  bool TakeFlag(const std::string& name);
  // Removes and returns the first positional, or nullopt.
  std::optional<std::string> TakePositional();

  // A date YYYY-MM-DD inside the calendar's years.
  std::optional<Date> TakeDate(const std::string& name, Need need = Need::kOptional);
  // A time HH:MM on the 24-hour clock.
  std::optional<TimeOfDay> TakeTime(const std::string& name, Need need = Need::kOptional);
  // A whole number from `min` to `max`.
  std::optional<int> TakeInt(const std::string& name, int min, int max,
                             Need need = Need::kOptional);
  // One of the named choices; its value.
  std::optional<int> TakeChoice(const std::string& name,
                                std::initializer_list<std::pair<const char*, int>> choices,
                                Need need = Need::kOptional);

  // Whether an option was missing or malformed (already printed).
  bool failed() const { return failed_; }
  // Marks a problem the verb found itself, printing `text` when it is the
  // first. Returns 1 for `return args.Problem(...)`.
  int Problem(const std::string& text);

  // Arguments left that nobody took (an option the verb does not know).
  std::vector<std::string> Leftover() const { return args_; }

 private:
  std::vector<std::string> args_;
  bool failed_ = false;
};

// "YYYY-MM-DD" → date (not checked for existence); nullopt for any other shape.
std::optional<Date> ParseIsoDate(const std::string& text);
// "HH:MM" from 00:00 to 23:59; nullopt otherwise.
std::optional<TimeOfDay> ParseTime(const std::string& text);
// A decimal number without anything after it; nullopt otherwise.
std::optional<int> ParseInt(const std::string& text);
// "a,b,c" → {"a", "b", "c"}.
std::vector<std::string> SplitList(const std::string& text);

}  // namespace tarvok::cli

#endif  // TARVOK_TOOLS_CLI_ARGS_H_
