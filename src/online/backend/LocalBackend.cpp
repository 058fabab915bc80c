#include "online/backend/LocalBackend.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"

namespace pyre {
namespace {

constexpr int kIdleExitMinutes = 5;

}  // namespace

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
  const std::filesystem::path program = self.parent_path() / "pyrelune-backend";
  return std::filesystem::exists(program, error) ? program : std::filesystem::path();
}

bool EnsureLocalBackend(int port) {
  if (IsListening(port)) return true;
  const std::filesystem::path program = LocalBackendProgram();
  if (program.empty()) {
    Log::Warning("No backend answers on this machine, and there is no pyrelune-backend beside the game to start");
    return false;
  }
  const std::string portText = std::to_string(port);
  const std::string idleText = std::to_string(kIdleExitMinutes);
  // Twice forked, so that the backend belongs to no game and outlives it, and leaves no zombie behind.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setsid();
    if (fork() != 0) _exit(0);
    const int nothing = open("/dev/null", O_RDWR);
    if (nothing >= 0) {
      dup2(nothing, STDIN_FILENO);
      dup2(nothing, STDOUT_FILENO);
      dup2(nothing, STDERR_FILENO);
    }
    execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--idle-exit", idleText.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Log::Info("Started this machine's backend on port " + portText);
  return true;
}

}  // namespace pyre
