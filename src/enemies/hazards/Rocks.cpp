// Crags of rock or ice that scroll by, and the boulders that swing out from them.

#include "battle/flow/GameController.h"
#include "battle/level/MapController.h"
#include "battle/pools/PoolController.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "engine/physics/Collider.h"
#include "foundation/managers/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "player/BaseShip.h"

namespace pyre {
namespace {

/// A holder of rocks. It counts as dead from the start, so that no level waits for it.
class RockFormation : public EnemyMultiPartAI {
 public:
  void Bind(Fields& fields) override {
    EnemyMultiPartAI::Bind(fields);
    fields.Required("timeMoveRock", timeMoveRock);
    fields.Required("offsetMove", offsetMove);
    fields.Optional("isHaveRockBreak", isHaveRockBreak);
    fields.Expect(timeMoveRock > kQuickerReturn, "timeMoveRock must be over a second");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMultiPartAI::InitInfor(wave);
    isDie = true;
  }

  void Move() override { GetNode()->Translate(kDown * (moveSpeed() * Time::Delta())); }
  void ForceDie() override {}
  void UpdateGamePlayUI() override {}

  void CheckEnemyReachOutBottomBoundary() override {
    if (Position().y >= GameManager::tranSideBottom.y - kRockExitMargin) return;
    // Nobody killed it, so in a match the bot scores for it.
    isDie = false;
    Escape();
  }

 protected:
  /// The way along x from each side of the field to its middle.
  static constexpr float kFromLeft = 1;
  static constexpr float kFromRight = -1;

  static Tween SlideTo(Node* node, float x, float seconds) {
    return tween::LocalMoveX(node, x, seconds).SetEase(Ease::InOutSine);
  }

  void PlaceBoulder(Node* holder) const {
    if (isHaveRockBreak) holder->SetLocalPosition({0, Random::Range(-kBoulderReach, kBoulderReach)});
  }

  Routine SwingBoulder(Ref<Node> holder, float inward) const {
    while (isHaveRockBreak) {
      co_await Seconds(kBoulderRest);
      co_await SlideTo(holder, inward * kBoulderReach, timeMoveRock);
      co_await SlideTo(holder, 0, timeMoveRock - kQuickerReturn);
    }
  }

  float timeMoveRock = 0;
  float offsetMove = 0;
  bool isHaveRockBreak = false;

 private:
  static constexpr float kRockExitMargin = 12;
  static constexpr float kBoulderReach = 5;
  static constexpr float kBoulderRest = 1;
  static constexpr float kQuickerReturn = 1;
};

/// One crag that keeps thrusting in from an edge.
class EdgeRock : public RockFormation {
 public:
  void Bind(Fields& fields) override {
    RockFormation::Bind(fields);
    fields.Required("objRock", objRock);
    fields.Required("offsetX", offsetX);
    if (isHaveRockBreak) fields.Required("objRockBreak", objRockBreak);
  }

  void InitInfor(const InfoWave* wave) override {
    RockFormation::InitInfor(wave);
    SetPosition({-inward * (GameManager::tranSideRight.x + offsetX), Position().y});
    SlideTo(objRock, inward * offsetMove, timeMoveRock).SetLoops(Tween::kForever, LoopType::Yoyo);
    PlaceBoulder(objRockBreak);
    StartRoutine(SwingBoulder(objRockBreak, inward));
  }

 protected:
  explicit EdgeRock(float wayIn) : inward(wayIn) {}

 private:
  const float inward;
  Ref<Node> objRock;
  Ref<Node> objRockBreak;
  /// How far beyond the edge it rests.
  float offsetX = 0;
};

class EnemyRockLeft final : public EdgeRock {
 public:
  EnemyRockLeft() : EdgeRock(kFromLeft) {}
};

class EnemyRockRight final : public EdgeRock {
 public:
  EnemyRockRight() : EdgeRock(kFromRight) {}
};

/// Two crags, its first two parts, that close in like a gate and may then sway as one.
class Enemy2RockMoveTogether final : public RockFormation {
 public:
  void Bind(Fields& fields) override {
    RockFormation::Bind(fields);
    fields.Required("objParentRock", objParentRock);
    fields.Optional("posYMoveRock", posYMoveRock);
    fields.Optional("isMoveInAndTogether", isMoveInAndTogether);
    fields.Expect(listParts.size() >= 2, "it needs two rocks");
    if (!isHaveRockBreak) return;
    fields.Required("objRockBreakL", objRockBreakL);
    fields.Required("objRockBreakR", objRockBreakR);
  }

  void InitInfor(const InfoWave* wave) override {
    RockFormation::InitInfor(wave);
    LeftRock()->SetLocalPosition(kLeftStart);
    RightRock()->SetLocalPosition(kRightStart);
    PlaceBoulder(objRockBreakL);
    PlaceBoulder(objRockBreakR);
    isCheckMoveRock = false;
  }

