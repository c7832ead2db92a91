/*
 * Reads a verb's arguments by consuming them: each Take call removes the entries it matches from
 * args_, so whatever no call took is left for Leftover. The typed takers (date, time, number,
 * choice) build on Take and the free Parse functions, then add their own range checks and
 * messages. Every problem goes through Problem, which prints only the first one and sets a sticky
 * failed_. A verb can therefore take all its options and check failed() once at the end.
 */
#include "args.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "common/format.h"

namespace tarvok::cli {

// Later problems are still recorded in failed_, but their text is dropped. The return value 1 lets
// a caller write return args.Problem(...).
int Args::Problem(const std::string& text) {
  if (!failed_) std::fprintf(stderr, "%s\n", text.c_str());
  failed_ = true;
  return 1;
}

// The first exact match wins. When the name is the last entry and has no value, nothing is
// removed, so the name is left over and the option counts as absent.
std::optional<std::string> Args::Take(const std::string& name, Need need) {
  for (size_t i = 0; i < args_.size(); ++i) {
    if (args_[i] != name) continue;
    if (i + 1 >= args_.size()) break;  // the value is missing
    std::string value = args_[i + 1];
    // Both the name and its value are erased, so a later Take, TakePositional or Leftover never
    // sees them.
    args_.erase(args_.begin() + i, args_.begin() + i + 2);
    return value;
  }
  if (need == Need::kRequired) Problem(name + " is needed.");
  return std::nullopt;
}

// Only the first occurrence is removed, so a repeated flag is still there as a leftover.
bool Args::TakeFlag(const std::string& name) {
  for (size_t i = 0; i < args_.size(); ++i) {
    if (args_[i] == name) {
      args_.erase(args_.begin() + i);
      return true;
    }
  }
  return false;
}

std::optional<std::string> Args::TakePositional() {
  for (size_t i = 0; i < args_.size(); ++i) {
    // Any entry that does not start with "--" counts, including an option's value that has not
    // been taken yet. Call this before the named options only when the positional comes first.
    if (args_[i].rfind("--", 0) != 0) {
      std::string value = args_[i];
      args_.erase(args_.begin() + i);
      return value;
    }
  }
  return std::nullopt;
}

std::optional<Date> Args::TakeDate(const std::string& name, Need need) {
  // The option is taken as optional so that Take prints no generic message; the message that names
  // the YYYY-MM-DD form is given here instead.
  std::optional<std::string> text = Take(name);
  if (!text) {
    if (need == Need::kRequired) Problem(name + " YYYY-MM-DD is needed.");
    return std::nullopt;
  }
  std::optional<Date> date = ParseIsoDate(*text);
  if (!date) {
    Problem(name + " takes a date YYYY-MM-DD, not \"" + *text + "\".");
    return std::nullopt;
  }
  // A negative day number is read as a date outside kYearBase..kLastYear. ParseIsoDate has checked
  // only the shape.
  if (DayNumber(*date) < 0) {
    Problem(Format("%s %s is not a day between %d-01-01 and %d-12-31.", name.c_str(), text->c_str(),
                   kYearBase, kLastYear));
    return std::nullopt;
  }
  return date;
}

std::optional<TimeOfDay> Args::TakeTime(const std::string& name, Need need) {
  std::optional<std::string> text = Take(name);
  if (!text) {
    if (need == Need::kRequired) Problem(name + " HH:MM is needed.");
    return std::nullopt;
  }
  std::optional<TimeOfDay> time = ParseTime(*text);
  // The parse result is returned either way, so a malformed time gives nullopt after its problem.
  if (!time) Problem(name + " takes a time HH:MM from 00:00 to 23:59, not \"" + *text + "\".");
  return time;
}

std::optional<int> Args::TakeInt(const std::string& name, int min, int max, Need need) {
  std::optional<std::string> text = Take(name);
  if (!text) {
    if (need == Need::kRequired) Problem(Format("%s %d..%d is needed.", name.c_str(), min, max));
    return std::nullopt;
  }
  std::optional<int> value = ParseInt(*text);
  // ParseInt already caps the value at ±100000; min and max narrow it further. For example,
  // "--from 24" with 0..23 is refused here.
  if (!value || *value < min || *value > max) {
    Problem(Format("%s takes a number from %d to %d, not \"%s\".", name.c_str(), min, max,
                   text->c_str()));
    return std::nullopt;
  }
  return value;
}

std::optional<int> Args::TakeChoice(const std::string& name,
                                    std::initializer_list<std::pair<const char*, int>> choices,
                                    Need need) {
  // The list of choices is built first so that both messages can name them, for example "cancel,
  // skip, first-free".
  std::string names;
  for (const auto& [choice, value] : choices)
    names += (names.empty() ? "" : ", ") + std::string(choice);
  std::optional<std::string> text = Take(name);
  if (!text) {
    if (need == Need::kRequired) Problem(name + " is needed: " + names + ".");
    return std::nullopt;
  }
  for (const auto& [choice, value] : choices) {
    // An exact, case-sensitive match; the first matching pair gives the value.
    if (*text == choice) return value;
  }
  Problem(name + " takes " + names + ".");
  return std::nullopt;
}

std::optional<Date> ParseIsoDate(const std::string& text) {
  Date d;
  char extra;
  // The trailing %c catches anything after the day, so "2024-01-05x" fills four fields and is
  // refused. The widths are maxima, so "2024-1-5" also parses.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &d.year, &d.month, &d.day, &extra) != 3)
    return std::nullopt;
  return d;
}

std::optional<TimeOfDay> ParseTime(const std::string& text) {
  int hour = -1, minute = -1;
  char extra;
  // As with dates, "9:5" parses as 09:05 and "09:30pm" is refused by the extra %c.
  if (std::sscanf(text.c_str(), "%2d:%2d%c", &hour, &minute, &extra) != 2) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  return From24Hour(hour, minute);
}

std::optional<int> ParseInt(const std::string& text) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  // The empty check is needed because strtol on "" leaves end at a '\0'. The *end test refuses
  // "12a". The bounds keep the cast to int exact.
  if (text.empty() || *end != '\0' || value < -100000 || value > 100000) return std::nullopt;
  return static_cast<int>(value);
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(part);
  return parts;
}

}  // namespace tarvok::cli
