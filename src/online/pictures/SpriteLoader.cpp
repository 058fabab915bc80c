/*
 * Turns a picture's address into a sprite. A kept sprite is handed over at once; otherwise the
 * body is fetched, decoded, added to the art catalogue and kept under its address for later calls.
 */
#include "online/pictures/SpriteLoader.h"

#include "engine/core/Engine.h"
#include "engine/platform/Http.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/PictureDecoder.h"

namespace pyre {

void SpriteLoader::GetSprite(const std::string& url, Success successCallback, Failure errorCallback) {
  auto& cache = Service<SpriteCache>().spriteCache;
  if (const auto kept = cache.find(url); kept != cache.end()) {
    if (successCallback) successCallback(kept->second);
    return;
  }
  // Tested before the web address check, which would otherwise report such an address to
  // errorCallback.
  if (url.starts_with("avatar")) return;
  if (!Http::IsWebAddress(url)) {
    if (errorCallback) errorCallback("not a web address: " + url);
    return;
  }
  const auto fail = [errorCallback](const std::string& why) {
    if (errorCallback) errorCallback(why);
  };
  Http::Get(url).Subscribe(
      Life(),
      [url, successCallback, fail](const std::string& body) {
        // Only a decoded picture is kept. After a failed download or a body that is no picture,
        // the next call for the address fetches it again.
        const auto picture = DecodePicture(body);
        if (!picture) return fail("not a picture: " + url);
        auto& cache = Service<SpriteCache>().spriteCache;
        const Sprite* sprite = Service<ArtCatalog>().AddPicture("picture:" + url, *picture);
        cache[url] = sprite;
        if (successCallback) successCallback(sprite);
      },
      [fail](std::exception_ptr error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
          fail(thrown.what());
        }
      });
}

bool SpriteLoader::IsSpriteLoaded(const std::string& url) { return Service<SpriteCache>().spriteCache.contains(url); }

}  // namespace pyre
