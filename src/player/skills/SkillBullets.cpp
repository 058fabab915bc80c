/*
 * Decides what a skill's bullets do on contact, and how some of them change shape or carry others.
 * Init takes the damage from the skill that fired. Hurt shows the hit through the virtual
 * ShowExploision and then takes off the health, so a subclass can move the effect without touching
 * the damage. The subclasses differ in the tags they answer to and in whether a hit sends them
 * back to the pool.
 */
#include "player/skills/SkillBullets.h"

#include "battle/pools/PoolController.h"
#include "combat/IHealth.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Timers.h"
#include "player/Targeting.h"
#include "player/skills/SkillActiveDragonController.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletSkillActiveDragon);
PYRE_BEHAVIOUR(BulletSkillActiveDragon01);
PYRE_BEHAVIOUR(BulletSkillActiveDragon03);
PYRE_BEHAVIOUR(BulletSkillActiveDragon07);
PYRE_BEHAVIOUR(BulletSkillDragon06);
PYRE_BEHAVIOUR(SkornBulletCircleBloomingDragon);

void BulletSkillActiveDragon::Bind(Fields& fields) {
  SkornBullet::Bind(fields);
  fields.Optional("burst", burst);
}

void BulletSkillActiveDragon::Init(Behaviour* character) {
  isEnemyBullet = false;
  skillActive = dynamic_cast<BaseSkillActiveDragon*>(character);
  SetDamage(skillActive->Atk);
}

void BulletSkillActiveDragon::ShowExploision(TypeEffectExploision type) {
  SkornBullet::ShowExploision(type);
  if (burst) PoolController::Instance().Spawn(burst, Position());
}

void BulletSkillActiveDragon::OnContactEnter(Collider& other) {
  SkornBullet::OnContactEnter(other);
  KillIfKamikaze(*other.GetNode());
}

bool BulletSkillActiveDragon::Hurt(Collider& other) {
  IHealth* target = other.Get<IHealth>();
  if (!target) return false;
  ShowExploision(target->GetTypeBulletImpact());
  target->HP(atk);
  return true;
}

// Only the DestroyArea and Shield tags reach the base handling. Any other collider stops the flame
// if it has health, and is passed by if it has none.
void BulletSkillActiveDragon01::OnContactEnter(Collider& other) {
  if (other.HasTag("DestroyArea") || other.HasTag("Shield")) return SkornBullet::OnContactEnter(other);
  if (Hurt(other)) RecycleToPool();
}

void BulletSkillActiveDragon03::OnContactEnter(Collider& other) {
  if (other.HasTag("DestroyArea")) return RecycleToPool();
  Hurt(other);
  KillIfKamikaze(*other.GetNode());
}

void BulletSkillActiveDragon07::Init(Behaviour* character) {
  constexpr float kDepth = 4;
  BulletSkillActiveDragon03::Init(character);
  // Comes after the inherited Init and replaces whatever position the bullet had: the middle of
  // the field, four units below its bottom edge.
  SetPosition({0, kField.min.y - kDepth});
}

void BulletSkillActiveDragon07::OnContactEnter(Collider& other) {
  if (other.HasTag("DestroyArea")) return;
  // Stored before the inherited handler runs, since that calls Hurt, and Hurt calls
  // ShowExploision, which reads it. Set any later, the effect would appear at the previous
  // contact.
  lastContact = other.Position();
  BulletSkillActiveDragon03::OnContactEnter(other);
}

void BulletSkillActiveDragon07::ShowExploision(TypeEffectExploision type) { ShowBulletImpact(lastContact, type); }

void BulletSkillDragon06::Bind(Fields& fields) {
  BulletSkillActiveDragon::Bind(fields);
  fields.Required("listObjBullet", listObjBullet);
  fields.Required("objLight", objLight);
  // Colliders and looks are paired by index, 0 for the drop and 1 for the wave, so the order of
  // the children matters.
  for (Collider* collider : GetNode()->GetAllInChildren<Collider>(true)) listColliderBullet.emplace_back(collider);
  fields.Expect(listObjBullet.size() == kStageCount && listColliderBullet.size() == kStageCount,
                "a drop and a wave each need a look and a collider");
}

void BulletSkillDragon06::Init(Behaviour* character) {
  constexpr float kDropSeconds = 0.5f;
  constexpr float kFirstWaveScale = 0.2f;
  BulletSkillActiveDragon::Init(character);
  // A reused bullet may still be in its wave stage, so each start goes back to the drop and to the
  // small wave scale.
  ShowStage(kDrop);
  listObjBullet[kWave]->SetLocalScale(kFirstWaveScale);
  Timers::After(ThisLife(), kDropSeconds, [this] { ShowStage(kWave); });
}

void BulletSkillDragon06::ShowStage(Stage shown) {
  for (const Stage stage : {kDrop, kWave}) {
    listObjBullet[stage]->SetActive(stage == shown);
    listColliderBullet[stage]->SetEnabled(stage == shown);
  }
  objLight->SetActive(shown == kWave);
}

void BulletSkillDragon06::OnContactEnter(Collider& other) {
  if (other.HasTag("DestroyArea")) return RecycleToPool();
  KillIfKamikaze(*other.GetNode());
  Hurt(other);
}

void SkornBulletCircleBloomingDragon::Bind(Fields& fields) {
  BulletSkillActiveDragon::Bind(fields);
  fields.Required("petals", m_rootTransform);
}

void SkornBulletCircleBloomingDragon::OnDisable() {
  if (m_rootTransform) {
    // The petals are pooled bullets of their own, so each has to be sent back separately when the
    // heart goes.
    for (SkornBullet* petal : m_rootTransform->GetAllInChildren<SkornBullet>(true)) petal->RecycleToPool();
  }
  BulletSkillActiveDragon::OnDisable();
}

void SkornBulletCircleBloomingDragon::UpdateMove() {
  BulletSkillActiveDragon::UpdateMove();
  // Clockwise is the negative direction: a speed of 100 over a frame of 0.02 turns the root, and
  // the petals under it, by -2.
  m_rootTransform->Rotate((m_rotateClockwise ? -m_rotationSpeed : m_rotationSpeed) * Delta());
}

}  // namespace pyre
