// The abyss leviathan: it comes down to its height, and its head gun and its six horn guns fight while it hovers; each
// wing breaks once its three guns are gone. With all seven down it sinks lower, and the monster in its back bursts out
// to fire and to call swarms of ember hornets, which die with it. Tentacles lash along its rim all the while.

#include <array>

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "bosses/vyboss1/BossVy1Parts.h"
#include "combat/enemy/PartGroups.h"
#include "combat/enemy/StateAction.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "foundation/managers/GameManager.h"
#include "foundation/sound/SoundFxIngame.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

/// Its six horn guns, by their places in its part list, and the types that those places hold.
constexpr int kFirstHorn = 1;
constexpr int kLastHorn = 6;
// Part `index` has the type at `index - 1`, so the two NORMAL guns are parts 3 and 6, which
// GunBossVy1::ShotIndex counts as the wing tips. Check holds the part list to this order.
constexpr std::array kHornTypes = {TypeGunBossVy1::HORN_2_1, TypeGunBossVy1::HORN_2_2, TypeGunBossVy1::NORMAL,
                                   TypeGunBossVy1::HORN_2_4, TypeGunBossVy1::HORN_2_5, TypeGunBossVy1::NORMAL};
constexpr int kTentacleAnchors = 6;

}  // namespace

// `pos` is not read here: MakeTentacles sets it on each copy that it makes.
void TimeDelayFXXuctuBossVy1::Bind(Fields& fields) {
  fields.Required("fx", fx);
  fields.Optional("timeDelay", timeDelay);
}

// A first time above 0 is a head start: with a delay of 0.5, a tentacle that starts at 0.4 lashes
// after 0.1 seconds, and after that once each full delay.
void TimeDelayFXXuctuBossVy1::OnFrame() {
  tmpTime += Time::Delta();
  // Without an anchor the clock still runs on, so an overdue lash comes on the first frame that
  // has one.
  if (tmpTime <= timeDelay || !pos) return;
  fx->SetPosition(pos->Position());
  fx->SetActive(true);
  tmpTime = 0;
}

// Pointers to the members themselves, so that Check sees the names as Bind left them. A new clip
// name belongs both here, to be checked, and in Bind's table, to be set from the data.
std::vector<const std::string*> AnimationBossVy1::Names() const {
  return {&ANI_IDLE1,
          &ANI_IDLE2,
          &ANI_HEAD_IDLE,
          &ANI_HEAD_ATTACK,
          &ANI_HEAD_DIE,
          &ANI_SKIN_HEAD_DIE,
          &ANI_MONSTER_ATTACK_1,
          &ANI_MONSTER_ATTACK_1_LOOP,
          &ANI_MONSTER_ATTACK_2,
          &ANI_MONSTER_IDLE,
          &ANI_TRANSFORM,
          &ANI_MONSTER_DIE,
          &ANI_MONSTER_DIE_IDLE,
          &ANI_MONSTER_APPEAR,
          &ANI_SKIN_WING_LEFT_BREAK,
          &ANI_SKIN_WING_RIGHT_BREAK,
          &ANI_SKIN_BODY_DIE};
}

