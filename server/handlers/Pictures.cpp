// The flags and avatars that the game shows beside other players, served over plain HTTP GET from the baked folder:
// /pictures/flags/VN.png, /pictures/avatars/3.png.
#include <fstream>
#include <iterator>

#include "server/Backend.h"
#include "server/MessageRegistry.h"

namespace backend {
namespace {

constexpr std::string_view kPrefix = "/pictures/";
constexpr std::size_t kLongestName = 32;

/// "flags/VN.png" or "avatars/3.png": a folder of the two, and a plain name; nothing else reaches the disk.
bool IsServedName(std::string_view name) {
  const auto slash = name.find('/');
  if (slash == std::string_view::npos) return false;
  const auto folder = name.substr(0, slash);
  auto file = name.substr(slash + 1);
  if (folder != "flags" && folder != "avatars") return false;
  if (!file.ends_with(".png")) return false;
  file.remove_suffix(4);
  if (file.empty() || file.size() > kLongestName) return false;
  for (const char c : file)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

class PictureService final : public NamespaceService {
 public:
  PictureService(Backend& backend, net::SocketIoServer& server) : folder(backend.Options().pictures) {
    server.OnHttpGet(std::string(kPrefix), [this](std::string_view target) { return Serve(target); });
  }

 private:
  std::optional<net::HttpAnswer> Serve(std::string_view target) const {
    const auto name = target.substr(kPrefix.size(), target.find('?') - kPrefix.size());
    if (!IsServedName(name)) return std::nullopt;
    std::ifstream file(folder / std::string(name), std::ios::binary);
    if (!file) return std::nullopt;
    return net::HttpAnswer{200, "image/png", std::string(std::istreambuf_iterator<char>(file), {})};
  }

  std::filesystem::path folder;
};

const RegisterNamespace kPictures([](Backend& backend, net::SocketIoServer& server) {
  return std::make_unique<PictureService>(backend, server);
});

}  // namespace
}  // namespace backend
