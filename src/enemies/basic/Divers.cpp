// The stingers, which have no weapon but themselves.

#include "battle/flow/GameController.h"
#include "combat/movers/EnemyMoveAI.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/physics/Collider.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

/// Bends its flight toward the place where the dragon was when it last took aim, and leaves by any edge.
template <class Mover>
class Diver : public Mover {
 public:
  void CheckEnemyReachOutBottomBoundary() override { this->LeaveOutside(Mover::kExitMargin); }

 protected:
  void Aim() {
    const Collider* body = Battle().shipController->Get<Collider>();
    rotationZ = this->FacingAngle(this->Position(), this->DragonPosition() + body->Offset());
  }

  void Dive() {
    Node& node = *this->GetNode();
    if (Node* turned = this->componentData->rotationEnemy)
      this->TurnToward(*turned, rotationZ, this->moveSpeed() * kAgility);
    node.Translate(node.Up() * (-this->moveSpeed() * Time::Delta()));
  }

 private:
  static constexpr float kAgility = 1.5f;

  float rotationZ = 0;
};

/// Drops into view before it aims.
class EnemyA5AIController final : public Diver<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    Diver::Bind(fields);
    fields.Optional("moveDownDistance", moveDownDistance);
  }

  void InitInfor(const InfoWave* wave) override {
    Diver::InitInfor(wave);
    firstMoveDown = true;
    targetPos = Position() + kDown * moveDownDistance;
  }

  void Move() override {
    if (!firstMoveDown) return Dive();
    GetNode()->Translate(kDown * (enemyData->moveSpeed * Time::Delta()));
    firstMoveDown = Position().y - targetPos.y > kNearEnough;
    if (!firstMoveDown) Aim();
  }

 private:
  static constexpr float kNearEnough = 0.5f;

  float moveDownDistance = 3;
  Vec2 targetPos{};
  bool firstMoveDown = true;
};

/// Aims as it is released, and once more after a while on the screen.
class EnemyVyA5AIController final : public Diver<EnemyMoveAI> {
 public:
  void Bind(Fields& fields) override {
    Diver::Bind(fields);
    fields.Optional("firstTimeRetarget", firstTimeRetarget);
  }

  void InitInfor(const InfoWave* wave) override {
    Diver::InitInfor(wave);
    Aim();
  }

  void Move() override { Dive(); }

 private:
  void OnEnterScreen() override { StartRoutine(AimAgain()); }

  Routine AimAgain() {
    co_await Seconds(firstTimeRetarget);
    Aim();
  }

  float firstTimeRetarget = 1;
};

PYRE_BEHAVIOUR(EnemyA5AIController);
PYRE_BEHAVIOUR(EnemyVyA5AIController);

}  // namespace
}  // namespace pyre
