// The two traps of the second series, which no shot destroys: a layer that lays a chain of pieces across the field,
// first toward the dragon and then from side to side, and a trap that follows its path.

#include <cmath>
#include <vector>

#include "battle/flow/GameController.h"
#include "combat/movers/EnemyMovePath.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "foundation/managers/GameManager.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

/// A piece of a chain: placed, turned and shown by its layer, never set up as an enemy, so that a dragon that
/// touches it meets the rule for a body without health.
class VyTrap_Spawn final : public EnemyController {
 public:
  void Bind(Fields& fields) override {
    EnemyController::Bind(fields);
    fields.Optional("render", render);
    fields.Optional("posNext", posNext);
    if (!render) render = GetNode()->GetInChildren<SortedVisual>(true);
  }

  void Check(Fields& fields) override {
    fields.Expect(posNext, "a trap piece needs its posNext, where the next one joins");
  }

  void SetLayer(int order) const {
    if (render) render->sortingOrder = order;
  }
  void Active(bool isActive) { SetActive(isActive); }

  Ref<SortedVisual> render;
  /// Its far end.
  Ref<Node> posNext;
};

/// Marks a trap's template; it does nothing.
class Enemt_VyTrap_Spawn final : public Behaviour {};

/// Drifts down and, below `posYAppear`, lays up to 45 pieces one every 0.2 s, each from the end of the last. A
/// blast that clears the screen only stops its laying. It leaves once its chain has scrolled below the field.
class Enemy_VyTrap1 final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Required("prfTrap", prfTrap);
    fields.Optional("posFirst", posFirst);
    fields.Optional("maxTrap", maxTrap);
    fields.Optional("timeSpawnRopeWood", timeSpawnRopeWood);
    fields.Expect(prfTrap.Prototype().Get<VyTrap_Spawn>(), "prfTrap must be a VyTrap_Spawn");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    if (listTrap.empty()) {
      for (int i = 0; i < maxTrap; ++i) {
        auto* piece = prfTrap.Instantiate<VyTrap_Spawn>(GetNode());
        piece->SetLayer(i);
        piece->Active(false);
        listTrap.emplace_back(piece);
      }
    } else {
      for (VyTrap_Spawn* piece : listTrap) piece->Active(false);
    }
    num = 0;
    numTrapCurrent = -1;
    isCheckPlayer = false;
    numFollow = 0;
    posYAppear = Random::Range(4.0f, 5.0f);
    isRandom = true;
    isLeft = Position().x <= 0;
    isStopSpawnTrap = false;
    angleCurrent = kNoHeading;
    tmpTimeSpawnRopeWood = 0;
  }

  void Move() override {
    EnemyMoveStraight::Move();
    if (Position().y < posYAppear && !isDie) SpawnTrap();
  }

  void HP(float /*damage*/) override {}
  void ForceDie() override { isStopSpawnTrap = true; }

  void Die() override {
    isStopSpawnTrap = true;
    if (DieAsWreck()) PlayAnimation(EAnimState::ANI_DIE, false);
  }

  /// Once the piece laid before the last is below the field; with fewer pieces, once the layer is.
  void CheckEnemyReachOutBottomBoundary() override {
    const Node& last = numTrapCurrent <= 0 ? *GetNode() : *listTrap.at(numTrapCurrent - 1)->GetNode();
    if (last.Position().y < GameManager::tranSideBottom.y - kExitMargin) RemoveEnemyToPool();
  }

 private:
  static constexpr float kNoHeading = 999;
  static constexpr float kNearDragon = 2;
  static constexpr int kMostFollows = 5;
  static constexpr float kLeastTurn = 60;

  void SpawnTrap() {
    if (isStopSpawnTrap || num >= maxTrap) return;
    tmpTimeSpawnRopeWood += Time::Delta();
    if (tmpTimeSpawnRopeWood < timeSpawnRopeWood) return;
    tmpTimeSpawnRopeWood = 0;
    SetPos();
    ++num;
  }

  /// The end of the chain.
  Vec2 posCurrent() const {
    if (numTrapCurrent == -1) return posFirst ? posFirst->Position() : Position();
    return listTrap.at(numTrapCurrent)->posNext->Position();
  }

  static Vec2 posPlayer() { return Battle().shipController->Position(); }

  void SetPos() {
    const Vec2 end = posCurrent();
    const Vec2 aim = Aim(end);
    float heading = std::atan2(aim.y, aim.x) * kRadToDeg;
    if (numTrapCurrent != -1) heading = LimitTurn(heading, aim, end);
    angleCurrent = heading;
    VyTrap_Spawn& piece = *listTrap.at(num);
    piece.GetNode()->SetAngle(heading);
    piece.SetPosition(end);
    piece.GetNode()->SetLocalScale(Vec2(1, std::max(0.7f - 0.01f * static_cast<float>(num), 0.5f)));
    piece.Active(true);
    numTrapCurrent = num;
  }

  /// Toward the dragon while an unbroken run of lucky rolls lasts at the start of the chain, then from side to side.
  Vec2 Aim(Vec2 end) {
    if (Distance(end, posPlayer()) > kNearDragon && !isCheckPlayer && Random::Range(0, 3) == 0) {
      if (++numFollow > kMostFollows) isCheckPlayer = true;
      return posPlayer() - end;
    }
    isCheckPlayer = true;
    if (isRandom) {
      _posTargetX = isLeft ? Random::Range(-3.0f, -2.5f) : Random::Range(2.5f, 3.0f);
      isLeft = !isLeft;
      _posTargetY = Random::Range(end.y + 1, end.y + 3);
      isRandom = false;
      return Vec2(_posTargetX, _posTargetY) - end;
    }
    const auto height = static_cast<float>(Random::Range(-3, 5));
    if (std::abs(end.x - _posTargetX) < 1) isRandom = true;
    return Vec2(_posTargetX, height) - end;
  }

  /// A turn of less than 60 degrees, in the measure from the aim to the end's place about the origin, is widened to
  /// 60 degrees from the last heading.
  float LimitTurn(float wanted, Vec2 aim, Vec2 end) const {
    const float lengths = Length(aim) * Length(end);
    const float size =
        lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(aim, end) / lengths, -1.0f, 1.0f)) * kRadToDeg;
    const float turn = aim.x * end.y - aim.y * end.x >= 0 ? size : -size;
    if (turn > 0 && turn < kLeastTurn) return angleCurrent + kLeastTurn;
    if (turn > -kLeastTurn && turn <= 0) return angleCurrent - kLeastTurn;
    return wanted;
  }

  Template prfTrap;
  std::vector<Ref<VyTrap_Spawn>> listTrap;
  Ref<Node> posFirst;
  bool isStopSpawnTrap = false;
  float angleCurrent = kNoHeading;
  float timeSpawnRopeWood = 0.2f;
  float tmpTimeSpawnRopeWood = 0;
  int num = 0;
  int numTrapCurrent = -1;
  int maxTrap = 45;
  bool isCheckPlayer = false;
  float posYAppear = 4;
  float numFollow = 0;
  bool isRandom = true;
  float _posTargetX = 0;
  float _posTargetY = 0;
  bool isLeft = false;
};

/// Follows its path and is gone only when the path ends; nothing harms it.
class Enemy_VyTrap2_Path final : public EnemyMovePath {
 public:
  void HP(float /*damage*/) override {}
  void CheckEnemyReachOutBottomBoundary() override {}
  void OnCompletePathInScreen() override { RemoveEnemyToPool(); }
};

PYRE_BEHAVIOUR(VyTrap_Spawn);
PYRE_BEHAVIOUR(Enemt_VyTrap_Spawn);
PYRE_BEHAVIOUR(Enemy_VyTrap1);
PYRE_BEHAVIOUR(Enemy_VyTrap2_Path);

}  // namespace
}  // namespace pyre
