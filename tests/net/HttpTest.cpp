#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

struct Answer {
  int status = 0;
  std::string body;
};

/// One plain GET over a socket of its own, read to the server's close.
Answer GetOnce(int port, const std::string& target) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
  timeval limit{5, 0};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  if (write(connection, request.data(), request.size()) < 0) return {};
  std::string whole;
  char buffer[65536];
  for (ssize_t got; (got = read(connection, buffer, sizeof buffer)) > 0;)
    whole.append(buffer, static_cast<std::size_t>(got));
  close(connection);
  Answer answer;
  if (whole.starts_with("HTTP/1.1 ")) answer.status = std::atoi(whole.c_str() + 9);
  const auto bodyAt = whole.find("\r\n\r\n");
  if (bodyAt != std::string::npos) answer.body = whole.substr(bodyAt + 4);
  return answer;
}

TEST(Http, AServerAnswersItsPathsAndTheClientGetsTheWholeBody) {
  ServerOptions options;
  options.port = 0;
  SocketIoServer server(options);
  const std::string picture(300000, 'p');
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
    EXPECT_TRUE(answer.body.starts_with("\x89PNG")) << picture;
  }
  for (const char* refused :
       {"/pictures/flags/XX.png", "/pictures/flags/../../backend.db", "/pictures/flags/%2e%2e.png",
        "/pictures/../assets/served/flags/VN.png", "/pictures/other/VN.png", "/pictures/flags/"})
    EXPECT_EQ(GetOnce(port, refused).status, 404) << refused;
}

TEST(Url, ReadsWebAddresses) {
  const auto plain = ParseWebUrl("HTTP://127.0.0.1:2268/pictures/flags/VN.png");
  ASSERT_TRUE(plain.has_value());
  EXPECT_FALSE(plain->secure);
  EXPECT_EQ(plain->port, 2268);
  EXPECT_EQ(plain->target, "/pictures/flags/VN.png");
  const auto secure = ParseWebUrl("https://example.org");
  ASSERT_TRUE(secure.has_value());
  EXPECT_TRUE(secure->secure);
  EXPECT_EQ(secure->port, 443);
  EXPECT_EQ(secure->target, "/");
  EXPECT_FALSE(ParseWebUrl("wss://example.org/socket.io/").has_value());
  EXPECT_FALSE(ParseWebUrl("http://example.org/a\r\nHost: evil").has_value());
}

}  // namespace
}  // namespace net
