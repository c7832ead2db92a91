// Running tarvok-cli as its own process over a temporary installation, for
// the end-to-end tests of the verbs.
#ifndef TARVOK_TOOLS_CLI_CLI_TEST_SUPPORT_H_
#define TARVOK_TOOLS_CLI_CLI_TEST_SUPPORT_H_

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testing/file_bytes.h"
#include "testing/temp_dir.h"

namespace tarvok {

struct CliRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// A shell word holding `arg` exactly.
inline std::string ShellQuote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A fixture with an installation root of its own; Cli() runs the program on
// it with the given arguments and collects what it printed.
class CliTest : public ::testing::Test {
 protected:
  CliRun Cli(const std::vector<std::string>& args) {
    std::string command = ShellQuote(TARVOK_CLI_PATH) + " --root " + ShellQuote(root_.path());
    for (const std::string& a : args) command += " " + ShellQuote(a);
    command += " >" + ShellQuote(io_.File("out")) + " 2>" + ShellQuote(io_.File("err"));
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(io_.File("out")),
            FileBytes(io_.File("err"))};
  }

  TempDir root_;
  TempDir io_;
};

}  // namespace tarvok

#endif  // TARVOK_TOOLS_CLI_CLI_TEST_SUPPORT_H_
