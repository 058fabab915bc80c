#pragma once

#include <sys/types.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace net {

/// A program that a test starts and talks to by lines: its standard input and output are ours. It is ended (and
/// waited for) when the object goes, so no peer outlives its test.
class Peer {
 public:
  Peer(const std::string& program, const std::vector<std::string>& args);
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  bool Started() const { return pid > 0; }
  void Send(const std::string& line);
  /// The next line it prints, or nullopt when none comes within the seconds or it has ended.
  std::optional<std::string> ReadLine(double seconds);
  /// The first line that passes, of those that no earlier wait took or of those to come; nullopt when none does
  /// within the seconds.
  std::optional<std::string> WaitFor(const std::function<bool(const std::string&)>& wanted, double seconds);

  void Pause();  // stops it dead, as a hung machine would
  void Resume();
  /// Ends it and returns its exit status, or -1 when it was killed.
  int Stop();
  /// Waits for it to end by itself; its exit status, or nullopt when it runs on past the seconds.
  std::optional<int> WaitForExit(double seconds);

 private:
  pid_t pid = -1;
  int input = -1, output = -1;
  std::string pending;
  std::deque<std::string> unclaimed;
  std::optional<int> exitStatus;
};

/// The folder of the reference Socket.IO peers, once `npm ci` has installed them; nullopt otherwise.
std::optional<std::string> ReferencePeers();
/// Why the reference peers' tests cannot run, or empty when they can. Under CI they must.
std::string WhyNoReferencePeers();

}  // namespace net
