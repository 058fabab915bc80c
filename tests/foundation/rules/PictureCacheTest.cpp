/*
 * Runs picture downloads against a small HTTP server on the loopback interface and counts the
 * requests that reach it, which tells a cached answer from a fetched one. The fixture writes a 3
 * by 2 PNG and keeps its bytes as the server's reply. Fetch subscribes, runs frames until the
 * subscription is over and returns the width it was handed, so the tests compare widths and
 * request counts.
 */
#include "foundation/rules/PictureCache.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/data/Format.h"
#include "foundation/OnlineHooks.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

/// Answers every request on a local port with the same body.
class WebServer {
 public:
  explicit WebServer(const std::string& body) {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener, generic, size) | listen(listener, 1) | getsockname(listener, generic, &size), 0);
    url = Format("http://127.0.0.1:{0}/avatar.png", ntohs(address.sin_port));
    thread = std::jthread([this, body] { Serve("HTTP/1.0 200 OK\r\n\r\n" + body); });
  }

  ~WebServer() {
    // Shutting the socket down makes the blocked accept fail, which ends the loop in Serve and
    // lets the join return. The descriptor is closed last, when the thread no longer uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string url;
  std::atomic<int> requests = 0;

 private:
  void Serve(const std::string& reply) {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
      std::array<char, 4096> request;
      recv(client, request.data(), request.size(), 0);
      // Counted before the reply goes out, so a caller that has the picture also sees its request
      // in the count.
      ++requests;
      // MSG_NOSIGNAL keeps a client that hung up early from ending the process with SIGPIPE.
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread thread;
};

struct Online : OnlineHooks {
  bool IsNetworkReachable() override { return true; }
};

class PictureCacheTest : public EngineTest {
 protected:
  PictureCacheTest() {
    setenv("no_proxy", "127.0.0.1", 1);
    Picture(3, 2).SavePng(file);
    std::ifstream stream(file);
    png.assign(std::istreambuf_iterator<char>(stream), {});
  }

  /// The width of the picture that arrives, or 0.
  int Fetch(const std::string& url) {
    // Stays 0 when the callback never runs, which is how a failed download shows.
    int width = 0;
    const Subscription fetch =
        Helper::DownloadOrCache(url).Subscribe({}, [&](const Picture& picture) { width = picture.width; });
    while (!fetch.IsOver()) RunFrames(1);
    return width;
  }

  std::filesystem::path file = folder / "avatar.png";
  std::string png;
};

TEST_F(PictureCacheTest, AnOldPictureIsFetchedAgainOnlyWhenOnline) {
  WebServer server(png);
  EXPECT_EQ(Fetch(server.url), 3);
  Clock::Advance(TimeSpan::FromDays(3));
  EXPECT_EQ(Fetch(server.url), 3);
  EXPECT_EQ(server.requests, 1);

  InstallHooks<OnlineHooks>(std::make_unique<Online>());
  // The old copy is still handed over, and one request renews it; the next fetch finds it fresh,
  // so the count stays at 2.
  EXPECT_EQ(Fetch(server.url), 3);
  EXPECT_EQ(server.requests, 2) << "showing the cached picture did not renew it";
  EXPECT_EQ(Fetch(server.url), 3);
  EXPECT_EQ(server.requests, 2);
}

TEST_F(PictureCacheTest, OnlyPicturesFromTheWebAreTaken) {
  EXPECT_EQ(Fetch("file://" + file.string()), 0);
  EXPECT_EQ(Fetch(file.string()), 0);
  EXPECT_EQ(Fetch("http://127.0.0.1:1/nobody"), 0);

  const auto fileCount = [&] { return std::distance(std::filesystem::directory_iterator(config.dataDir), {}); };
  const auto before = fileCount();
  // The status is 200 but the body is no picture. It must not be kept, so the number of files in
  // the data folder is compared too.
  WebServer server("<html>Sign in to use this network</html>");
  EXPECT_EQ(Fetch(server.url), 0);
  EXPECT_EQ(fileCount(), before);
}

}  // namespace

}  // namespace pyre