void AnimationBossVy1::Bind(Fields& fields) {
  for (auto [key, name] : std::initializer_list<std::pair<const char*, std::string*>>{
           {"ANI_IDLE1", &ANI_IDLE1},
           {"ANI_IDLE2", &ANI_IDLE2},
           {"ANI_HEAD_IDLE", &ANI_HEAD_IDLE},
           {"ANI_HEAD_ATTACK", &ANI_HEAD_ATTACK},
           {"ANI_HEAD_DIE", &ANI_HEAD_DIE},
           {"ANI_SKIN_HEAD_DIE", &ANI_SKIN_HEAD_DIE},
           {"ANI_MONSTER_ATTACK_1", &ANI_MONSTER_ATTACK_1},
           {"ANI_MONSTER_ATTACK_1_LOOP", &ANI_MONSTER_ATTACK_1_LOOP},
           {"ANI_MONSTER_ATTACK_2", &ANI_MONSTER_ATTACK_2},
           {"ANI_MONSTER_IDLE", &ANI_MONSTER_IDLE},
           {"ANI_TRANSFORM", &ANI_TRANSFORM},
           {"ANI_MONSTER_DIE", &ANI_MONSTER_DIE},
           {"ANI_MONSTER_DIE_IDLE", &ANI_MONSTER_DIE_IDLE},
           {"ANI_MONSTER_APPEAR", &ANI_MONSTER_APPEAR},
           {"ANI_SKIN_WING_LEFT_BREAK", &ANI_SKIN_WING_LEFT_BREAK},
           {"ANI_SKIN_WING_RIGHT_BREAK", &ANI_SKIN_WING_RIGHT_BREAK},
           {"ANI_SKIN_BODY_DIE", &ANI_SKIN_BODY_DIE},
       }) {
    fields.Optional(key, *name);
  }
  // The skeleton on the same node is the default, so it is looked up before the field that may
  // replace it.
  skeletonAnimation = GetNode()->Get<Skeleton>();
  fields.Optional("skeletonAnimation", skeletonAnimation);
}

void AnimationBossVy1::Check(Fields& fields) {
  fields.Expect(skeletonAnimation, "it plays a skeleton beside it");
  if (!skeletonAnimation) return;
  for (const std::string* name : Names())
    fields.Expect(skeletonAnimation->HasAnimation(*name), "its skeleton has no clip '" + *name + "'");
}

void AnimationBossVy1::OnEnable() {
  isDie = false;
  // The node may be enabled many times, but the handler is added only the first time; added twice,
  // it would answer each finished clip twice.
  if (!std::exchange(isInit, true)) skeletonAnimation->completed.Add(this, &AnimationBossVy1::OnCompleted);
  StartIdle();
}

// Clearing the tracks matters for the next enable: StartIdle fills only the body and head tracks,
// so a break or death clip on another track would otherwise stay there.
void AnimationBossVy1::OnDisable() {
  isHeadDie = false;
  skeletonAnimation->ClearTracks();
}

void AnimationBossVy1::StartIdle() {
  Play(kBody, ANI_IDLE1, true);
  Play(kHead, ANI_HEAD_IDLE, true);
}

void AnimationBossVy1::Play(Track track, const std::string& name, bool loop) const {
  skeletonAnimation->SetAnimation(track, name, loop);
}

// The body's transform plays once and is not followed up by its own end: OnCompleted moves the
// body to ANI_IDLE2 when the monster's appear clip ends.
void AnimationBossVy1::SetAnimation_Monster_Appear() {
  Play(kMonster, ANI_MONSTER_APPEAR, false);
  Play(kBody, ANI_TRANSFORM, false);
}

// Once `isDie` is set, an attack would replace the death clip, as both play on the monster's
// track.
void AnimationBossVy1::SetAnimation_Monster_Attack1() {
  if (!isDie) Play(kMonster, ANI_MONSTER_ATTACK_1, false);
}

void AnimationBossVy1::SetAnimation_Monster_Attack2() {
  if (!isDie) Play(kMonster, ANI_MONSTER_ATTACK_2, false);
}

void AnimationBossVy1::SetAnimation_Monster_Idle() { Play(kMonster, ANI_MONSTER_IDLE, true); }

void AnimationBossVy1::SetAnimation_Head_Attack() { Play(kHead, ANI_HEAD_ATTACK, false); }

void AnimationBossVy1::SetAnimation_Head_Die() {
  // Set before the clips start, so that OnCompleted no longer sends the head back to its idle.
  isHeadDie = true;
  Play(kHead, ANI_HEAD_DIE, false);
  Play(kHeadSkin, ANI_SKIN_HEAD_DIE, false);
}

void AnimationBossVy1::SetAnimation_Die() {
  isDie = true;
  Play(kMonster, ANI_MONSTER_DIE, false);
  Play(kBodySkin, ANI_SKIN_BODY_DIE, false);
}

