// The beasts in the drowned ark's hatches. Each hides until its hatch is armed, then comes out and fights through its
// own animation: the volley leaves at one moment of the attack, and the beast is ready again at another.

#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyAnimation.h"
#include "combat/enemy/PartEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"

namespace pyre {
namespace {

/// Plays a beast's skeleton: its coming out, then idling, and the clips that its part asks for. The part hears the
/// skeleton's events by their place in `listEventName`: the volley first, the attack's end second.
class AnimationMonsterVyTR1 final : public Behaviour {
 public:
  using EventListener = std::function<void(int)>;

  void Bind(Fields& fields) override {
    skeletonAnimation = Get<Skeleton>();
    fields.Optional("skeletonAnimation", skeletonAnimation);
    fields.Optional("ANI_APPEAR", ANI_APPEAR);
    fields.Optional("ANI_IDLE", ANI_IDLE);
    fields.Optional("ANI_ATTACK1", ANI_ATTACK1);
    fields.Optional("ANI_ATTACK2", ANI_ATTACK2);
    fields.Optional("ANI_DEAD", ANI_DEAD);
    fields.Required("listEventName", listEventName);
  }

  void Check(Fields& fields) override {
    if (!skeletonAnimation) return;
    for (const std::string* name : {&ANI_APPEAR, &ANI_IDLE, &ANI_ATTACK1, &ANI_ATTACK2, &ANI_DEAD})
      fields.Expect(skeletonAnimation->HasAnimation(*name), "its skeleton has no clip '" + *name + "'");
  }

  /// Each time it is shown, it comes out again.
  void OnEnable() override {
    if (!skeletonAnimation) return;
    if (!std::exchange(IsInited, true)) {
      skeletonAnimation->eventRaised.Add(this, &AnimationMonsterVyTR1::HandleEvent);
      skeletonAnimation->completed.Add(this, &AnimationMonsterVyTR1::OnCompleted);
    }
    SetAnimation(0, ANI_APPEAR, false);
  }

  void SetAnimation(int layer, const std::string& name, bool loop) {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(layer, name, loop);
  }
  void SetAnimation_Die() { SetAnimation(0, ANI_DEAD, false); }
  void SetAnimation_ATTACK_1() { SetAnimation(0, ANI_ATTACK1, false); }
  void SetAnimation_ATTACK_2() { SetAnimation(0, ANI_ATTACK2, false); }
  void SetAnimation_IDLE() { SetAnimation(0, ANI_IDLE, true); }

  EventListener ActionEvent;

 private:
  void HandleEvent(TrackEntry&, const std::string& name) {
    for (int index = 0; index < std::ssize(listEventName); ++index) {
      if (listEventName[index] == name && ActionEvent) ActionEvent(index);
    }
  }

  void OnCompleted(TrackEntry& entry) {
    if (entry.Name() == ANI_APPEAR) SetAnimation_IDLE();
  }

  Ref<Skeleton> skeletonAnimation;
  std::string ANI_APPEAR = "appear";
  std::string ANI_IDLE = "idle";
  std::string ANI_ATTACK1 = "attack1";
  std::string ANI_ATTACK2 = "attack2";
  std::string ANI_DEAD = "die";
  std::vector<std::string> listEventName;
  bool IsInited = false;
};

/// A beast of skeletal animation. `Attack` says which of its two attack clips it plays.
/// What every beast shares: its emitter fires at the speed and damage of one weapon slot of the ark's record.
class BeastPart : public PartEnemy {
 public:
  void Bind(Fields& fields) override {
    PartEnemy::Bind(fields);
    fields.Optional("weaponSlot", weaponSlot);
  }

  void Check(Fields& fields) override {
    PartEnemy::Check(fields);
    ExpectWeapons(fields, 1, weaponSlot + 1);
  }

  void InitPartEnemy(EnemyController* owner) override {
    PartEnemy::InitPartEnemy(owner);
    boss = owner;
    ArmAllWaves(weaponSlot);
  }

 protected:
  Ref<EnemyController> boss;

 private:
  int weaponSlot = 0;
};

template <void (AnimationMonsterVyTR1::*Attack)()>
class SkeletalMonsterVyTR1 : public BeastPart {
 public:
  void Bind(Fields& fields) override {
    BeastPart::Bind(fields);
    fields.Required("aniMonster", aniMonster);
  }

  void InitPartEnemy(EnemyController* owner) override {
    BeastPart::InitPartEnemy(owner);
    aniMonster->SetActive(false);
    aniMonster->ActionEvent = [this](int index) { OnEvent(index); };
  }

  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) override {
    BeastPart::StartPartActionByPhase(interval, percent, firstDelay);
    aniMonster->SetActive(true);
  }

  void Die() override {
    BeastPart::Die();
    aniMonster->SetAnimation_Die();
  }

 private:
  enum Event { kVolley, kAttackEnd };

  void PartDoShoot() override { (aniMonster.Get()->*Attack)(); }

  void OnEvent(int index) {
    if (isDie) return;
    if (index == kVolley) Emitter().Shoot();
    if (index == kAttackEnd) {
      Rearm();
      aniMonster->SetAnimation_IDLE();
    }
  }

  Ref<AnimationMonsterVyTR1> aniMonster;
};

/// The lantern eel of the side hatches: it lunges out to spit.
class Monster1VyTR1 final : public SkeletalMonsterVyTR1<&AnimationMonsterVyTR1::SetAnimation_ATTACK_2> {};
/// The horned crab of the middle hatches: it rears up to throw.
class Monster3VyTR1 final : public SkeletalMonsterVyTR1<&AnimationMonsterVyTR1::SetAnimation_ATTACK_1> {};

/// A beast of the deep, moved by its animator's "Attack" and "Die", whose clip events it hears through its bundle.
class MonsterVyTR1 final : public BeastPart {
 public:
  void Check(Fields& fields) override {
    BeastPart::Check(fields);
    fields.Expect(componentData->animator && componentData->animator->GetNode() != GetNode(),
                  "its animator is on a child, which hides until it wakes");
    fields.Expect(componentData->animationEventHandler, "it hears its attack through an EnemyAnimationEventHandler");
  }

  void InitPartEnemy(EnemyController* owner) override {
    BeastPart::InitPartEnemy(owner);
    AnimatorNode().SetActive(false);
    componentData->animationEventHandler->OnAttackEvent = [this](int) { OnAttackEvent(); };
    componentData->animationEventHandler->OnAttackEndEvent = [this](int) { OnAttackEndEvent(); };
  }

  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) override {
    BeastPart::StartPartActionByPhase(interval, percent, firstDelay);
    AnimatorNode().SetActive(true);
  }

  void Die() override {
    BeastPart::Die();
    Anim().SetTrigger("Die");
  }

 private:
  void PartDoShoot() override { Anim().SetTrigger("Attack"); }

  void OnAttackEvent() {
    if (!isDie) Emitter().Shoot();
  }
  void OnAttackEndEvent() { Rearm(); }

  Node& AnimatorNode() const { return *componentData->animator->GetNode(); }
};

PYRE_BEHAVIOUR(AnimationMonsterVyTR1);
PYRE_BEHAVIOUR(Monster1VyTR1);
PYRE_BEHAVIOUR(Monster3VyTR1);
PYRE_BEHAVIOUR(MonsterVyTR1);

}  // namespace
}  // namespace pyre
