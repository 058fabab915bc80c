/*
 * Finds or starts a backend process on this machine, in two ways. EnsureLocalBackend serves the
 * game: it probes the plan's port and, if nothing answers, launches a detached process that it
 * keeps no handle to. BackendChild serves a tool: it keeps the process id, so its destructor can
 * stop and reap the process. Both look up the program with LocalBackendProgram, build the argument
 * list before forking, and then poll IsListening until the port answers or a limit is reached.
 */
#include "online/backend/LocalBackend.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "online/backend/BackendAddress.h"

namespace pyre {
LocalBackendPlan& TheLocalBackendPlan() {
  static LocalBackendPlan plan;
  return plan;
}

bool IsListening(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  if (probe < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A refusal on loopback comes at once; there is nothing to wait for.
  const bool answers = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(probe);
  return answers;
}

std::filesystem::path LocalBackendProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // The folder comes from the running executable, not from the working directory, so it does not
  // matter where the game was launched from.
  const std::filesystem::path program = self.parent_path() / "pyrelune-backend";
  return std::filesystem::exists(program, error) ? program : std::filesystem::path();
}

bool EnsureLocalBackend() {
  const LocalBackendPlan& plan = TheLocalBackendPlan();
  if (IsListening(plan.port)) return true;
  const std::filesystem::path program = LocalBackendProgram();
  if (program.empty()) {
    Log::Warning("No backend answers on this machine, and there is no pyrelune-backend beside the game to start");
    return false;
  }
  // The arguments are text, so a plan of 5 minutes is passed as "5.000000".
  const std::string portText = std::to_string(plan.port);
  const std::string idleText = std::to_string(plan.idleExitMinutes);
  std::vector<std::string> args{program.string(), "--port", portText, "--idle-exit", idleText};
  if (!plan.dir.empty()) args.insert(args.end(), {"--dir", plan.dir.string()});
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not grow or change after this loop; execv
  // also needs the closing null.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // Twice forked, so that the backend belongs to no game and outlives it, and leaves no zombie behind.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setsid();
    // The middle process exits at once, which lets the waitpid below return promptly and hands the
    // backend over to the system for reaping.
    if (fork() != 0) _exit(0);
    const int nothing = open("/dev/null", O_RDWR);
    if (nothing >= 0) {
      dup2(nothing, STDIN_FILENO);
      dup2(nothing, STDOUT_FILENO);
      dup2(nothing, STDERR_FILENO);
    }
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit ends the forked copy without running the game's exit
    // handlers.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The first connection goes better when it has something to meet; a backend that is slow to come is met later.
  for (int wait = 0; wait < 300 && !IsListening(plan.port); ++wait) usleep(10000);
  Log::Info("Started this machine's backend on port " + portText);
  return true;
}

int FreeLoopbackPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  if (probe < 0) return 0;
  sockaddr_in address{};
  // The port is left at 0, which asks the kernel to choose a free one; getsockname then reads back
  // which it was.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  const bool bound = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                     getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(probe);
  return bound ? ntohs(address.sin_port) : 0;
}

BackendChild::BackendChild(const std::filesystem::path& dir, std::vector<std::string> settings)
    : port(FreeLoopbackPort()) {
  const std::filesystem::path program = LocalBackendProgram();
  if (program.empty() || port == 0) {
    Log::Warning("There is no pyrelune-backend beside this program to start");
    return;
  }
  std::vector<std::string> args{program.string(), "--port", std::to_string(port), "--dir", dir.string()};
  args.insert(args.end(), settings.begin(), settings.end());
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid = fork();
  if (pid == 0) {
    // The setting carries over execv, so it is made here, in the child, before the program is
    // replaced.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nothing = open("/dev/null", O_RDWR);
    if (nothing >= 0) {
      dup2(nothing, STDIN_FILENO);
      dup2(nothing, STDOUT_FILENO);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  // It is ready once it listens; one that ends first failed, and said why on the error stream.
  for (int wait = 0; wait < 500 && pid > 0 && !IsListening(port); ++wait) {
    // A child that has ended is reaped here, and pid becomes -1 so that Url() stays empty and the
    // destructor signals nothing.
    if (waitpid(pid, nullptr, WNOHANG) == pid) pid = -1;
    usleep(10000);
  }
  if (pid > 0 && !IsListening(port)) Log::Warning("pyrelune-backend did not start listening");
}

BackendChild::~BackendChild() {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // The child gets about 3 seconds to end on SIGTERM; after that SIGKILL ends it, and the last
  // waitpid reaps it.
  for (int wait = 0; wait < 300; ++wait) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::string BackendChild::Url() const { return pid > 0 ? LocalBackendUrl(port) : std::string(); }

}  // namespace pyre
