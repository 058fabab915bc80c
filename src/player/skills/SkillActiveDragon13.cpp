#include "battle/pools/PoolController.h"
#include "combat/enemy/EnemyController.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "player/Targeting.h"
#include "player/skills/SkillActiveDragonController.h"

namespace pyre {

struct InfoLazeDragon13 {
  bool IsMoveLeft = false;
  float Speed = 0;
  float Atk = 0;
};

/// A pillar of light that stands on the bottom edge, sweeps to and fro, and burns the first enemy above it.
class LazeSkillActiveDragon13 final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("lineLaze", lineLaze);
    fields.Expect(!lineLaze.empty(), "a pillar needs a line");
    fields.Required("effLazeHit", effLazeHit);
    fields.Required("afterglow", afterglow);
  }

  void Init(const InfoLazeDragon13& info) {
    isMoveLeft = info.IsMoveLeft;
    speed = info.Speed;
    dps = info.Atk / kTicks;
    Reach();
  }

  /// One frame of it.
  void Move() {
    Sweep();
    const CastHit hit = Reach();
    auto* enemy = hit ? hit.collider->Get<EnemyController>() : nullptr;
    if (enemy && !KillIfKamikaze(*enemy->GetNode())) enemy->HP(dps);
  }

  void Vanish() {
    PoolController::Instance().Spawn(afterglow, Position());
    PoolController::Instance().Restore(this);
  }

 private:
  /// The skill's damage is dealt in this many parts, one a frame.
  static constexpr float kTicks = 50;
  static constexpr float kTurningPoint = kField.max.x - 2;
  static constexpr float kRange = 15;
  static constexpr float kFullHeight = kField.max.y + 1;

  void Sweep() {
    GetNode()->Translate((isMoveLeft ? kLeft : kRight) * speed * Time::Delta());
    if (isMoveLeft ? Position().x <= -kTurningPoint : Position().x >= kTurningPoint) isMoveLeft = !isMoveLeft;
  }

  /// Draws the pillar up to the first enemy, and returns that.
  CastHit Reach() {
    const Vec2 foot{Position().x, kField.min.y};
    const CastHit hit = Physics::CircleCast(foot, lineLaze.front()->startWidth / 2, kUp, kRange, EnemyLayers());
    const Vec2 top{foot.x, hit ? hit.collider->Position().y : kFullHeight};
    for (const auto& line : lineLaze) line->SetEnds(foot, top);
    effLazeHit->SetPosition(top);
    return hit;
  }

  /// The first is as wide as what burns.
  std::vector<Ref<LineRenderer>> lineLaze;
  Ref<Node> effLazeHit;
  Template afterglow;
  bool isMoveLeft = false;
  float speed = 0;
  float dps = 0;
};

/// Moonfall: one more pillar every second, up to the skill's count.
class SkillActiveDragon13 final : public SkillActiveDragonController {
 public:
  void Bind(Fields& fields) override {
    SkillActiveDragonController::Bind(fields);
    fields.Required("prefabLaze", prefabLaze);
  }

  void ActiveSkill() override {
    SkillActiveDragonController::ActiveSkill();
    RemoveLazes();
    SpawnLaze();
  }

  void DisableSkill() override {
    SkillActiveDragonController::DisableSkill();
    RemoveLazes();
  }

 private:
  static constexpr float kSecondsBetweenPillars = 1;
  static constexpr float kFarthestStart = 2;

  void Shoot() override {
    // Pillars burn by the frame, and so must rest while the clock stands still.
    if (Time::Delta() <= 0) return;
    // By index: a kill may win the battle, which stops the skill.
    for (std::size_t index = 0; index < listLazes.size(); ++index) listLazes[index]->Move();
    if (IsUsingSkill && std::ssize(listLazes) < NumberBullet && IsDue(kSecondsBetweenPillars)) SpawnLaze();
  }

  void SpawnLaze() {
    const float x = Random::Range(-kFarthestStart, kFarthestStart);
    auto* pillar = PoolController::Instance().Spawn<LazeSkillActiveDragon13>(prefabLaze, {x, 0});
    pillar->Init({.IsMoveLeft = x > 0, .Speed = SpeedBullet, .Atk = Atk});
    listLazes.emplace_back(pillar);
  }

  void RemoveLazes() {
    for (const auto& pillar : std::exchange(listLazes, {})) {
      if (pillar) pillar->Vanish();
    }
  }

  Template prefabLaze;
  std::vector<Ref<LazeSkillActiveDragon13>> listLazes;
};

PYRE_BEHAVIOUR(LazeSkillActiveDragon13);
PYRE_BEHAVIOUR(SkillActiveDragon13);

}  // namespace pyre
