/*
 * Fetches paths over loopback with GetOnce and checks the status and the body, first from a bare
 * server with a handler of the test's own, then from the whole backend. Each server takes a free
 * port and is asked which one it got. The last test needs no connection: it checks how web
 * addresses are split into their parts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "net/SocketIoServer.h"
#include "net/Url.h"
#include "server/RunningBackend.h"
#include "server/Store.h"

// Plain GETs beside the Socket.IO path: what the backend serves of its pictures, and the game's client of them.
namespace net {
namespace {

using backend::GetOnce;

TEST(Http, AServerAnswersItsPathsAndTheClientGetsTheWholeBody) {
  ServerOptions options;
  options.port = 0;
  SocketIoServer server(options);
  // Large enough that the body is unlikely to arrive in one read, so a client that stopped early
  // would return less.
  const std::string picture(300000, 'p');
  // The handler gets the target with its query. An empty result becomes 404, and an exception
  // becomes 500 without stopping the server, which still answers the next request.
  server.OnHttpGet("/pictures/", [&](std::string_view target) -> std::optional<HttpAnswer> {
    if (target == "/pictures/boom.png") throw std::runtime_error("broken disk");
    if (target != "/pictures/flags/VN.png?x=1") return std::nullopt;
    return HttpAnswer{200, "image/png", picture};
  });
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;

  const auto whole = GetOnce(server.Port(), "/pictures/flags/VN.png?x=1");
  EXPECT_EQ(whole.status, 200);
  EXPECT_EQ(whole.body, picture);

  struct Case {
    std::string path;
    int status;
  };
  // The second path lies outside the handler's prefix. The last one is the Socket.IO path with
  // protocol version 3, which is refused with 400.
  for (const Case& refused : std::vector<Case>{{"/pictures/flags/XX.png", 404},
                                               {"/elsewhere", 404},
                                               {"/pictures/boom.png", 500},
                                               {"/socket.io/?EIO=3&transport=websocket", 400}})
    EXPECT_EQ(GetOnce(server.Port(), refused.path).status, refused.status) << refused.path;
}

TEST(Http, TheBackendServesItsBakedPicturesAndNothingElse) {
  backend::RunningBackend server(backend::OpenSqliteStore(":memory:"));
  const int port = server->Port();
  for (const char* picture : {"/pictures/flags/VN.png", "/pictures/avatars/1.png"}) {
    const auto answer = GetOnce(port, picture);
    EXPECT_EQ(answer.status, 200) << picture;
    // A PNG file starts with these bytes, so an error page sent with status 200 would not pass.
    EXPECT_TRUE(answer.body.starts_with("\x89PNG")) << picture;
  }
  // Climbing out of the folder, plain or percent-encoded, gets the same 404 as an unknown name,
  // even where the path would lead back to a real picture.
  for (const char* refused :
       {"/pictures/flags/XX.png", "/pictures/flags/../../backend.db", "/pictures/flags/%2e%2e.png",
        "/pictures/../assets/served/flags/VN.png", "/pictures/other/VN.png", "/pictures/flags/"})
    EXPECT_EQ(GetOnce(port, refused).status, 404) << refused;
}

TEST(Url, ReadsWebAddresses) {
  // The scheme is read without regard to case.
  const auto plain = ParseWebUrl("HTTP://127.0.0.1:2268/pictures/flags/VN.png");
  ASSERT_TRUE(plain.has_value());
  EXPECT_FALSE(plain->secure);
  EXPECT_EQ(plain->port, 2268);
  EXPECT_EQ(plain->target, "/pictures/flags/VN.png");
  const auto secure = ParseWebUrl("https://example.org");
  // Without a port, https means 443, and without a path the target is "/".
  ASSERT_TRUE(secure.has_value());
  EXPECT_TRUE(secure->secure);
  EXPECT_EQ(secure->port, 443);
  EXPECT_EQ(secure->target, "/");
  EXPECT_FALSE(ParseWebUrl("wss://example.org/socket.io/").has_value());
  // A line break in the target would end the request line and start a header of its own, so the
  // address is refused.
  EXPECT_FALSE(ParseWebUrl("http://example.org/a\r\nHost: evil").has_value());
}

}  // namespace
}  // namespace net