void AnimationBossVy1::SetAnimation_SwingLeft_Die() { Play(kLeftWing, ANI_SKIN_WING_LEFT_BREAK, false); }
void AnimationBossVy1::SetAnimation_SwingRight_Die() { Play(kRightWing, ANI_SKIN_WING_RIGHT_BREAK, false); }

// Chains the clips that play once to the loops that follow them. It goes by clip name and not by
// track, so a name shared by two fields would be handled as both. Clips not named here, such as
// the breaks of head, wings and body, get no successor.
void AnimationBossVy1::OnCompleted(TrackEntry& entry) {
  const std::string& name = entry.Name();
  if (name == ANI_HEAD_ATTACK && !isHeadDie) Play(kHead, ANI_HEAD_IDLE, true);
  if (name == ANI_MONSTER_ATTACK_1 || name == ANI_MONSTER_ATTACK_2 || name == ANI_MONSTER_APPEAR) {
    // The first attack goes on in a loop of its own, which lasts until SetAnimation_Monster_Idle
    // or another clip replaces it; the second attack and the appearance fall back to idle by
    // themselves.
    Play(kMonster, name == ANI_MONSTER_ATTACK_1 ? ANI_MONSTER_ATTACK_1_LOOP : ANI_MONSTER_IDLE, true);
    Play(kBody, ANI_IDLE2, true);
  }
  if (name == ANI_MONSTER_DIE) Play(kMonster, ANI_MONSTER_DIE_IDLE, true);
}

void BossVy1Controller::Bind(Fields& fields) {
  EnemyMultiPartAI::Bind(fields);
  animatorBossVy = componentData->animator;
  fields.Optional("animatorBossVy", animatorBossVy);
  fields.Required("soundVoice", soundVoice);
  fields.Required("clipAppearBoss", clipAppearBoss);
  fields.Required("prefabXuctu", prefabXuctu);
  fields.Required("transformXuctu", transformXuctu);
  fields.Required("posMosterUppear", posMosterUppear);
  fields.Required("animationBossVy", animationBossVy);
  fields.Optional("speedMoveRandom", speedMoveRandom);
  // What a summoned hornet is given in place of a wave of its own.
  infoVyA1 = {.typeMove = TypeMove::Straight, .HPBonus = 0, .pathSpeed = 0};
  // These three write into `infoVyA1`, so they must come after the assignment above, which would
  // wipe out what they read.
  fields.Optional("minionHpBonus", infoVyA1.HPBonus);
  fields.Optional("minionSpeed", infoVyA1.pathSpeed);
  fields.Optional("minionShootPercent", infoVyA1.shootPercent);
}

void BossVy1Controller::Check(Fields& fields) {
  EnemyMultiPartAI::Check(fields);
  ExpectParts(fields, kPartCount);
  fields.Expect(animatorBossVy, "its phases are states of its animator");
  fields.Expect(std::ssize(transformXuctu) == kTentacleAnchors, "it has six tentacle anchors, transformXuctu");
  fields.Expect(prefabXuctu && prefabXuctu.Prototype().Get<TimeDelayFXXuctuBossVy1>(),
                "its tentacles are a TimeDelayFXXuctuBossVy1");
  // The checks below index the list up to part 7, so a list of another length stops here, already
  // reported by ExpectParts.
  if (std::ssize(listParts) != kPartCount) return;
  fields.Expect(listParts[kHeadGun].As<GunHeadBossVy1>(), "part 0 of the list is its GunHeadBossVy1");
  fields.Expect(listParts[kMonster].As<GunCallEnemyBossVy1>(), "part 7 of the list is its GunCallEnemyBossVy1");
  for (int index = kFirstHorn; index <= kLastHorn; ++index) {
    const auto* horn = listParts[index].As<GunBossVy1>();
    // Part 4, for example, takes place 3 of the table, HORN_2_4.
    const TypeGunBossVy1 type = kHornTypes.at(index - kFirstHorn);
    fields.Expect(horn && horn->typeGunBossVy1 == type,
                  fmt::format("part {} of the list is a GunBossVy1 of type {}", index, NameOf(type)));
  }
}

