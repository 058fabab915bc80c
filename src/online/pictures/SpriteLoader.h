#pragma once

#include <functional>
#include <map>
#include <string>

namespace pyre {

struct Sprite;

/// Pictures of other players by their address, each downloaded once and kept for the rest of the game.
class SpriteLoader {
 public:
  using Success = std::function<void(const Sprite*)>;
  using Failure = std::function<void(const std::string& why)>;

  /// A kept picture goes to `success` before this returns. An address of the form "avatar" and a number stands for
  /// nothing: neither runs. Any address but http:// and https:// fails without being fetched.
  static void GetSprite(const std::string& url, Success successCallback = {}, Failure errorCallback = {});
  static void CacheSprite(const std::string& url) { GetSprite(url); }
  static bool IsSpriteLoaded(const std::string& url);
};

/// The kept pictures by address. A service, so that it goes with the art it points into.
struct SpriteCache {
  std::map<std::string, const Sprite*> spriteCache;
};

}  // namespace pyre
