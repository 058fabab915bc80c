// The three steps of the first battle.
#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "engine/platform/Input.h"
#include "foundation/save/PlayerDataManager.h"
#include "player/ShipController.h"
#include "progression/tutorial/BaseActionTut.h"
#include "progression/tutorial/TutorialController.h"

namespace pyre {
namespace {

bool IsBattleInPlay() { return GameController::Existing() && Battle().isActionIngame && !Battle().IsEndGameLevel; }

/// A step that stops or slows the first battle while it is on show.
class BattleActionTut : public BaseActionTut {
 public:
  // The level may end meanwhile, and what follows must not run slowed down under the overlay.
  void OnFrame() override {
    if (isWait && !IsBattleInPlay()) Release();
  }

  void Done() override {
    BaseActionTut::Done();
    isWait = false;
  }

 protected:
  /// Game seconds for which a slowed battle waits for the player.
  static constexpr float kTimeWait = 3;
  static constexpr float kSlowMotion = 0.3f;

  void Hold(float timeScale) {
    isWait = true;
    secondsWaited = 0;
    Overlay().Say(speech);
    Time::SetScale(timeScale);
  }

  void Release() {
    isWait = false;
    controller->HideTutorial();
    Time::SetScale(1);
  }

  void Finish() {
    Done();
    Release();
  }

  void CountWait() {
    secondsWaited += Time::Delta();
    if (secondsWaited >= kTimeWait) Finish();
  }

  bool isWait = false;

 private:
  bool IsDue() const override {
    return !PlayerDataManager::GetStateTutorial(step) && PlayerDataManager::GetLevelReached() == 1;
  }

  float secondsWaited = 0;
};

/// Once the dragon has come down to its size in play, the battle stands still until the player takes hold of it.
class MoveShipActionTut final : public BattleActionTut {
 public:
  void RunAction(Node*) override {
    pixelsDragged = 0;
    isLanding = true;
  }

  void OnFrame() override {
    BattleActionTut::OnFrame();
    if (!isLanding && !isWait) return;
    // A finger that came down during the fly-in need not be lifted: dragging it will do.
    const Input& input = Service<Input>();
    if (input.PointerHeld()) pixelsDragged += glm::length(input.PointerDelta());
    if (isLanding) return HoldOnceLanded();
    if (input.PointerPressed() || pixelsDragged > kDragPixels) Finish();
  }

  void Done() override {
    BattleActionTut::Done();
    isLanding = false;
  }

 private:
  static constexpr Vec2 kHandPlace{0, -480};
  static constexpr float kDragPixels = 120;
  /// Held still in mid-landing, the dragon would hang at twice its size over the lesson.
  static constexpr float kLandedScale = 1.01f;

  void HoldOnceLanded() {
    if (!IsBattleInPlay()) {
      isLanding = false;
    } else if (pixelsDragged > kDragPixels) {
      Done();
    } else if (IsLanded()) {
      isLanding = false;
      Overlay().ActiveHandTutorial(kHandPlace);
      Hold(0);
    }
  }

  static bool IsLanded() {
    const ShipController* dragon = Battle().shipController.Get();
    return !dragon || dragon->GetNode()->LocalScale().x <= kLandedScale;
  }

  float pixelsDragged = 0;
  bool isLanding = false;
};

/// The skill button stays hidden at first, and is then brought in with a ring round it.
class UseSkillShipActionTut final : public BattleActionTut {
 public:
  void RunAction(Node*) override {
    battle = GameController::Existing();
    secondsFlown = 0;
  }

  void UpdateTutorials() override {
    if (isWait) return Time::Scale() == 1 ? Finish() : CountWait();
    if (!battle || !IsBattleInPlay()) return;
    secondsFlown += Time::Delta();
    const bool isOtherStepOnShow = Time::Scale() != 1;
    if (secondsFlown > kTimeCheck && !isOtherStepOnShow) ShowButton();
  }

  void Done() override {
    BattleActionTut::Done();
    battle = nullptr;
  }

 private:
  static constexpr float kTimeCheck = 40;

  void ShowButton() {
    UiMainInGame& hud = battle->Hud();
    hud.ActiveSKill(true, 0);
    Overlay().ActiveCircleTutorial(*hud.GetTransformSkillShip(0), UITutorial::Rest::Free);
    Hold(kSlowMotion);
  }

  /// The battle in which the step is counting down. It does not carry over into the next.
  Ref<GameController> battle;
  float secondsFlown = 0;
};

/// Rings the first borrowed dragon.
class CollectItemDragonActionTut final : public BattleActionTut {
 public:
  void RunAction(Node* target) override {
    pickup = target;
    Overlay().ActiveCircleTutorial_Sprite(*pickup);
    Hold(kSlowMotion);
  }

  // The pickup drives the wait, so it must not outlast the pickup.
  void OnFrame() override {
    BattleActionTut::OnFrame();
    if (isWait && !pickup->IsActive()) Release();
  }

  void UpdateTutorials() override {
    if (isWait) Time::Scale() == 1 ? Release() : CountWait();
  }

 private:
  // The first borrowed dragon may come in any level.
  bool IsDue() const override { return !PlayerDataManager::GetStateTutorial(step); }
  bool OutlivesTutorial() const override { return true; }

  Ref<Node> pickup;
};

}  // namespace

PYRE_BEHAVIOUR(MoveShipActionTut);
PYRE_BEHAVIOUR(UseSkillShipActionTut);
PYRE_BEHAVIOUR(CollectItemDragonActionTut);

}  // namespace pyre