void BossVy1Controller::InitInfor(const InfoWave* wave) {
  EnemyMultiPartAI::InitInfor(wave);
  soundVoice->SetVolume(SoundManager::Instance()->ValueFXSound());
  // The voice's node stays off until OnEnterScreen switches it on for the roar.
  soundVoice->GetNode()->SetActive(false);
  // Each flag guards a step that happens once in a fight or holds back the hover, so one left over
  // from an earlier fight would skip a wing's break or the roar, or start the hover during the
  // descent.
  isSwingLeftBreak = isSwingRightBreak = isMoveRandom = isScreamVoice = false;
  wander.Stop();
  MakeTentacles();
  statusBossVy1 = StatusBossVy1::APPEAR;
}

// Two tentacles at each anchor, the anchors of a side in turn, the second of each pair a little behind the first.
void BossVy1Controller::MakeTentacles() {
  constexpr float kStagger = 0.2f;
  constexpr float kSecondPass = 0.3f;
  constexpr int kAnchorsInTurn = 3;
  // Die has emptied this list after a fight that ended in a kill; after any other end the old
  // tentacles are still here and would lash beside the new ones.
  for (TimeDelayFXXuctuBossVy1* tentacle : gXuctu) tentacle->GetNode()->Destroy();
  gXuctu.clear();
  for (const float pass : {0.0f, kSecondPass}) {
    for (int anchor = 0; anchor < kTentacleAnchors; ++anchor) {
      auto* tentacle = prefabXuctu.Instantiate<TimeDelayFXXuctuBossVy1>();
      tentacle->GetNode()->SetParent(GetNode());
      // The first pass gives head starts of 0, 0.2 and 0.4 to the anchors of a side, the second
      // 0.3, 0.5 and 0.7. Anchor 4 in the second pass has 4 % 3 = 1, so 0.2 + 0.3 = 0.5. Anchors 0
      // and 3 get equal times, so both sides lash together.
      tentacle->SetTimeFirst(static_cast<float>(anchor % kAnchorsInTurn) * kStagger + pass);
      tentacle->pos = transformXuctu.at(anchor);
      tentacle->SetActive(true);
      gXuctu.emplace_back(tentacle);
    }
  }
}

// The hover box is 3 wide about the middle of the field and reaches from `fixedAxisY` to half a
// unit below it, so `fixedAxisY` must be set before this is called.
void BossVy1Controller::RandomTargetMove() {
  constexpr float kHalfWidth = 1.5f;
  constexpr float kDip = 0.5f;
  wander.Start({{-kHalfWidth, fixedAxisY - kDip}, {kHalfWidth, fixedAxisY}});
}

// With the top edge at 10, a `belowTop` of 3.3 gives a height of 6.7 and a hover box from 6.2 to
// 6.7. The wander is started here but moves nothing yet: Move steps it only while `isMoveRandom`
// is set, so that it does not pull against the flight.
Tween BossVy1Controller::FlyToHeight(float belowTop, float pace) {
  fixedAxisY = GameManager::tranSideTop.y - belowTop;
  RandomTargetMove();
  return FlyTo({Position().x, fixedAxisY}, moveSpeed() * pace, Ease::Linear);
}

void BossVy1Controller::Appear() {
  constexpr float kFirstBelowTop = 3.3f;
  // FlyToHeight keeps the current x, so the boss is centred first and comes straight down.
  SetPosition({0, Position().y});
  FlyToHeight(kFirstBelowTop, 1).OnComplete([this] {
    // The boss can be killed on its way down, and a wreck must not enter the first fight.
    if (!isDie) ChangeStateNext();
  });
}

// Entered from the animator's state once the descent is over, so the hover can take over from the
// flight.
void BossVy1Controller::Attack1() {
  ActivePhase1();
  isMoveRandom = true;
}

