/*
 * Fetches web addresses on threads of their own and passes each body or error to its observer in
 * the engine's Begin phase. Get wraps the start of a download in a stream; Downloads holds a
 * future for each and polls them without blocking. The fetching threads share one flag with it,
 * which tells them to give up when it is destroyed.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <future>
#include <list>

#include "engine/core/Engine.h"
#include "engine/data/Format.h"

namespace pyre::Http {
namespace {

constexpr std::size_t kMaxBodyBytes = 4 << 20;
constexpr long kTimeoutSeconds = 20;
constexpr long kMaxRedirects = 5;
constexpr char kProtocols[] = "http,https";

// Returning fewer bytes than were offered makes curl stop with a write error, so a body past 4 MiB
// fails as a whole and is not cut short.
std::size_t Append(char* bytes, std::size_t, std::size_t count, std::string* body) {
  if (body->size() + count > kMaxBodyBytes) return 0;
  body->append(bytes, count);
  return count;
}

// A result other than zero makes curl abort the transfer.
int AbortIfClosing(const std::atomic<bool>* isClosing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *isClosing;
}

std::string Fetch(const std::string& url, const std::atomic<bool>* isClosing) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = request.get();
  std::string body;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Turns HTTP statuses of 400 and above into errors, so that an error page is not delivered as a
  // body.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  // Keeps curl from using signals for timeouts, which do not mix with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // Curl calls the progress function only when this is switched off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortIfClosing);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, isClosing);
  const CURLcode result = curl_easy_perform(curl);
  if (result != CURLE_OK) throw GameError(url + ": " + curl_easy_strerror(result));
  return body;
}

/// The downloads under way, whose results it hands to the game at the start of a frame.
class Downloads {
 public:
  Downloads() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Engine::Current().OnPhase(Phase::Begin, [this] { DeliverFinished(); });
  }

  ~Downloads() {
    // The order matters: the flag is set first because clearing the list waits for each thread to
    // end, and curl's global state may go only after that.
    isClosing = true;
    running.clear();
    curl_global_cleanup();
  }

  void Start(const std::string& url, Observer<std::string> observer) {
    running.push_back({std::async(std::launch::async, Fetch, url, &isClosing), std::move(observer)});
  }

 private:
  struct Download {
    bool IsFinished() const { return body.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    void Deliver() {
      try {
        // Taking the body rethrows what Fetch threw, and leaves the future invalid, by which
        // DeliverFinished knows what to remove.
        observer.Next(body.get());
        observer.Complete();
      } catch (const GameError&) {
        observer.Fail(std::current_exception());
      }
    }

    std::future<std::string> body;
    Observer<std::string> observer;
  };

  void DeliverFinished() {
    // An observer may start another download from here, as adding to a std::list leaves the loop's
    // place in it valid. Removal waits until the loop is over.
    for (Download& download : running) {
      if (download.IsFinished()) download.Deliver();
    }
    running.remove_if([](const Download& download) { return !download.body.valid(); });
  }

  std::atomic<bool> isClosing = false;
  std::list<Download> running;
};

}  // namespace

bool IsWebAddress(std::string_view url) {
  const std::string lowered = ToLower(url);
  return lowered.starts_with("http://") || lowered.starts_with("https://");
}

Stream<std::string> Get(const std::string& url) {
  if (!IsWebAddress(url))
    return Stream<std::string>::Failure(std::make_exception_ptr(GameError(url + " is not a web address")));
  return Stream<std::string>(
      [url](Observer<std::string> observer) { Service<Downloads>().Start(url, std::move(observer)); });
}

}  // namespace pyre::Http
