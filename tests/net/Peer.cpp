/*
 * Runs a child program with pipes on its standard input and output, so that a test can talk with
 * it line by line. ReadLine cuts lines from a buffer, and WaitFor sets aside those that nobody has
 * asked for yet. A positive pid means that the child has not been reaped; WaitForExit reaps it and
 * keeps its status for later calls. The last two functions look for the Node peers.
 */
#include "net/Peer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace net {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, since poll takes a negative time as waiting without end.
int MillisecondsLeft(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

Peer::Peer(const std::string& program, const std::vector<std::string>& args) {
  int toChild[2], fromChild[2];
  // The child's spare pipe ends close at exec, while the copies made by dup2 stay open. Otherwise
  // it would hold the write end of its own input and never see it end.
  if (pipe2(toChild, O_CLOEXEC) != 0) return;
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    return;
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes takes its peer with it
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    setpgid(0, 0);
    execvp(program.c_str(), argv.data());
    // Reached only when exec fails. _exit skips the parent's exit handlers and buffered output,
    // which fork has copied.
    _exit(127);
  }
  // While the parent held the child's write end, reading would never meet the end of the output.
  close(toChild[0]);
  close(fromChild[1]);
  input = toChild[1];
  output = fromChild[0];
  // Holds for the whole process: writing to a peer that has gone then fails instead of killing the
  // test.
  signal(SIGPIPE, SIG_IGN);
}

Peer::~Peer() {
  Stop();
  if (input >= 0) close(input);
  if (output >= 0) close(output);
}

void Peer::Send(const std::string& line) {
  const std::string whole = line + "\n";
  if (input >= 0 && write(input, whole.data(), whole.size()) < 0) {
    // It has gone: what it printed last tells the test why.
  }
}

std::optional<std::string> Peer::ReadLine(double seconds) {
  const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  for (;;) {
    // The buffer comes first, so after reading "a\nb\nc" the next call returns b without touching
    // the pipe, and c waits for its newline.
    if (const auto newline = pending.find('\n'); newline != std::string::npos) {
      std::string line = pending.substr(0, newline);
      pending.erase(0, newline + 1);
      return line;
    }
    if (output < 0) return std::nullopt;
    pollfd ready{output, POLLIN, 0};
    if (poll(&ready, 1, MillisecondsLeft(end)) <= 0) return std::nullopt;
    char buffer[4096];
    const auto got = read(output, buffer, sizeof buffer);
    if (got <= 0) {
      close(output);
      output = -1;
      continue;
    }
    pending.append(buffer, static_cast<std::size_t>(got));
  }
}

std::optional<std::string> Peer::WaitFor(const std::function<bool(const std::string&)>& wanted, double seconds) {
  // Lines passed over by earlier calls are searched first, oldest first, so a test may wait for
  // them in another order than they came.
  for (auto line = unclaimed.begin(); line != unclaimed.end(); ++line) {
    if (!wanted(*line)) continue;
    std::string found = std::move(*line);
    unclaimed.erase(line);
    return found;
  }
  const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (Clock::now() < end) {
    auto line = ReadLine(std::chrono::duration<double>(end - Clock::now()).count());
    if (!line) return std::nullopt;
    if (wanted(*line)) return line;
    unclaimed.push_back(std::move(*line));
  }
  return std::nullopt;
}

void Peer::Pause() {
  if (pid > 0) kill(pid, SIGSTOP);
}

void Peer::Resume() {
  if (pid > 0) kill(pid, SIGCONT);
}

int Peer::Stop() {
  if (pid <= 0) return exitStatus.value_or(-1);
  // A paused process does not act on SIGTERM until it continues.
  kill(pid, SIGCONT);
  kill(pid, SIGTERM);
  if (!WaitForExit(5)) {
    kill(pid, SIGKILL);
    WaitForExit(5);
  }
  return exitStatus.value_or(-1);
}

std::optional<int> Peer::WaitForExit(double seconds) {
  if (pid <= 0) return exitStatus;
  const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  // Looks at least once, even when given no time.
  do {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      // Forgets the number, which the system may give to another process that a later signal would
      // hit.
      pid = -1;
      // An end by a signal has no exit code and is told as -1.
      exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return exitStatus;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (Clock::now() < end);
  return std::nullopt;
}

std::optional<std::string> ReferencePeers() {
  const std::string folder = PYRELUNE_SOURCE_DIR "/tests/net/peers";
  if (!std::filesystem::exists(folder + "/node_modules/socket.io") ||
      !std::filesystem::exists(folder + "/node_modules/socket.io-client"))
    return std::nullopt;
  return folder;
}

std::string WhyNoReferencePeers() {
  // An empty result means that nothing is missing.
  if (std::system("node --version > /dev/null 2>&1") != 0) return "there is no node";
  if (!ReferencePeers()) return "the reference peers are not installed: npm ci --prefix tests/net/peers";
  return {};
}

}  // namespace net
