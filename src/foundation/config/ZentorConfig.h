#pragma once

#include <string>
#include <string_view>

namespace pyre {

class Fields;

/// The keys and addresses of one deployment, from content/tables/deployment.yaml. Any of them may be empty.
struct Deployment {
  void Bind(Fields& fields);

  std::string adNetworkKey;
  std::string Attribution_Dev_Key;
  /// Scheme and host of the endpoint that serves recorded PvP opponents.
  std::string gcloudLink;
  std::string liveServerUrl;
  std::string sandboxServerUrl;
  /// The store page, and the players' group as an app link and as a web link.
  std::string OPEN_LINK_RATE;
  std::string LinkGroup;
  std::string LinkGroupWeb;
};

/// The constants of the app.
namespace ZentorConfig {

inline constexpr std::string_view ProductName = "Pyrelune";
inline constexpr std::string_view package_name = "com.zentor.pyrelune";
inline constexpr std::string_view VersionName = "1.1.02";
inline constexpr int versionCode = 200102;
inline constexpr int versionPvp = 1;

const Deployment& Settings();

}  // namespace ZentorConfig
}  // namespace pyre
