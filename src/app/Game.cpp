#include "app/Game.h"

#include "engine/data/Preferences.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSystem.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

constexpr int kSplashScene = 0;

}  // namespace

Game::Game(EngineConfig config) : engine(std::move(config)) {
  DevicePreferences();
  Service<Input>();
  Service<UiSystem>().onClickSound.Add(Life(), [] { SoundManager::Instance()->PlaySoundButton(); });
}

void Game::Boot() { Service<Scenes>().Load(kSplashScene); }

}  // namespace pyre
