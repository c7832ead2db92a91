// Start-up on a heavy installation: the organizer from process start to its
// Calendar day page painted, against a bare Qt window with one label, both
// started the same way (spawned from here, offscreen platform, alternating
// in the same run), with the peak memory of each; then the batch interface
// over the same installation: `calendar list` over its last year and `check`
// over the whole of it.
//
// Usage: startup_bench [runs [ROOT]]
//   ROOT is a heavy installation; by default $TMPDIR/tarvok-heavy (else
//   /tmp/tarvok-heavy), made with tarvok-heavy when it is not there yet. The
//   probes (organizer_probe, bare_window_probe), tarvok-heavy and tarvok-cli
//   are found beside this program and one level up.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench_support.h"

extern char** environ;

namespace tarvok {
namespace {

int64_t NowNs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string Directory(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string Beside(const std::string& name) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  Require(n > 0, "find this program");
  self[n] = '\0';
  const std::string here = Directory(self);
  for (const std::string& candidate : {here + "/" + name, Directory(here) + "/" + name}) {
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  std::fprintf(stderr, "failed: %s is not built\n", name.c_str());
  std::exit(1);
}

struct Finished {
  int64_t started_ns = 0;
  int64_t ended_ns = 0;
  int status = -1;
  std::string out;
};

// Runs `argv` with `extra` added to the environment, stdout captured (to
// /dev/null when `keep` is false) and stderr dropped, and waits for it.
Finished Run(const std::vector<std::string>& argv, const std::vector<std::string>& extra,
             bool keep = true) {
  std::vector<std::string> env_strings;
  for (char** e = environ; *e != nullptr; ++e) {
    bool replaced = false;
    for (const std::string& x : extra) {
      replaced |= std::strncmp(*e, x.c_str(), x.find('=') + 1) == 0;
    }
    if (!replaced) env_strings.push_back(*e);
  }
  for (const std::string& x : extra) env_strings.push_back(x);
  std::vector<char*> env;
  for (std::string& s : env_strings) env.push_back(s.data());
  env.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> arg_pointers;
  for (std::string& a : args) arg_pointers.push_back(a.data());
  arg_pointers.push_back(nullptr);

  int pipe_fds[2];
  Require(pipe(pipe_fds) == 0, "a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (keep) {
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // What the programs say on stderr (Qt's notes on the offscreen platform)
  // is no part of the measurement.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  Finished finished;
  pid_t pid;
  finished.started_ns = NowNs();
  Require(posix_spawn(&pid, args[0].c_str(), &actions, nullptr, arg_pointers.data(),
                      env.data()) == 0,
          "start a program");
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    finished.out.append(buffer, static_cast<size_t>(n));
  }
  close(pipe_fds[0]);
  Require(waitpid(pid, &finished.status, 0) == pid, "wait for a program");
  finished.ended_ns = NowNs();
  return finished;
}

struct Startup {
  double ms = 0;
  double peak_mb = 0;
};

// One start of a probe: from the spawn to the paint it reports.
Startup Probe(const std::string& program, const std::string& root) {
  Finished f = Run({program}, {"QT_QPA_PLATFORM=offscreen", "TARVOK_ROOT=" + root});
  long long painted = 0;
  long peak_kb = 0;
  if (std::sscanf(f.out.c_str(), "painted %lld %ld", &painted, &peak_kb) != 2) {
    std::fprintf(stderr, "failed: %s did not paint (status %d): %s\n", program.c_str(), f.status,
                 f.out.c_str());
    std::exit(1);
  }
  return {static_cast<double>(painted - f.started_ns) / 1e6, static_cast<double>(peak_kb) / 1024};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int Main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const char* tmp = std::getenv("TMPDIR");
  const std::string root =
      argc > 2 ? argv[2] : std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                               "/tarvok-heavy";
  if (access((root + "/orgusers.ini").c_str(), F_OK) != 0) {
    Finished made = Run({Beside("tarvok-heavy"), root}, {});
    Require(made.status == 0, "make the heavy installation");
    std::printf("%s", made.out.c_str());
  }
  const std::string organizer = Beside("organizer_probe");
  const std::string bare = Beside("bare_window_probe");
  // One start of each first, untimed, so both find the libraries and the
  // installation in the page cache.
  (void)Probe(organizer, root);
  (void)Probe(bare, root);
  std::vector<double> organizer_ms, organizer_mb, bare_ms, bare_mb;
  for (int i = 0; i < runs; ++i) {
    const Startup o = Probe(organizer, root);
    const Startup b = Probe(bare, root);
    organizer_ms.push_back(o.ms);
    organizer_mb.push_back(o.peak_mb);
    bare_ms.push_back(b.ms);
    bare_mb.push_back(b.peak_mb);
  }
  std::printf("%-40s %12s %12s %8s\n", "start-up (median of runs)", "organizer", "bare window",
              "ratio");
  std::printf("%-40s %9.1f ms %9.1f ms %8.2f\n", "process start to day page painted",
              Median(organizer_ms), Median(bare_ms), Median(organizer_ms) / Median(bare_ms));
  std::printf("%-40s %9.1f MB %9.1f MB %8.2f\n", "peak resident memory", Median(organizer_mb),
              Median(bare_mb), Median(organizer_mb) / Median(bare_mb));

  // The batch interface over the same installation.
  const std::string cli = Beside("tarvok-cli");
  time_t now = time(nullptr);
  const int year = localtime(&now)->tm_year + 1900;
  const std::string from = std::to_string(year) + "-01-01";
  const std::string to = std::to_string(year) + "-12-31";
  struct Verb {
    const char* name;
    std::vector<std::string> args;
  };
  const Verb verbs[] = {
      {"tarvok-cli calendar list (a year)", {"calendar", "list", "--from", from, "--to", to}},
      {"tarvok-cli check (everything)", {"check"}},
  };
  for (const Verb& verb : verbs) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
      std::vector<std::string> args = {cli, "--root", root, "--user", "Heavy"};
      args.insert(args.end(), verb.args.begin(), verb.args.end());
      Finished f = Run(args, {}, /*keep=*/false);
      Require(WIFEXITED(f.status) && WEXITSTATUS(f.status) == 0, verb.name);
      ms.push_back(static_cast<double>(f.ended_ns - f.started_ns) / 1e6);
    }
    std::printf("%-40s %9.1f ms\n", verb.name, Median(ms));
  }
  return 0;
}

}  // namespace
}  // namespace tarvok

int main(int argc, char** argv) { return tarvok::Main(argc, argv); }
