#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace net {

/// A TCP relay on this machine in front of a server's port, which can strand the links through it as a network that
/// goes dead under a phone would: the client's end closes, while the server's end stays open and silent, so that the
/// server holds on to that connection until it is let go. New links through it work as ever.
class StrandingRelay {
 public:
  explicit StrandingRelay(int serverPort);
  ~StrandingRelay();
  StrandingRelay(const StrandingRelay&) = delete;
  StrandingRelay& operator=(const StrandingRelay&) = delete;

  /// Zero when it could not listen.
  int Port() const { return port; }
  /// Closes the client's end of every link now, and keeps the server's end open and unread.
  void Strand();
  /// Closes the server's end of every stranded link: the server sees those connections go.
  void LetGo();

 private:
  enum class Ask { Nothing, Strand, LetGo };
  struct Link {
    int client = -1, server = -1;
  };
  void Run();
  void Do(Ask ask);
  void Accept();
  /// Passes on what one end sent; false when that end has closed.
  static bool Pass(int from, int to);

  int serverPort = 0;
  int listening = -1;
  int port = 0;
  std::vector<Link> links;
  std::vector<int> stranded;  // the server's ends
  std::mutex mutex;
  std::condition_variable done;
  Ask asked = Ask::Nothing;
  bool stopping = false;
  std::thread thread;
};

}  // namespace net
