#include "cli.h"

#include <cstdio>
#include <cstdlib>

namespace tarvok::cli {

void CliHost::Inform(int, const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

bool CliHost::Ask(int, const std::string& text) {
  std::fprintf(stderr, "%s %s\n", text.c_str(), yes_ ? "Yes" : "No");
  return yes_;
}

void CliHost::Fatal(int, const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::exit(1);
}

bool CliHost::StartProgram(const std::string&, const std::vector<std::string>&) { return false; }

std::optional<std::string> Args::Take(const std::string& name) {
  for (size_t i = 0; i + 1 < args_.size(); ++i) {
    if (args_[i] == name) {
      std::string value = args_[i + 1];
      args_.erase(args_.begin() + i, args_.begin() + i + 2);
      return value;
    }
  }
  return std::nullopt;
}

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
    if (args_[i].rfind("--", 0) != 0) {
      std::string value = args_[i];
      args_.erase(args_.begin() + i);
      return value;
    }
  }
  return std::nullopt;
}

int Fail(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return 1;
}

std::optional<Date> ParseIsoDate(const std::string& text) {
  Date d;
  char extra;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &d.year, &d.month, &d.day, &extra) != 3)
    return std::nullopt;
  return d;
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
