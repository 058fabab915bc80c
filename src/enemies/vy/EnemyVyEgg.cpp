// The rescue egg of the second series: it drifts down the field, and a dragon that stays beside it long enough hatches
// it into a creep, which flies off upward shedding coins.

#include <array>

#include "battle/flow/GameController.h"
#include "battle/items/ItemController.h"
#include "battle/level/WaveSpawner.h"
#include "battle/pools/PoolController.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/managers/GameManager.h"
#include "foundation/sound/SoundFxIngame.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr int kColorCount = 4;

/// Shows the look of one colour of four, and hides the others; a colour outside them shows none.
void ShowColor(const std::vector<Ref<Node>>& looks, int colorId) {
  for (int index = 0; index < std::ssize(looks); ++index) looks[index]->SetActive(index == colorId);
}

void BindColors(Fields& fields, std::vector<Ref<Node>>& looks) {
  fields.Required("goAnimColor", looks);
  fields.Expect(std::ssize(looks) == kColorCount, "goAnimColor has a look for each of the four colours");
}

/// Cannot be hit, and climbs straight off the top of the field, dropping its coins evenly on the way.
class EnemyVyEggCreepController final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    BindColors(fields, goAnimColor);
    fields.Optional("totalCoin", totalCoin);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    componentData->ActiveBoxCollider(false);
    constexpr float kBelowTop = 0.2f;
    const float top = GameManager::tranSideTop.y;
    const float climb = std::clamp(top - kBelowTop - Position().y, 0.0f, top);
    timePerCoin = climb / static_cast<float>(totalCoin + 1) / moveSpeed();
    timeCounter = 0;
    coinCount = 0;
  }

  void Move() override { GetNode()->Translate(GetNode()->Up() * (moveSpeed() * Time::Delta())); }

  void UpdateEnemy() override {
    EnemyMoveStraight::UpdateEnemy();
    timeCounter += Time::Delta();
    if (coinCount < totalCoin && timeCounter >= timePerCoin) {
      Battle().itemController->SpawnItem(TypeItem::Coin_VyEgg, Position());
      timeCounter = 0;
      ++coinCount;
    }
  }

  void CheckEnemyReachOutBottomBoundary() override {
    if (Position().y > GameManager::tranSideTop.y + kExitMargin) Escape();
  }

  void SetColor(int color) const { ShowColor(goAnimColor, color); }

  int CoinCount() const { return coinCount; }

 private:
  std::vector<Ref<Node>> goAnimColor;
  int totalCoin = 10;
  float timePerCoin = 0;
  float timeCounter = 0;
  int coinCount = 0;
};

/// Falls like any straight mover. While the dragon lives within `rescureDistance` of it on the field, a beam joins
/// them and its ring fills; a single frame out of reach empties the ring again.
class EnemyVyEggController final : public EnemyMoveStraight, public IVyEgg {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    BindColors(fields, goAnimColor);
    fields.Required("rescureTime", rescureTime);
    fields.Required("rescureDistance", rescureDistance);
    fields.Required("goLaserHitEff", goLaserHitEff);
    fields.Required("lineConnector", lineConnector);
    fields.Required("imgProgress", imgProgress);
    fields.Required("goSoundConnecting", goSoundConnecting);
    fields.Optional("creepSpeedBonus", infoCreep.pathSpeed);
    fields.Expect(rescureTime > 0 && rescureDistance > 0, "rescureTime and rescureDistance are above 0");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    isRescured = false;
    ResetCounter();
  }

  void UpdateEnemy() override {
    EnemyMoveStraight::UpdateEnemy();
    if (!IsActive()) return;
    if (isRescured || !IsEnemyInScreen()) return ResetCounter();
    CheckPlayerInRange();
  }

  /// Down to half a unit below the field, so that it can still be reached and hit as it leaves.
  bool IsEnemyInScreen() const override {
    constexpr float kBelowBottom = 0.5f;
    const Vec2 at = Position();
    return at.x >= GameManager::tranSideLeft.x && at.x <= GameManager::tranSideRight.x &&
           at.y >= GameManager::tranSideBottom.y - kBelowBottom && at.y <= GameManager::tranSideTop.y;
  }

  void FXExploision() override {
    static constexpr std::array<TypeEffectExploision, kColorCount> kBursts{
        TypeEffectExploision::Effect_VyEgg_Break_Green, TypeEffectExploision::Effect_VyEgg_Break_Blue,
        TypeEffectExploision::Effect_VyEgg_Break_Gold, TypeEffectExploision::Effect_VyEgg_Break_Purple};
    EnemyMoveStraight::FXExploision();
    const int colorId = ToInt(eggColor);
    if (colorId >= 0 && colorId < kColorCount)
      PoolController::Instance().SpawnFXExloision(Position(), kBursts[colorId]);
  }

  /// Hatched or shot, it gives nothing itself.
  void DropItem(Vec2 /*position*/) override {}

  void SetEggColor(VyEggColor color) override {
    eggColor = color;
    ShowColor(goAnimColor, ToInt(color));
  }

  float Progress() const { return imgProgress->GetFill(); }
  bool IsLinked() const { return lineConnector->IsEnabled(); }

 private:
  void CheckPlayerInRange() {
    target = Battle().shipController;
    if (isDie || target->IsDie || Distance(Position(), target->Position()) > rescureDistance) return ResetCounter();
    if (!goSoundConnecting->IsActiveSelf()) goSoundConnecting->SetActive(true);
    timeCounter += Time::Delta();
    imgProgress->SetFill(timeCounter / rescureTime);
    goLaserHitEff->SetActive(true);
    lineConnector->SetEnabled(true);
    lineConnector->SetEnds(Position(), target->Position());
    if (timeCounter >= rescureTime) {
      isRescured = true;
      RescureSuccess();
    }
  }

  void ResetCounter() {
    if (goSoundConnecting->IsActiveSelf()) goSoundConnecting->SetActive(false);
    timeCounter = 0;
    imgProgress->SetFill(0);
    goLaserHitEff->SetActive(false);
    lineConnector->SetEnabled(false);
    lineConnector->SetEnds(Position(), Position());
  }

  /// A creep of its colour takes its place.
  void RescureSuccess() {
    ResetCounter();
    auto& creep = dynamic_cast<EnemyVyEggCreepController&>(
        *Summon(TypeEnemy::Enemy_VyEgg_Creep, Position(), {.wave = &infoCreep, .countsInTotal = false}));
    creep.SetColor(ToInt(eggColor));
    PlaySoundIngame(TypeSoundIngame::Sound_Fx_Hit_Enemy_L1);
    ForceDie();
  }

  std::vector<Ref<Node>> goAnimColor;
  float rescureTime = 3;
  float rescureDistance = 1.5f;
  Ref<Node> goLaserHitEff;
  Ref<LineRenderer> lineConnector;
  Ref<Image> imgProgress;
  Ref<Node> goSoundConnecting;
  InfoWave infoCreep{.typeMove = TypeMove::Straight, .HPBonus = 0, .pathSpeed = 0, .shootPercent = 0};
  bool isRescured = false;
  Ref<ShipController> target;
  float timeCounter = 0;
  VyEggColor eggColor = VyEggColor::GREEN;
};

PYRE_BEHAVIOUR(EnemyVyEggController);
PYRE_BEHAVIOUR(EnemyVyEggCreepController);

}  // namespace
}  // namespace pyre
