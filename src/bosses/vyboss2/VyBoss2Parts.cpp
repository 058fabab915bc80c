// What the fire drake carries: its skeleton's player, its fire balls that burn on contact, and two guns that a template
// may mount on it.

#include "battle/flow/GameController.h"
#include "bosses/vyboss2/VyBoss2.h"
#include "combat/bullets/BulletController.h"
#include "combat/shots/SkornBaseShot.h"
#include "engine/animation/Skeleton.h"
#include "player/ShipController.h"

namespace pyre {

void AnimationVyBoss2::Bind(Fields& fields) {
  for (auto [key, name] : std::initializer_list<std::pair<const char*, std::string*>>{
           {"ANI_IDLE", &ANI_IDLE},
           {"ANI_HEAD_ATTACK", &ANI_HEAD_ATTACK},
           {"ANI_WING_ATTACK", &ANI_WING_ATTACK},
           {"ANI_WING_LEFT_ATTACK", &ANI_WING_LEFT_ATTACK},
           {"ANI_WING_RIGHT_ATTACK", &ANI_WING_RIGHT_ATTACK},
       }) {
    fields.Optional(key, *name);
  }
  // The skeleton on its own node is the default; the field of the same name is read after it, so a
  // template that names another one has the last word.
  skeletonAnimation = GetNode()->Get<Skeleton>();
  fields.Optional("skeletonAnimation", skeletonAnimation);
}

void AnimationVyBoss2::Check(Fields& fields) {
  fields.Expect(skeletonAnimation, "it plays a skeleton beside it");
  // The loop below asks the skeleton for its clips, so a missing one ends the check here instead
  // of being dereferenced.
  if (!skeletonAnimation) return;
  for (const std::string* name :
       {&ANI_IDLE, &ANI_HEAD_ATTACK, &ANI_WING_ATTACK, &ANI_WING_LEFT_ATTACK, &ANI_WING_RIGHT_ATTACK}) {
    fields.Expect(skeletonAnimation->HasAnimation(*name), "its skeleton has no clip '" + *name + "'");
  }
}

void AnimationVyBoss2::OnStart() {
  skeletonAnimation->completed.Add(this, &AnimationVyBoss2::OnCompleted);
  skeletonAnimation->SetAnimation(0, ANI_IDLE, true);
}

// Attacks share track 0 with the idle, so each replaces whatever plays there. Without the loop
// flag the clip comes to an end, and OnCompleted then brings the idle back.
void AnimationVyBoss2::PlayOnce(const std::string& name) const { skeletonAnimation->SetAnimation(0, name, false); }

void AnimationVyBoss2::OnCompleted(TrackEntry& entry) const {
  const std::string& name = entry.Name();
  for (const std::string* attack :
       {&ANI_HEAD_ATTACK, &ANI_WING_ATTACK, &ANI_WING_LEFT_ATTACK, &ANI_WING_RIGHT_ATTACK}) {
    // The idle is not in this list, so the end of one of its own loops does not start it over.
    if (name == *attack) skeletonAnimation->SetAnimation(0, ANI_IDLE, true);
  }
}

void GunRotationVyBoss2::Bind(Fields& fields) {
  EnemyController::Bind(fields);
  fields.Optional("atk_Enemy", atk_Enemy);
}

// It is no enemy of the battle's list, and is armed as it comes into play with its drake.
void GunRotationVyBoss2::OnEnable() {
  constexpr float kSmallKindHp = 50;
  BaseHP = kSmallKindHp;
  // A percentage of the ship's full health: with atk_Enemy at 10 and HpMax at 500, atk becomes 50.
  // It is worked out on enabling only, and without a battle or a ship atk keeps its earlier value.
  if (GameController::Existing() && Battle().shipController) atk = atk_Enemy * Battle().shipController->HpMax / 100;
}

void GunVyBoss2::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Optional("indexDataBullet", indexDataBullet);
}

void GunVyBoss2::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  boss = dynamic_cast<VyBoss2Controller*>(owner);
  // The cast gives null for any other kind of owner, and this stops the mounting before a wave is
  // armed.
  if (!boss) throw std::logic_error("a gun of the fire drake must be mounted on a VyBoss2Controller");
  for (int wave = 0; wave < std::ssize(Emitter().listWave); ++wave) ArmFromBody(wave, indexDataBullet);
}

void GunVyBoss2::PartDoShoot() {
  Emitter().Shoot();
  Rearm();
}

// Binding and mounting are inherited, so the same slot and the same demand on the owner apply; it
// also needs a wave 0.
void GunTargetVyBoss2::PartDoShoot() {
  constexpr int kFewest = 1;
  constexpr int kMost = 3;
  Emitter().Shoot();
  // The upper bound is exclusive, so Range(1, 4) draws 1, 2 or 3.
  Wave(0).m_bulletNum = Random::Range(kFewest, kMost + 1);
  Emitter().Shoot();
  Rearm();
}

PYRE_BEHAVIOUR(AnimationVyBoss2);
PYRE_BEHAVIOUR(GunRotationVyBoss2);
PYRE_BEHAVIOUR(GunVyBoss2);
PYRE_BEHAVIOUR(GunTargetVyBoss2);

}  // namespace pyre
