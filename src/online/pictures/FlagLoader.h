#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace pyre {

/// A screen's flags by country code, shared among its rows; the screen owns it.
using FlagsCache = std::map<std::string, const Sprite*>;

/// Puts a country's flag on the image of its node, downloading each code's flag once into the cache it is given.
class FlagLoader final : public Behaviour {
 public:
  /// The code of the flag that stands for any country without one of its own.
  static constexpr std::string_view kUnknownCountry = "Other";

  void Bind(Fields& fields) override;

  /// Binds the cache once; later calls do nothing.
  void Init(FlagsCache& cache);
  void LoadFlag(const std::string& countryCode);
  /// Fetches into the cache without showing it.
  void CacheFlag(const std::string& countryCode);
  /// The flag of that code, from the cache or the backend; `done` may be empty. A download that fails keeps nothing.
  void GetTexture(const std::string& countryCode, std::function<void(const Sprite*)> done);
  /// Passes the address of the flag of that code to `action`.
  void GetLinkDownloadResource(const std::string& countryCode, const std::function<void(const std::string&)>& action);

  const std::string& CountryCode() const { return _countryCode; }

 private:
  void LoadFlagImage();

  FlagsCache* FlagsCache_ = nullptr;
  Ref<Image> image;
  std::string _countryCode;
  bool isInited = false;
};

/// A code fit for a flag's address: two letters, in either case, as given; anything else is the unknown flag's.
std::string FlagCode(std::string_view countryCode);

/// The address of a flag, with "{0}" for the upper-case code: the pictures of the backend that the game talks to,
/// unless a test or a deployment names another.
std::string FlagAddressTemplate();
struct PictureSettings {
  std::string flagAddressTemplate;
};

}  // namespace pyre
