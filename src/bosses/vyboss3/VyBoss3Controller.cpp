// The carnivorous bloom of the Emerald Canopy: a flower rooted in the canopy floor, ringed by egg pods. It rides in
// with the ground and stops it, fires four patterns in turn from its mouth and lets a bee out of one pod after another;
// only once every pod is gone can the flower itself be hurt. A few seconds after it falls, its butterfly breaks out.

#include "battle/flow/GameController.h"
#include "battle/level/MapController.h"
#include "bosses/vyboss3/VyBoss3.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/MiniBoss.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/SkornBaseShot.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"
#include "foundation/sound/SoundFxIngame.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {

/// The patterns of the crown, fired in turn.
constexpr int kFlowerPatterns = 4;

/// The flower or one of its egg pods. A pod lets its bees out at `bulletHolder`.
class VyBoss3BodyPart final : public ExplodingPart {
 public:
  void Bind(Fields& fields) override {
    ExplodingPart::Bind(fields);
    fields.Optional("isBodyPart", isBodyPart);
    fields.Optional("bulletHolder", bulletHolder);
  }

  void Check(Fields& fields) override {
    ExplodingPart::Check(fields);
    if (isBodyPart) return ExpectWeapons(fields, kFlowerPatterns);
    fields.Expect(bulletHolder, "an egg pod needs the bulletHolder that its bees leave by");
    fields.Expect(componentData->animator, "an egg pod hatches and bursts on an animator of its own");
  }

  void InitPartEnemy(EnemyController* owner) override {
    ExplodingPart::InitPartEnemy(owner);
    bossController = owner;
  }

  bool isBodyPart = false;
  Ref<EnemyController> bossController;
  Ref<Node> bulletHolder;
};

/// The flower form. Its two clocks, for the flower's patterns and for the pods' bees, are its own; it has no phases but
/// "pods protect the flower" and "the flower stands alone".
class VyBoss3Controller final : public EnemyMultiPartAI {
 public:
  void Bind(Fields& fields) override {
    EnemyMultiPartAI::Bind(fields);
    fields.Required("creepSpawnHolder", creepSpawnHolder);
    fields.Required("objBreak", objBreak);
    fields.Required("goFxLightBall", goFxLightBall);
  }

  void Check(Fields& fields) override {
    EnemyMultiPartAI::Check(fields);
    Tables().listDataEnemy.Get(typeEnemy).As<EnemyDataVyBoss3>();
    fields.Expect(componentData->animator, "the flower's attacks and death play on its animator");
    for (const Ref<PartEnemy>& part : listParts)
      fields.Expect(part.As<VyBoss3BodyPart>(), "every part of the flower is a VyBoss3BodyPart");
    flowerPart = GetFlowerPart();
    fields.Expect(flowerPart && !GetAllAliveEggParts().empty(), "it needs one flower part and at least one egg pod");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMultiPartAI::InitInfor(wave);
    data = &enemyData->As<EnemyDataVyBoss3>();
    isAppearing = true;
    isDoAppearOnce = isAllowShooting = isMoveDie = false;
    isFlowerAttackCount = isRootAttackCount = true;
    timeShoot_Flower = timeShoot_Root = 0;
    cacheListParts.clear();
    flowerWaveIndex = 0;
    ActivePartCollider(false);
    flowerPart = GetFlowerPart();
    // The flower fires at the record's own pace, whatever the wave adds to bullets.
    for (int pattern = 0; pattern < kFlowerPatterns; ++pattern)
      flowerPart->Wave(pattern).SetBulletSpeedAndDamagePercent(enemyData->bulletSpeeds.at(0),
                                                               enemyData->bulletAtks.at(0));
    ActiveBreakObj(false);
    goFxLightBall->SetActive(false);
  }

  VyBoss3BodyPart* GetFlowerPart() const {
    for (PartEnemy* part : listParts) {
      if (auto* body = dynamic_cast<VyBoss3BodyPart*>(part); body && body->isBodyPart) return body;
    }
    return nullptr;
  }

  std::vector<VyBoss3BodyPart*> GetAllAliveEggParts() const {
    std::vector<VyBoss3BodyPart*> eggs;
    for (PartEnemy* part : listParts) {
      if (auto* egg = dynamic_cast<VyBoss3BodyPart*>(part); egg && !egg->isBodyPart && !egg->isDie) eggs.push_back(egg);
    }
    return eggs;
  }

  /// Draws the pods in turn: each living one once before any comes again.
  VyBoss3BodyPart* GetRandomAlivePart() {
    while (true) {
      if (cacheListParts.empty()) {
        for (VyBoss3BodyPart* egg : GetAllAliveEggParts()) cacheListParts.emplace_back(egg);
        if (cacheListParts.empty()) return nullptr;
      }
      VyBoss3BodyPart* egg = Random::Pick(cacheListParts);
      std::erase(cacheListParts, Ref<VyBoss3BodyPart>(egg));
      if (!egg->isDie) return egg;
    }
  }

  void ActiveBreakObj(bool isActive) const { objBreak->SetActive(isActive); }

  void Move() override {
    if (isAppearing || isMoveDie) DriftWithGround();
    if (isAppearing && !isDoAppearOnce && IsEnemyInScreen() &&
        Position().y < GameManager::tranSideTop.y - kRootedBelowTop) {
      OnAppearDone();
    }
  }

