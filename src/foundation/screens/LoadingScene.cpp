/*
 * Takes the game from scene to scene. LoadLevelAsync notes the target in the running profile and
 * loads the loading scene, where UILoading reads the target back, dresses the screen and loads it
 * behind a bar. LoadingSplash uses the same bar for the first scene and picks the lobby or the
 * battle itself. LoadLevel skips the loading scene and covers the load with a popup.
 */
#include "foundation/screens/LoadingScene.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/data/Content.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "foundation/TutorialHooks.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/screens/WaitingCanvas.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

// The target must be stored before the loading scene starts, since that scene learns only from
// CurrentScene where to go.
void ForgetScreensAndAimAt(int indexScene) {
  GameManager::Instance()->uiStack.clear();
  RunningProfile().CurrentScene = indexScene;
}

/// A player who has not won level 1 has nowhere to go but there.
bool SelectFirstLevelIfUnbeaten() {
  // Besides answering, this selects level 1 in Easy mode, so the battle scene has a level to
  // start.
  if (PlayerDataManager::GetLevelReached() != 1) return false;
  RunningProfile().CurrentLevelSelect = 1;
  RunningProfile().CurrentModeSelect = ToInt(TypeModeLevel::Easy);
  return true;
}

/// A scene that fills a bar while it loads the next one.
class LoadingBar : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Required("imgBarLoading", imgBarLoading); }

 protected:
  Routine LoadBehindBar(int indexScene) {
    constexpr float kFillSeconds = 1;
    const auto asyncOperation = Service<Scenes>().LoadAsync(indexScene);
    // Holds the loaded scene back so that it cannot replace this one before the bar is full.
    asyncOperation->allowActivation = false;
    // With activation held back the load is awaited up to kReadyProgress, not to its end. The bar
    // moves only after that, so its one second is an animation and not a measure of the load.
    co_await Until([&] { return asyncOperation->progress >= SceneLoad::kReadyProgress; });
    co_await tween::Float(this, 0, 1, kFillSeconds, [this](float share) { imgBarLoading->SetFill(share); });
    WaitingCanvas::Instance()->Hide();
    asyncOperation->allowActivation = true;
  }

 private:
  Ref<Image> imgBarLoading;
};

/// The first scene, which decides where the game starts.
class LoadingSplash final : public LoadingBar {
 public:
  void OnStart() override { StartRoutine(StartGame()); }

 private:
  Routine StartGame() {
    // Once the splash shows, what would cost the first frame or one of play: the parsing of every file that a screen
    // or battle will want, on another thread, and the sound device, which can take a tenth of a second to open.
    co_await NextFrame();
    Content::ParseAhead({"tables", "scenes", "templates", "motions"});
    Service<Audio>();
    co_await Seconds(0.5f);
    co_await LoadBehindBar(SelectFirstLevelIfUnbeaten() ? LoadingScene::kBattle : LoadingScene::kLobby);
  }
};

/// The scene between any two others.
class UILoading final : public LoadingBar {
 public:
  void Bind(Fields& fields) override {
    LoadingBar::Bind(fields);
    fields.Required("gBGNormal", gBGNormal);
    fields.Required("gBGWorldscore", gBGWorldscore);
    fields.Required("gBGBigSaleHalloween", gBGBigSaleHalloween);
    fields.Required("gTitle", gTitle);
    fields.Required("bgLoading", bgLoading);
    fields.Required("listSprLoading", listSprLoading);
  }

  void OnStart() override {
    // The scene before may have left time stopped or at another speed.
    Time::SetScale(1);
    Hooks<TutorialHooks>().HideTutorial();
    SoundManager::Instance()->PlayMusicLoading();
    // Overrides whatever target the caller asked for. It must stay ahead of LoadTarget, which
    // reads CurrentScene.
    if (SelectFirstLevelIfUnbeaten()) RunningProfile().CurrentScene = LoadingScene::kBattle;
    ChooseBackground();
    StartRoutine(LoadTarget());
  }

 private:
  // Out of 100, so about one load in four shows this background while the sale is on.
  static constexpr int kHalloweenChance = 26;

  void ChooseBackground() {
    const bool isWorldScore =
        std::exchange(GameManager::Instance()->typeLoading, TypeLoading::NONE) == TypeLoading::WORLSCORE;
    const bool isHalloween = Helper::TypePackBigSaleSpecialEvent() == ToInt(TypePackBigSaleDeal::BIG_SALE_HALLOWEEN) &&
                             Random::Looks().Range(0, 100) < kHalloweenChance;
    // Exactly one of the three backgrounds ends up active. Halloween goes before world score, and
    // the title shows only with the normal one.
    gBGBigSaleHalloween->SetActive(isHalloween);
    gBGWorldscore->SetActive(isWorldScore && !isHalloween);
    gBGNormal->SetActive(!isWorldScore && !isHalloween);
    gTitle->SetActive(gBGNormal->IsActiveSelf());
    // The index must be 0 to 3, as at() throws for anything else.
    bgLoading->SetSprite(listSprLoading.at(RunningProfile().GetIndexBgLoading()));
  }

  Routine LoadTarget() {
    co_await Seconds(0.2f);
    RunningProfile().SetHonorCache();
    co_await LoadBehindBar(RunningProfile().CurrentScene);
  }

  Ref<Node> gBGNormal;
  Ref<Node> gBGWorldscore;
  Ref<Node> gBGBigSaleHalloween;
  Ref<Node> gTitle;
  Ref<Image> bgLoading;
  std::array<const Sprite*, 4> listSprLoading{};
};

}  // namespace

PYRE_BEHAVIOUR(LoadingScene);
PYRE_BEHAVIOUR(LoadingSplash);
PYRE_BEHAVIOUR(UILoading);

void LoadingScene::LoadLevelAsync(int indexScene) {
  ForgetScreensAndAimAt(indexScene);
  WaitingCanvas::Instance()->Hide();
  GameManager::Instance()->currentScreen = TypeScreenGame::LOADING;
  Service<Scenes>().Load(kLoading);
}

LoadingScene& LoadingScene::Instance() {
  LoadingScene* instance = FindInScene<LoadingScene>();
  // A popup already in the scene is used again; the template is loaded only when none is found.
  return instance ? *instance : *Template::Load(PathPrefabs::POPUP_LOADING_SCENE).Instantiate<LoadingScene>();
}

void LoadingScene::LoadLevel(int indexScene) {
  ForgetScreensAndAimAt(indexScene);
  SetActive(true);
  // Goes straight to the requested scene, without UILoading's redirect to level 1.
  StartRoutine(LoadAsynchronously(indexScene));
}

Routine LoadingScene::LoadAsynchronously(int indexScene) {
  const auto load = Service<Scenes>().LoadAsync(indexScene);
  // Activation is not held back here, so the new scene may take over as soon as it is loaded.
  co_await Until([&] { return load->isDone; });
}

}  // namespace pyre
