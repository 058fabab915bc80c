/*
 * Turns a country code into a flag sprite and shows it on the node's image. LoadFlag normalises
 * the code and tries the shared cache; on a miss GetTexture downloads the picture, decodes it,
 * registers it in the art catalogue and caches it. Codes that are not two letters get the built-in
 * unknown flag without a download. Init must come before loading for the cache to be used.
 */
#include "online/pictures/FlagLoader.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/platform/Http.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/PictureDecoder.h"
#include "foundation/tables/GameData.h"
#include "net/Url.h"
#include "online/backend/ZentorIO.h"

namespace pyre {
namespace {

std::string UpperCase(std::string text) {
  // toupper is undefined for negative values, so each char goes through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool IsUnknownCountry(std::string_view code) {
  return code.size() == FlagLoader::kUnknownCountry.size() &&
         std::equal(code.begin(), code.end(), FlagLoader::kUnknownCountry.begin(),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

/// http:// beside ws://, https:// beside wss://, on the same host and port.
std::string PicturesOf(const std::string& backendUrl) {
  const auto parsed = net::ParseUrl(backendUrl);
  // An address that does not parse gives an empty text, which FlagAddressTemplate passes on as "no
  // address".
  if (!parsed) return {};
  return (parsed->secure ? "https://" : "http://") + parsed->HostAndPort() + "/pictures/";
}

}  // namespace

// "vn" and "VN" come back as they are; "USA", "V1" and an empty code become "Other".
std::string FlagCode(std::string_view countryCode) {
  const bool isLetters = countryCode.size() == 2 && std::isalpha(static_cast<unsigned char>(countryCode[0])) &&
                         std::isalpha(static_cast<unsigned char>(countryCode[1]));
  return isLetters ? std::string(countryCode) : std::string(FlagLoader::kUnknownCountry);
}

std::string FlagAddressTemplate() {
  // A configured template wins over the server's own address.
  const std::string& chosen = Service<PictureSettings>().flagAddressTemplate;
  if (!chosen.empty()) return chosen;
  const auto server = ZentorIO::CurrentServer() == 1 ? ZentorIO::Server::Test : ZentorIO::Server::Publish;
  const std::string pictures = PicturesOf(ZentorIO::ServerUrl(server));
  return pictures.empty() ? std::string() : pictures + "flags/{0}.png";
}

void FlagLoader::Bind(Fields& fields) { BindOrOwn(fields, "image", image); }

void FlagLoader::Init(FlagsCache& cache) {
  // Only a pointer is kept, so the cache must outlive this loader's use of it.
  if (std::exchange(isInited, true)) return;
  FlagsCache_ = &cache;
}

void FlagLoader::LoadFlag(const std::string& countryCode) {
  // Stored even without an image, since CountryCode() reports it and late downloads are compared
  // with it.
  _countryCode = FlagCode(countryCode);
  if (image) LoadFlagImage();
}

void FlagLoader::LoadFlagImage() {
  if (FlagsCache_) {
    if (const auto kept = FlagsCache_->find(_countryCode); kept != FlagsCache_->end()) {
      image->SetSprite(kept->second);
      return;
    }
  }
  // A row that was given another code meanwhile keeps the flag of its new one.
  GetTexture(_countryCode, [this, asked = _countryCode](const Sprite* flag) {
    // If a row asks for "vn" and is then given "us", the late "vn" sprite is cached but not shown.
    if (image && _countryCode == asked) image->SetSprite(flag);
  });
}

void FlagLoader::CacheFlag(const std::string& countryCode) { GetTexture(countryCode, {}); }

void FlagLoader::GetTexture(const std::string& countryCode, std::function<void(const Sprite*)> done) {
  const std::string code = FlagCode(countryCode);
  if (IsUnknownCountry(code)) {
    const Sprite* unknown = Tables().dataUILobby.sprFlagUnknown.Get();
    // FlagCode maps unfit codes to this same key, so the next LoadFlag of one finds it in the
    // cache.
    if (FlagsCache_) (*FlagsCache_)[std::string(kUnknownCountry)] = unknown;
    if (done) done(unknown);
    return;
  }
  // Capturing by reference works because the action runs before this call returns; the download
  // handlers run later and so copy what they need.
  GetLinkDownloadResource(code, [&](const std::string& address) {
    Http::Get(address).Subscribe(
        ThisLife(),
        [this, code, done](const std::string& body) {
          const auto picture = DecodePicture(body);
          // On a failed decode or download `done` is not called, and the image keeps what it
          // showed.
          if (!picture) return Log::Warning("The flag of " + code + " is not a picture");
          // The catalogue name is upper-case, "flag:VN" for "vn", while the cache key keeps the
          // case it was given.
          const Sprite* flag = Service<ArtCatalog>().AddPicture("flag:" + UpperCase(code), *picture);
          if (FlagsCache_) (*FlagsCache_)[code] = flag;
          if (done) done(flag);
        },
        [code](std::exception_ptr) { Log::Warning("No flag for " + code); });
  });
}

void FlagLoader::GetLinkDownloadResource(const std::string& countryCode,
                                         const std::function<void(const std::string&)>& action) {
  const std::string address = FlagAddressTemplate();
  // With no address the action is not called at all, so nothing is downloaded.
  if (!address.empty()) action(Format(address, UpperCase(FlagCode(countryCode))));
}

PYRE_BEHAVIOUR(FlagLoader);

}  // namespace pyre