  void Move() override {
    if (Battle().mapController->isRunUpdateBackground) RockFormation::Move();
    if (Position().y < posYMoveRock && !std::exchange(isCheckMoveRock, true)) CloseIn();
  }

 private:
  static constexpr Vec2 kLeftStart{-4, 0};
  static constexpr Vec2 kRightStart{4, -3};
  static constexpr float kSwayDelay = 0.5f;
  static constexpr float kSwayReach = 0.5f;

  Node* LeftRock() const { return listParts[0]->GetNode(); }
  Node* RightRock() const { return listParts[1]->GetNode(); }

  void CloseIn() {
    SlideTo(LeftRock(), kLeftStart.x + offsetMove, timeMoveRock);
    SlideTo(RightRock(), kRightStart.x - offsetMove, timeMoveRock);
    StartRoutine(SwingBoulder(objRockBreakL, kFromLeft));
    StartRoutine(SwingBoulder(objRockBreakR, kFromRight));
    if (isMoveInAndTogether) StartRoutine(SwayTogether());
  }

  Routine SwayTogether() {
    co_await Seconds(timeMoveRock + kSwayDelay);
    for (float x = -kSwayReach;; x = -x) co_await tween::LocalMoveX(objParentRock, x, timeMoveRock);
  }

  Ref<Node> objParentRock;
  Ref<Node> objRockBreakL;
  Ref<Node> objRockBreakR;
  /// The height below which it closes.
  float posYMoveRock = 5;
  bool isMoveInAndTogether = false;
  bool isCheckMoveRock = false;
};

/// Is solid from the start, and leaves only with its formation.
class RockPiece : public PartEnemy {
 public:
  void InitPartEnemy(EnemyController* owner) override {
    PartEnemy::InitPartEnemy(owner);
    ActiveBoxCollider(true);
  }

  void CheckEnemyReachOutBottomBoundary() override {}
};

/// A crag: nothing breaks it, and it grinds whoever touches it.
class PartRock final : public RockPiece {
 public:
  void InitInfor(const InfoWave* wave) override {
    RockPiece::InitInfor(wave);
    touching.clear();
    grind.Start(kTickSeconds);
  }

  void UpdateEnemy() override {
    RockPiece::UpdateEnemy();
    std::erase_if(touching, HasFallen);
    if (touching.empty() || !grind.IsDue()) return;
    // A copy, since one who falls ends the contact.
    for (Collider* victim : std::vector(touching)) {
      if (victim) victim->Get<IHealth>()->HP(atk * kTickSeconds);
    }
  }

  void HP(float) override {}
  TypeEffectExploision GetTypeBulletImpact() override {
    return TypeEffectExploision::Effect_Explosion_Bullet_UnDestroyable;
  }

  void OnContactEnter(Collider& other) override {
    if (!other.Get<IHealth>()) return;
    touching.emplace_back(&other);
    Battle().poolController->SpawnFXExloision(Position(), GetTypeBulletImpact());
    SoundManager::Instance()->PlaySoundFxImpactBullet();
  }

  void OnContactExit(Collider& other) override { std::erase(touching, &other); }

 private:
  static constexpr float kTickSeconds = 0.1f;

  static bool HasFallen(const Ref<Collider>& victim) {
    const BaseShip* dragon = victim ? victim->Get<BaseShip>() : nullptr;
    return !victim || (dragon && dragon->IsDie);
  }

  std::vector<Ref<Collider>> touching;
  VolleyClock grind;
};

/// A boulder that cracks at the first hit and can be shot to pieces, once it is well inside the field.
class PartRock_Break final : public RockPiece {
 public:
  PartRock_Break() { isActiveWhenDie = true; }

  void InitPartEnemy(EnemyController* owner) override {
    RockPiece::InitPartEnemy(owner);
    PlayAnimation(EAnimState::ANI_IDLE, false);
  }

  void HP(float damage) override {
    if (Position().y > kSafeAbove) return Flash();
    RockPiece::HP(damage);
    if (!isDie) PlayAnimation(EAnimState::ANI_FLY, false);
  }

  void Die() override {
    PlayAnimation(EAnimState::ANI_DIE, false);
    RockPiece::Die();
  }

 private:
  static constexpr float kSafeAbove = 5.5f;
};

PYRE_BEHAVIOUR(EnemyRockLeft);
PYRE_BEHAVIOUR(EnemyRockRight);
PYRE_BEHAVIOUR(Enemy2RockMoveTogether);
PYRE_BEHAVIOUR(PartRock);
PYRE_BEHAVIOUR(PartRock_Break);

}  // namespace
}  // namespace pyre
