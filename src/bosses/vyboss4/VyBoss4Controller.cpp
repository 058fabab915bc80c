// The geode hydra's body: its glides from rest to rest, the tables by which it arms each rest's guns, and the five
// state scripts of its phase graph.

#include "bosses/vyboss4/VyBoss4Controller.h"

#include <algorithm>

#include "battle/flow/GameController.h"
#include "combat/enemy/StateAction.h"
#include "engine/animation/Skeleton.h"
#include "engine/motion/Tween.h"
#include "foundation/managers/GameManager.h"

namespace pyre {

PYRE_BEHAVIOUR(VyBoss4Controller);

namespace {

// The first glide falls from 14 to 1.7, which is 12.3 units in 5 s. Both flank rests share 1.7, so
// the crossing between them is level.
constexpr float kEntryHeight = 14;
constexpr float kRestHeight = 1.7f;
constexpr float kTopRestHeight = 6;

}  // namespace

void VyBoss4Controller::Bind(Fields& fields) {
  ArmouredBody::Bind(fields);
  fields.Required("sound", sound);
  // The defaults come first, here and for the skeleton, so that the optional field read after each
  // can name another.
  animatorBoss = componentData->animator;
  fields.Optional("animatorBoss", animatorBoss);
  skeletonAnimation = GetNode()->GetInChildren<Skeleton>(true);
  fields.Optional("skeletonAnimation", skeletonAnimation);
}

void VyBoss4Controller::Check(Fields& fields) {
  ArmouredBody::Check(fields);
  ExpectParts(fields, kParts);
  fields.Expect(animatorBoss, "its phases are states of its animator");
  fields.Expect(skeletonAnimation, "it has a skeleton for its body and geodes");
  // The clip test below calls the skeleton, so a missing one, just reported, ends the check here.
  if (!skeletonAnimation) return;
  for (const char* clip : {"idle", "die", "stone_l_idle", "stone_l_die", "stone_r_idle", "stone_r_die"})
    fields.Expect(skeletonAnimation->HasAnimation(clip), fmt::format("its skeleton has no clip \"{}\"", clip));
}

void VyBoss4Controller::InitInfor(const InfoWave* wave) {
  ArmouredBody::InitInfor(wave);
  // A hydra taken from the pool again fights from its first glide.
  statusBoss4.Restart();
  // All three tracks are set anew, since an earlier fight may have left them on their death clips.
  SetAnimation(0, "idle", true);
  SetAnimation(1, "stone_l_idle", true);
  SetAnimation(2, "stone_r_idle", true);
  sound->SetActive(false);
  isEnemyInScreen = false;
}

void VyBoss4Controller::OnEnterScreen() {
  sound->SetActive(true);
  isEnemyInScreen = true;
}

void VyBoss4Controller::Move() {
  ArmouredBody::Move();
  // Scaled by the frame time, so the wreck sinks 1.5 units a second at any frame rate. Die kills
  // the glide's tween, which would otherwise write the same position.
  if (isDie) GetNode()->Translate({0, -kSinkPace * Time::Delta()});
}

bool VyBoss4Controller::IsEnemyInScreen() const {
  return ArmouredBody::IsEnemyInScreen() ||
         std::ranges::any_of(GetAllAliveParts(), [](const Ref<PartEnemy>& part) { return part->IsEnemyInScreen(); });
}

void VyBoss4Controller::Die() {
  if (!DieAsWreck()) return;
  // The routine and the tween are ended separately: a glide's routine would otherwise go on to
  // open or arm parts after the death, and its tween would go on moving the node.
  StopAllRoutines();
  tween::Kill(GetNode());
  SetAnimation(0, "die", false);
  // The grubs that its necks called die with it; the rockets of its geode are the field's own by now.
  for (EnemyController* enemy : std::vector<EnemyController*>(Battle().listEnemy.begin(), Battle().listEnemy.end())) {
    // The loop runs over a copy of the list, so a ForceDie that changes the list cannot upset it.
    // The isSpawnByEnemy test spares grubs of this type that came by another way than a summons.
    if (enemy && enemy->typeEnemy == TypeEnemy::Enemy_VyG1 && enemy->isSpawnByEnemy) enemy->ForceDie();
  }
}

// Hands the parts to the phase ladder once the base has dealt with the change. The ladder pairs
// part 0 with Attack1_Trigger, parts 2 to 6 with Appear2_Trigger, and so on. isDie is read after
// the base call, so a death that happens within it already holds the ladder back.
void VyBoss4Controller::UpdateListPart(PartEnemy* part) {
  ArmouredBody::UpdateListPart(part);
  if (!isDie) statusBoss4.Advance(listParts, *animatorBoss);
}

void VyBoss4Controller::SetAnimation(int layer, const std::string& name, bool loop) const {
  skeletonAnimation->SetAnimation(layer, name, loop);
}

// Called by the geode guns as they die. Each geode has a track to itself, so the body's clip on
// track 0 plays on.
void VyBoss4Controller::AnimStoneLeftDie() const { SetAnimation(1, "stone_l_die", false); }
void VyBoss4Controller::AnimStoneRightDie() const { SetAnimation(2, "stone_r_die", false); }

// Opens part 0 alone; the guns around it wait for ActivePhase1. The body's own collider goes on
// here as well, at the first rest, which is why ActiveGunBoxRight leaves it out.
void VyBoss4Controller::ActiveGunBoxLeft() {
  listParts[0]->ActiveBoxCollider(true);
  ActiveCollider(true);
}

void VyBoss4Controller::ActiveGunBoxRight() { listParts[1]->ActiveBoxCollider(true); }

// Each row begins with the part's index. The same indices stand in the ladder's rung for this
// phase and in the RestX list of the glide before it, so a gun added here belongs in all three.
void VyBoss4Controller::ActivePhase1() { OpenAndArm(listParts, {{2, 3, 1}, {3, 3, 2}, {4, 3}, {5, 3}, {6, 2}}); }
void VyBoss4Controller::ActivePhase2() {
  OpenAndArm(listParts, {{7, 2, 1}, {8, 2, 4}, {9, 1.5f}, {10, 2.5f}, {11, 2}});
}
void VyBoss4Controller::ActivePhase3() { OpenAndArm(listParts, {{12, 3}}); }

// Works in distances outward from the middle, so one formula serves both sides. With the right
// edge at 5 and a part 1 unit left of the body, outward is -1 and the limit 5 - 0.7 + 1 = 5.3,
// which beats 6: the body rests at 5.3 and the part at 4.3. On the left the mirrored case gives
// -5.3.
float VyBoss4Controller::RestX(float side, std::initializer_list<int> parts) const {
  constexpr float kRestX = 6;
  constexpr float kInsideEdge = 0.7f;
  const float edge = side > 0 ? GameManager::tranSideRight.x : -GameManager::tranSideLeft.x;
  float furthest = kRestX;
  for (int index : parts) {
    // An offset from the body, so the result does not depend on where the body is when it is
    // asked.
    const float outward = side * (listParts.at(index)->Position().x - Position().x);
    furthest = std::min(furthest, edge - kInsideEdge - outward);
  }
  return side * furthest;
}

// Runs for 10 s, and each wait must end before the next step: two glides at once would both move
// the node. Part 0 is opened only at the rest.
Routine VyBoss4Controller::FirstAppearance() {
  constexpr float kDownSeconds = 5;
  constexpr float kAsideSeconds = 5;
  SetPosition({0, kEntryHeight});
  co_await tween::Move(GetNode(), {0, kRestHeight}, kDownSeconds).SetEase(Ease::Linear);
  // Its left flank, with the left geode and the first guns, in the field.
  const float rest = RestX(1, {0, 2, 3, 4, 5, 6});
  co_await tween::Move(GetNode(), {rest, kRestHeight}, kAsideSeconds).SetEase(Ease::Linear);
  ActiveGunBoxLeft();
}

// Starts from wherever the first rest was. The crossing is about twice as long as the first move
// aside and gets twice the time, so the pace stays about the same.
Routine VyBoss4Controller::SecondAppearance() {
  constexpr float kPause = 0.5f;
  constexpr float kAcrossSeconds = 10;
  co_await Seconds(kPause);
  const float rest = RestX(-1, {1, 7, 8, 9, 10, 11});
  co_await tween::Move(GetNode(), {rest, kRestHeight}, kAcrossSeconds).SetEase(Ease::Linear);
  ActiveGunBoxRight();
}

// Returns to the middle while it climbs, slowing towards the top, and arms part 12 only on
// arrival.
Routine VyBoss4Controller::RiseForTheLast() {
  constexpr float kRiseSeconds = 7;
  co_await tween::Move(GetNode(), {0, kTopRestHeight}, kRiseSeconds).SetEase(Ease::OutQuad);
  ActivePhase3();
}

namespace {

class Appear1ActionVyBoss4 final : public StateAction<VyBoss4Controller> {
  // The routine is started on the controller, so the StopAllRoutines in its Die ends it too.
  void Enter(Animator&) override { bossController->StartRoutine(bossController->FirstAppearance()); }
};

class Attack1ActionVyBoss4 final : public StateAction<VyBoss4Controller> {
  void Enter(Animator&) override { bossController->ActivePhase1(); }
};

class Appear2ActionVyBoss4 final : public StateAction<VyBoss4Controller> {
  void Enter(Animator&) override { bossController->StartRoutine(bossController->SecondAppearance()); }
};

class Attack2ActionVyBoss4 final : public StateAction<VyBoss4Controller> {
  void Enter(Animator&) override { bossController->ActivePhase2(); }
};

class Attack3ActionVyBoss4 final : public StateAction<VyBoss4Controller> {
  // The last phase has no appearing state: this one both moves and, through the routine's end,
  // arms.
  void Enter(Animator&) override { bossController->StartRoutine(bossController->RiseForTheLast()); }
};

PYRE_STATE_SCRIPT(Appear1ActionVyBoss4);
PYRE_STATE_SCRIPT(Attack1ActionVyBoss4);
PYRE_STATE_SCRIPT(Appear2ActionVyBoss4);
PYRE_STATE_SCRIPT(Attack2ActionVyBoss4);
PYRE_STATE_SCRIPT(Attack3ActionVyBoss4);

}  // namespace
}  // namespace pyre