// It sinks at half its pace, and the monster comes out once it is there.
void BossVy1Controller::Attack2() {
  constexpr float kSecondBelowTop = 4.8f;
  constexpr float kSinkPace = 0.5f;
  FlyToHeight(kSecondBelowTop, kSinkPace).OnComplete([this] {
    // Killed while it sinks, it neither lets the monster out nor hovers again.
    if (isDie) return;
    ActivePhase2();
    isMoveRandom = true;
  });
}

// Only sets the animator's trigger and notes the new phase; the work is done when the animator
// enters the state and its script calls Attack1 or Attack2.
void BossVy1Controller::ChangeStateNext() {
  switch (statusBossVy1) {
    case StatusBossVy1::APPEAR:
      animatorBossVy->SetTrigger("Attack1_Trigger");
      statusBossVy1 = StatusBossVy1::ATTACK1;
      break;
    case StatusBossVy1::ATTACK1:
      // The hover ends before Attack2 starts its flight, or both would move the node at once.
      isMoveRandom = false;
      animatorBossVy->SetTrigger("Attack2_Trigger");
      // With the phase noted at once, a further call of CheckPhaseEnd returns early and the
      // trigger is set only once.
      statusBossVy1 = StatusBossVy1::ATTACK2;
      break;
    case StatusBossVy1::ATTACK2:
      break;
  }
}

void BossVy1Controller::ActivePhase1() {
  constexpr float kInterval = 3;
  constexpr float kAlways = 100;
  // The monster, part 7, is left out: its collider and its firing wait for IEActivePhase2.
  for (int index = kHeadGun; index <= kLastHorn; ++index) {
    PartEnemy& gun = *listParts.at(index);
    gun.ActiveBoxCollider(true);
    gun.StartPartActionByPhase(kInterval, kAlways);
  }
}

void BossVy1Controller::ActivePhase2() { StartRoutine(IEActivePhase2()); }

// The explosion covers the monster's entry 0.4 seconds into its clip. Its collider and its firing
// start 1.6 seconds later, 2 seconds after the clip began.
Routine BossVy1Controller::IEActivePhase2() {
  constexpr float kBurstSeconds = 0.4f;
  constexpr float kAwakeSeconds = 1.6f;
  constexpr Vec2 kBurstAbove{0, 2};
  constexpr float kInterval = 2;
  constexpr float kAlways = 100;
  animationBossVy->SetAnimation_Monster_Appear();
  co_await Seconds(kBurstSeconds);
  PoolController::Instance().SpawnFXExloision(posMosterUppear->Position() + kBurstAbove,
                                              TypeEffectExploision::Effect_Explosion_Enemy_150);
  ActiveAppearMonster();
  co_await Seconds(kAwakeSeconds);
  PartEnemy& monster = *listParts.at(kMonster);
  monster.ActiveBoxCollider(true);
  monster.StartPartActionByPhase(kInterval, kAlways);
}

void BossVy1Controller::CheckPhaseEnd() {
  if (statusBossVy1 != StatusBossVy1::ATTACK1) return;
  // Parts 0 to 6 have to be dead. The monster is not asked about, as it is still alive at this
  // point and would hold the phase open.
  for (int index = kHeadGun; index <= kLastHorn; ++index) {
    if (IsPartAlive(index)) return;
  }
  ChangeStateNext();
}

// Looks at the whole state again at each call instead of at `part` alone. The fall of the seventh
// gun can therefore end the phase and break a wing in the same call.
void BossVy1Controller::UpdateListPart(PartEnemy* part) {
  constexpr int kLeftWing[] = {1, 2, 3};
  constexpr int kRightWing[] = {4, 5, 6};
  EnemyMultiPartAI::UpdateListPart(part);
  CheckPhaseEnd();
  const auto isBroken = [this](const auto& wing) {
    return std::ranges::none_of(wing, [this](int index) { return IsPartAlive(index); });
  };
  // A broken wing stays broken at later calls, so the flag keeps its clip from starting again.
  // With parts 1 and 3 gone and 2 alive, the left wing still holds.
  if (!isSwingLeftBreak && isBroken(kLeftWing)) {
    isSwingLeftBreak = true;
    animationBossVy->SetAnimation_SwingLeft_Die();
  }
  if (!isSwingRightBreak && isBroken(kRightWing)) {
    isSwingRightBreak = true;
    animationBossVy->SetAnimation_SwingRight_Die();
  }
}

