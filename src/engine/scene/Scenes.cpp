#include "engine/scene/Scenes.h"

#include "engine/data/Content.h"
#include "engine/scene/Forecast.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/TemplateSource.h"

namespace pyre {
namespace {

std::string FileOfScene(int index) {
  for (const std::string& path : Content::List("scenes")) {
    if (path.starts_with("scenes/" + std::to_string(index) + "-")) return path;
  }
  return "";
}

/// Each scene is worked out once: what is compiled from a description, such as its clips, is kept for as long as the
/// game.
struct SceneDescriptions {
  std::map<std::string, Data> byPath;
};

std::unique_ptr<Node> BuildScene(const std::string& path) {
  Data& description = Service<SceneDescriptions>().byPath[path];
  if (description.IsNull()) description = TemplateSource::Expand(Content::Load(path));
  return NodeBuilder::Build(description, path.substr(path.find('-') + 1));
}

PYRE_CONTENT_CHECK(Scenes) {
  for (const std::string& path : Content::List("scenes")) faults.Try([&] { BuildScene(path); });
}

}  // namespace

Scenes::Scenes() {
  Service<SceneTree>();
  Engine::Current().OnPhase(Phase::Begin, [this] { Advance(); });
}

Scenes::~Scenes() = default;

bool Scenes::Exists(int index) { return !FileOfScene(index).empty(); }

void Scenes::Load(int index) { LoadAsync(index)->progress = SceneLoad::kReadyProgress; }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
  if (!Exists(index)) throw GameError("there is no scene " + std::to_string(index));
  prepared.reset();
  pending = std::make_shared<SceneLoad>();
  pending->index = index;
  return pending;
}

bool Scenes::IsTearingDown() const { return Service<SceneTree>().IsTearingDown(); }

void Scenes::Advance() {
  if (!pending) return;
  if (!prepared) Prepare();
  if (pending->progress < SceneLoad::kReadyProgress) {
    pending->progress = SceneLoad::kReadyProgress;
  } else if (pending->allowActivation) {
    const auto load = std::exchange(pending, nullptr);
    load->progress = 1;
    load->isDone = true;
    SwitchTo(load->index);
  }
}

/// Built while the old scene shows, the new one has the frames of a loading screen to read its art in.
void Scenes::Prepare() {
  Service<Forecast>().Clear();
  preparing(pending->index);
  try {
    prepared = BuildScene(FileOfScene(pending->index));
  } catch (...) {
    pending = nullptr;
    throw;
  }
}

void Scenes::SwitchTo(int index) {
  Service<SceneTree>().ClearScene();
  if (current >= 0) unloaded(current);
  current = index;
  NodeBuilder::Place(std::exchange(prepared, nullptr), nullptr);
  loaded(index);
}

}  // namespace pyre
