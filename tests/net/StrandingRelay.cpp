/*
 * Forwards bytes between clients and a server on this machine, and on request cuts the links while
 * the server's ends stay open. The constructor binds a listening socket and starts one thread in
 * Run, which accepts, forwards and closes. Strand and LetGo only leave an ask under the mutex and
 * wait until that thread has carried it out. The lists of links and stranded ends are not locked
 * for forwarding, so the destructor joins the thread before it closes what is left.
 */
#include "net/StrandingRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace net {
namespace {

// Nothing wakes the poll for an ask or a stop, so this bounds how long an idle relay takes to
// notice either.
constexpr int kPollMs = 5;

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

StrandingRelay::StrandingRelay(int serverPort) : serverPort(serverPort) {
  listening = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listening, 16) != 0 ||
      getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return;
  // Reached only when bind, listen and getsockname all worked. Otherwise the port stays 0 and no
  // thread starts, and Do then returns at once instead of waiting for good.
  port = ntohs(address.sin_port);
  thread = std::thread([this] { Run(); });
}

StrandingRelay::~StrandingRelay() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  if (thread.joinable()) thread.join();
  for (const Link& link : links) close(link.client), close(link.server);
  for (const int end : stranded) close(end);
  close(listening);
}

void StrandingRelay::Strand() { Do(Ask::Strand); }
void StrandingRelay::LetGo() { Do(Ask::LetGo); }

/// The relay's thread does it, so that only that thread ever touches a socket; this waits until it is done.
void StrandingRelay::Do(Ask ask) {
  std::unique_lock lock(mutex);
  if (!thread.joinable()) return;
  asked = ask;
  // The wait gives up the mutex, which Run needs to take the ask and set it back to Nothing.
  done.wait(lock, [this] { return asked == Ask::Nothing; });
}

void StrandingRelay::Run() {
  std::vector<pollfd> watched;
  while (true) {
    {
      std::lock_guard lock(mutex);
      if (stopping) return;
      if (asked == Ask::Strand) {
        for (const Link& link : links) {
          close(link.client);
          stranded.push_back(link.server);
        }
        links.clear();
      } else if (asked == Ask::LetGo) {
        for (const int end : stranded) close(end);
        stranded.clear();
      }
      if (asked != Ask::Nothing) {
        asked = Ask::Nothing;
        done.notify_all();
      }
    }
    // Slot 0 is the listening socket and link i has slots 1 + 2i and 2 + 2i: link 1's client is in
    // slot 3, its server in slot 4. Stranded ends are left out, so nothing reads them.
    watched.assign(1, {listening, POLLIN, 0});
    for (const Link& link : links) {
      watched.push_back({link.client, POLLIN, 0});
      watched.push_back({link.server, POLLIN, 0});
    }
    if (poll(watched.data(), watched.size(), kPollMs) <= 0) continue;
    const std::size_t watchedLinks = links.size();
    if (watched[0].revents & POLLIN) Accept();
    std::vector<Link> open;
    for (std::size_t i = 0; i < watchedLinks; ++i) {
      const Link link = links[i];
      // A hang-up or an error also sets revents, and Pass then ends the link when its recv gets
      // nothing.
      const bool isUp = (!watched[1 + 2 * i].revents || Pass(link.client, link.server)) &&
                        (!watched[2 + 2 * i].revents || Pass(link.server, link.client));
      if (isUp) {
        open.push_back(link);
      } else {
        close(link.client);
        close(link.server);
      }
    }
    // A link accepted above was not watched yet: it stays.
    open.insert(open.end(), links.begin() + static_cast<std::ptrdiff_t>(watchedLinks), links.end());
    links = std::move(open);
  }
}

void StrandingRelay::Accept() {
  const int client = accept(listening, nullptr, nullptr);
  if (client < 0) return;
  const int server = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = Loopback(serverPort);
  if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(server);
    close(client);
    return;
  }
  links.push_back({client, server});
}

bool StrandingRelay::Pass(int from, int to) {
  char buffer[16384];
  const ssize_t got = recv(from, buffer, sizeof buffer, 0);
  if (got <= 0) return false;
  // A send may take only part of the buffer, so it goes on from where the last one stopped.
  // MSG_NOSIGNAL makes a closed receiver an error here instead of a signal that would end the test
  // program.
  for (ssize_t sent = 0; sent < got;) {
    const ssize_t now = send(to, buffer + sent, static_cast<std::size_t>(got - sent), MSG_NOSIGNAL);
    if (now <= 0) return false;
    sent += now;
  }
  return true;
}

}  // namespace net