void BossVy1Controller::Move() {
  constexpr float kWreckFall = 0.65f;
  // The wreck falls at 0.65 units a second times the level's ratio, whatever the boss's own speed,
  // and the return keeps it from hovering.
  if (isDie) return GetNode()->Translate(kDown * (kWreckFall * Battle().data.RatioSpeedBonusLvl * Time::Delta()));
  if (isMoveRandom) wander.Step(*GetNode(), moveSpeed() * speedMoveRandom);
}

void BossVy1Controller::OnEnterScreen() {
  // The roar comes once in a fight, however often the boss enters the screen; InitInfor makes it
  // due again.
  if (std::exchange(isScreamVoice, true)) return;
  soundVoice->GetNode()->SetActive(true);
  ActiveSound(clipAppearBoss);
}

void BossVy1Controller::ActiveSound(const AudioClip& clip) {
  // The volume is read at each sound, so a changed setting is heard from the next clip on.
  soundVoice->SetVolume(SoundManager::Instance()->ValueFXSound());
  soundVoice->PlayOneShot(clip);
}

void BossVy1Controller::ActiveAppearMonster() {
  if (GameController::Existing()) PlaySoundIngame(TypeSoundIngame::Sound_Fx_Explosion_Enemy_150);
}

void BossVy1Controller::Die() {
  // When DieAsWreck returns false, nothing below runs, and the death clip is not started.
  if (!DieAsWreck()) return;
  isMoveRandom = false;
  wander.Stop();
  ForceKillMinions();
  animationBossVy->SetAnimation_Die();
  for (TimeDelayFXXuctuBossVy1* tentacle : gXuctu) tentacle->GetNode()->Destroy();
  gXuctu.clear();
}

// The hornets that it called die with it; those that came with the waves fly on.
void BossVy1Controller::ForceKillMinions() const {
  // The hornets are gathered first and killed afterwards, so that whatever a death does to the
  // battle's list cannot upset the walk over it.
  std::vector<Ref<EnemyController>> minions;
  for (EnemyController* enemy : Battle().listEnemy) {
    if (enemy && enemy->typeEnemy == TypeEnemy::Enemy_VyA1 && enemy->isSpawnByEnemy) minions.emplace_back(enemy);
  }
  for (EnemyController* minion : minions) {
    // Tested again, since one death may have taken another hornet with it.
    if (minion) minion->ForceDie();
  }
}

namespace {

// These scripts tie the animator to the controller: entering a state runs its step, and the step's
// end leads to ChangeStateNext, which triggers the next state.
class AppearActionBossVy1 final : public StateAction<BossVy1Controller> {
  void Enter(Animator&) override { bossController->Appear(); }
};

class Attack1ActionBossVy1 final : public StateAction<BossVy1Controller> {
  void Enter(Animator&) override { bossController->Attack1(); }
};

class Attack2ActionBossVy1 final : public StateAction<BossVy1Controller> {
  void Enter(Animator&) override { bossController->Attack2(); }
};

PYRE_STATE_SCRIPT(AppearActionBossVy1);
PYRE_STATE_SCRIPT(Attack1ActionBossVy1);
PYRE_STATE_SCRIPT(Attack2ActionBossVy1);

}  // namespace

PYRE_BEHAVIOUR(TimeDelayFXXuctuBossVy1);
PYRE_BEHAVIOUR(AnimationBossVy1);
PYRE_BEHAVIOUR(BossVy1Controller);

}  // namespace pyre