  void Shoot() override {
    if (!isAllowShooting) return;
    if (isFlowerAttackCount && IsClockDue(timeShoot_Flower, data->flowerWave_timeShoot)) {
      isFlowerAttackCount = false;
      coroutineFlowerAttack.Stop();
      coroutineFlowerAttack = StartRoutine(FlowerAttack());
    }
    if (isRootAttackCount && IsClockDue(timeShoot_Root, data->root_timeShoot)) {
      isRootAttackCount = false;
      coroutineRootAttack.Stop();
      coroutineRootAttack = StartRoutine(RootAttack());
    }
  }

  void UpdateListPart(PartEnemy* part) override {
    EnemyMultiPartAI::UpdateListPart(part);
    if (part == flowerPart.Get()) return;
    part->Anim().SetTrigger("Egg_Dead");
    std::erase(cacheListParts, Ref<VyBoss3BodyPart>(static_cast<VyBoss3BodyPart*>(part)));
    if (!GetAllAliveEggParts().empty()) return;
    isRootAttackCount = false;
    flowerPart->ActiveBoxCollider(true);
  }

  void Die() override {
    constexpr float kWreckRestSeconds = 2;
    constexpr float kSecondFormSeconds = 5.2f;
    coroutineFlowerAttack.Stop();
    coroutineRootAttack.Stop();
    if (!BecomeWreck()) return;
    Anim().SetTrigger("Flower_Dead");
    ActiveBreakObj(true);
    goFxLightBall->SetActive(true);
    Timers::After(ThisLife(), kWreckRestSeconds, [this] {
      Battle().mapController->isRunUpdateBackground = true;
      isMoveDie = true;
    });
    BringNextFormAfter(kSecondFormSeconds, [this] { LetTheButterflyOut(); });
  }

  void CheckEnemyReachOutBottomBoundary() override {
    constexpr float kWreckExitMargin = 4;
    if (!IsNextFormDue()) LeaveBelow(kWreckExitMargin);
  }

 private:
  /// Where, below the top edge, it takes root and the ground stops.
  static constexpr float kRootedBelowTop = 4.4f;

  Routine IEMoveAI() override { co_return; }

  void OnEnterScreen() override { PlaySoundIngame(TypeSoundIngame::Sound_Fx_Boss_Voice); }

  void OnAppearDone() {
    isDoAppearOnce = true;
    isAllowShooting = true;
    isAppearing = false;
    Battle().mapController->isRunUpdateBackground = false;
    // The pods stay out of reach for one bee's time, while the first bee is readied.
    Timers::After(ThisLife(), data->root_timeShoot, [this] {
      for (VyBoss3BodyPart* egg : GetAllAliveEggParts()) egg->ActiveBoxCollider(true);
    });
  }

  /// Counts a frame of a clock; once it reaches its period, it starts again and the attack is due.
  static bool IsClockDue(float& clock, float period) {
    clock += Time::Delta();
    if (clock < period) return false;
    clock = 0;
    return true;
  }

  Routine FlowerAttack() {
    constexpr float kOpenSeconds = 0.73f;
    constexpr float kCloseSeconds = 0.8f;
    Anim().SetBool("Flower_Attack", true);
    co_await Seconds(kOpenSeconds);
    flowerPart->Wave(flowerWaveIndex % kFlowerPatterns).Shot();
    co_await Seconds(kCloseSeconds);
    Anim().SetBool("Flower_Attack", false);
    isFlowerAttackCount = true;
    ++flowerWaveIndex;
  }

  Routine RootAttack() {
    constexpr float kHatchSeconds = 0.3f;
    const Ref<VyBoss3BodyPart> egg = GetRandomAlivePart();
    // With no pod left the bees are over for good.
    if (!egg) co_return;
    egg->Anim().SetBool("Egg_Attack", true);
    co_await Seconds(kHatchSeconds);
    if (!egg->isDie) {
      Summon(TypeEnemy::Enemy_VyBoss3_Bee_Creep, egg->bulletHolder->Position(), {.countsInTotal = false});
      egg->Anim().SetBool("Egg_Attack", false);
    }
    isRootAttackCount = true;
  }

  void LetTheButterflyOut() {
    auto* butterfly = static_cast<VyBoss3CreepController*>(
        Summon(TypeEnemy::VyBoss3_Creep, creepSpawnHolder->Position(), {.countsInTotal = false}));
    butterfly->Init(this);
    goFxLightBall->SetActive(false);
  }

  const EnemyDataVyBoss3* data = nullptr;
  Ref<Node> creepSpawnHolder;
  Ref<Node> objBreak;
  Ref<Node> goFxLightBall;
  Ref<VyBoss3BodyPart> flowerPart;
  std::vector<Ref<VyBoss3BodyPart>> cacheListParts;
  RoutineHandle coroutineFlowerAttack;
  RoutineHandle coroutineRootAttack;
  float timeShoot_Flower = 0;
  float timeShoot_Root = 0;
  int flowerWaveIndex = 0;
  bool isAppearing = true;
  bool isDoAppearOnce = false;
  bool isAllowShooting = false;
  bool isFlowerAttackCount = true;
  bool isRootAttackCount = true;
  bool isMoveDie = false;
};

PYRE_BEHAVIOUR(VyBoss3BodyPart);
PYRE_BEHAVIOUR(VyBoss3Controller);

}  // namespace pyre
