/*
 * Delivers a web picture from a file in the data directory when a usable one is there, and
 * otherwise downloads, decodes and stores it. The work runs on subscription, and both ways finish
 * by completing the observer, with or without a picture. Writing and ageing a file use the same
 * clock, which is what makes the freshness check hold.
 */
#include "foundation/rules/PictureCache.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/platform/Http.h"
#include "engine/render/PictureDecoder.h"
#include "foundation/OnlineHooks.h"
#include "foundation/config/ZentorRemoteConfig.h"

namespace pyre::Helper {
namespace {

namespace fs = std::filesystem;

// Counted from the end of the address; 35 bytes encode to at most 47 characters, which bounds the
// file name.
constexpr std::size_t kAddressTailLength = 35;
constexpr float kDefaultMinutesFresh = 2880;

/// Base64, less the three signs that do not belong in a file name.
std::string EncodeFileName(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr int kBitsPerDigit = 6;
  std::string name;
  unsigned bits = 0;
  int bitCount = 0;
  const auto emit = [&](unsigned digit) {
    // Earlier bytes are still in the upper bits, so just the low six may count. Values 62 and 63
    // have no digit here and are dropped.
    digit %= 1 << kBitsPerDigit;
    if (digit < kDigits.size()) name += kDigits[digit];
  };
  for (const unsigned char byte : text) {
    bits = bits << 8 | byte;
    // The byte for "M", 77, emits 19 as "T" and leaves two bits, which the last step pads to 16,
    // "Q".
    for (bitCount += 8; bitCount >= kBitsPerDigit; bitCount -= kBitsPerDigit) emit(bits >> (bitCount - kBitsPerDigit));
  }
  if (bitCount > 0) emit(bits << (kBitsPerDigit - bitCount));
  return name;
}

fs::path CacheFileOf(std::string_view url) {
  const std::string_view tail = url.substr(url.size() - std::min(url.size(), kAddressTailLength));
  return Engine::Current().Config().dataDir / EncodeFileName(tail);
}

fs::file_time_type FileTimeNow() {
  const std::chrono::milliseconds sinceEpoch(Clock::Now().ToUnixMilliseconds());
  return std::chrono::file_clock::from_sys(std::chrono::system_clock::time_point(sinceEpoch));
}

bool IsStale(const fs::path& file) {
  std::error_code failure;
  const auto written = fs::last_write_time(file, failure);
  const std::chrono::duration<float, std::ratio<60>> fresh(
      ZentorRemoteConfig::RemoteFloatConfig("download_cached_time", kDefaultMinutesFresh));
  // A file whose time cannot be read, such as a missing one, counts as not stale.
  return !failure && FileTimeNow() - written > fresh;
}

/// Offline, an old picture is better than none.
std::optional<Picture> ReadCache(const fs::path& file) {
  std::error_code ignored;
  // Removing the stale file makes the next check fail, which sends the caller to the download.
  if (Hooks<OnlineHooks>().IsNetworkReachable() && IsStale(file)) fs::remove(file, ignored);
  if (!fs::is_regular_file(file, ignored)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  return DecodePicture(std::string(std::istreambuf_iterator<char>(stream), {}));
}

void WriteCache(const fs::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of this statement; were it still open, a later flush
  // could overwrite the time set below.
  std::ofstream(file, std::ios::binary) << bytes;
  std::error_code ignored;
  fs::last_write_time(file, FileTimeNow(), ignored);
}

void Download(const std::string& url, const Observer<Picture>& observer) {
  const auto deliver = [url, observer](const std::string& bytes) {
    // Decoding comes first so that bytes that are no picture never reach the cache.
    const auto picture = DecodePicture(bytes);
    if (!picture) return;
    WriteCache(CacheFileOf(url), bytes);
    observer.Next(*picture);
  };
  // Takes whatever arguments come, so a failed request ends in a plain completion as well.
  const auto end = [observer](auto&&...) { observer.Complete(); };
  Http::Get(url).Subscribe({}, deliver, end, end);
}

}  // namespace

Stream<Picture> DownloadOrCache(const std::string& url) {
  return Stream<Picture>([url](const Observer<Picture>& observer) {
    if (!Http::IsWebAddress(url)) return observer.Complete();
    const auto cached = ReadCache(CacheFileOf(url));
    if (!cached) return Download(url, observer);
    observer.Next(*cached);
    observer.Complete();
  });
}

}  // namespace pyre::Helper
