/*
 * Keeps the boss's skeleton in step with the fight by giving each concern its own track, so a body
 * clip, a looping battery and a breaking gun can play at once. Bind reads clip names and foot
 * markers, Check tests the names against the skeleton, and OnStart subscribes to the skeleton's
 * two signals. From then on a finished body attack leads back to walking, and a footstep event
 * leads to Boss3Controller::SpawnFXStomping. Boss3AnimationEventHandler reaches the same dust
 * through methods offered by name.
 */
#include "battle/effects/FXStomping.h"
#include "bosses/boss3/Boss3Controller.h"
#include "engine/animation/Skeleton.h"
#include "engine/motion/Tween.h"

namespace pyre {

PYRE_BEHAVIOUR(AnimationBoss3Controller);
PYRE_BEHAVIOUR(Boss3AnimationEventHandler);

void AnimationBoss3Controller::Bind(Fields& fields) {
  // Each key is paired with the address of its member, so one loop can fill them all in place. The
  // key is spelled like the member, and a clip added here needs its line in Check too.
  for (auto [key, name] : std::initializer_list<std::pair<const char*, std::string*>>{
           {"ANI_WALKING_UP", &ANI_WALKING_UP},
           {"ANI_WALKING_DOWN", &ANI_WALKING_DOWN},
           {"ANI_INTRO", &ANI_INTRO},
           {"ANI_ATTACK_GUN1", &ANI_ATTACK_GUN1},
           {"ANI_IDLE_GUN1", &ANI_IDLE_GUN1},
           {"ANI_ATTACK_GUN2", &ANI_ATTACK_GUN2},
           {"ANI_ATTACK_GUN3", &ANI_ATTACK_GUN3},
           {"ANI_ATTACK_GUN4", &ANI_ATTACK_GUN4},
           {"ANI_IDLE_GUN4", &ANI_IDLE_GUN4},
           {"ANI_ATTACK_GUN5_LEFT", &ANI_ATTACK_GUN5_LEFT},
           {"ANI_ATTACK_GUN5_RIGHT", &ANI_ATTACK_GUN5_RIGHT},
           {"GUN1_1_DIE", &GUN1_1_DIE},
           {"GUN1_2_DIE", &GUN1_2_DIE},
           {"GUN1_3_DIE", &GUN1_3_DIE},
           {"GUN1_4_DIE", &GUN1_4_DIE},
           {"GUN2_DIE", &GUN2_DIE},
           {"GUN3_1_DIE", &GUN3_1_DIE},
           {"GUN3_2_DIE", &GUN3_2_DIE},
           {"GUN4_1_DIE", &GUN4_1_DIE},
           {"GUN4_2_DIE", &GUN4_2_DIE},
           {"GUN5_DIE", &GUN5_DIE},
           {"BODY_DIE", &BODY_DIE},
           {"DIE", &DIE},
           {"legl1", &legl1},
           {"legr1", &legr1},
       }) {
    fields.Optional(key, *name);
  }
  // The skeleton on this node is looked up first, so the optional field that follows can name
  // another one.
  skeletonAnimation = GetNode()->Get<Skeleton>();
  fields.Optional("skeletonAnimation", skeletonAnimation);
  boss3 = GetNode()->GetInParents<Boss3Controller>(true);
  fields.Required("posLeftup", posLeftup);
  fields.Required("posRightDown", posRightDown);
  fields.Required("posLeftDown", posLeftDown);
  fields.Required("posRightup", posRightup);
}

void AnimationBoss3Controller::Check(Fields& fields) {
  fields.Expect(skeletonAnimation && boss3, "it plays the skeleton beside it, of a Boss3Controller above it");
  // The clip checks below dereference the skeleton, so they cannot run without it.
  if (!skeletonAnimation) return;
  // legl1 and legr1 are left out because they name events inside clips, which HandleEvent
  // compares, and not clips.
  for (const std::string* name : {&ANI_WALKING_UP,
                                  &ANI_WALKING_DOWN,
                                  &ANI_INTRO,
                                  &ANI_ATTACK_GUN1,
                                  &ANI_IDLE_GUN1,
                                  &ANI_ATTACK_GUN2,
                                  &ANI_ATTACK_GUN3,
                                  &ANI_ATTACK_GUN4,
                                  &ANI_IDLE_GUN4,
                                  &ANI_ATTACK_GUN5_LEFT,
                                  &ANI_ATTACK_GUN5_RIGHT,
                                  &GUN1_1_DIE,
                                  &GUN1_2_DIE,
                                  &GUN1_3_DIE,
                                  &GUN1_4_DIE,
                                  &GUN2_DIE,
                                  &GUN3_1_DIE,
                                  &GUN3_2_DIE,
                                  &GUN4_1_DIE,
                                  &GUN4_2_DIE,
                                  &GUN5_DIE,
                                  &BODY_DIE,
                                  &DIE}) {
    fields.Expect(skeletonAnimation->HasAnimation(*name), "its skeleton has no clip '" + *name + "'");
  }
}

void AnimationBoss3Controller::OnStart() {
  skeletonAnimation->completed.Add(this, &AnimationBoss3Controller::OnCompleted);
  skeletonAnimation->eventRaised.Add(this, &AnimationBoss3Controller::HandleEvent);
}

void AnimationBoss3Controller::StartTracks() {
  SetAnimation(0, ANI_WALKING_UP, true);
  SetAnimation(1, ANI_IDLE_GUN1, true);
  SetAnimation(2, ANI_IDLE_GUN4, true);
}

TrackEntry& AnimationBoss3Controller::SetAnimation(int track, const std::string& name, bool loop) {
  return skeletonAnimation->SetAnimation(track, name, loop);
}

TrackEntry& AnimationBoss3Controller::SetAnimation(int track, const std::string& name, bool loop, float timeScale) {
  TrackEntry& entry = SetAnimation(track, name, loop);
  // The entry comes back by reference, so the scale lands on the track that has just been started.
  entry.timeScale = timeScale;
  return entry;
}

// Ids 0 to 3 take tracks 3 to 6, so several broken guns can show at once: id 2 plays GUN1_3_DIE on
// track 5. Track 7 belongs to gun 2, so a fifth name here would collide with it.
void AnimationBoss3Controller::SetAnimationDieGun1(int id) {
  constexpr int kFirstTrack = 3;
  const std::string* names[] = {&GUN1_1_DIE, &GUN1_2_DIE, &GUN1_3_DIE, &GUN1_4_DIE};
  if (id >= 0 && id < std::ssize(names)) SetAnimation(kFirstTrack + id, *names[id], false);
}

// Ids 0 and 1 take tracks 8 and 9, just after gun 2's track 7.
void AnimationBoss3Controller::SetAnimationDieGun3(int id) {
  if (id == 0) SetAnimation(8, GUN3_1_DIE, false);
  if (id == 1) SetAnimation(9, GUN3_2_DIE, false);
}

// Ids 0 and 1 take tracks 10 and 11; gun 5 follows on 12.
void AnimationBoss3Controller::SetAnimationDieGun4(int id) {
  if (id == 0) SetAnimation(10, GUN4_1_DIE, false);
  if (id == 1) SetAnimation(11, GUN4_2_DIE, false);
}

// DIE replaces whatever the body was doing on track 0, while BODY_DIE has track 13 to itself,
// beyond those of the gun breaks. OnCompleted has no case for either clip, so nothing sends the
// body back to walking.
void AnimationBoss3Controller::SetAnimationDie() {
  SetAnimation(13, BODY_DIE, false);
  SetAnimation(0, DIE, false);
}

// Only one-shot body clips are handled here. The looping attacks of guns 1 and 4 are ended by the
// controller's routines.
void AnimationBoss3Controller::OnCompleted(TrackEntry& entry) {
  constexpr float kQuickReturn = 1;
  // Gun 5 dips the view deepest, 0.8645 against 0.65 for gun 2, and gets the longer way back.
  constexpr float kSlowReturn = 1.5f;
  const std::string& name = entry.Name();
  if (name == ANI_INTRO) SetAnimation_Walking_Down();
  if (name == ANI_ATTACK_GUN2 || name == ANI_ATTACK_GUN3) EndAttack(kQuickReturn);
  if (name == ANI_ATTACK_GUN5_LEFT || name == ANI_ATTACK_GUN5_RIGHT) EndAttack(kSlowReturn);
}

void AnimationBoss3Controller::EndAttack(float returnSeconds) {
  SetAnimation_Walking_Down();
  // The target is the absolute height 0, so this undoes a Dip of any depth.
  tween::LocalMoveY(GetNode(), 0, returnSeconds);
}

void AnimationBoss3Controller::HandleEvent(TrackEntry&, const std::string& name) {
  if (!boss3) return;
  // Feet land in diagonal pairs: left down with right up here, left up with right down below.
  if (name == legl1) {
    boss3->SpawnFXStomping(posLeftDown);
    boss3->SpawnFXStomping(posRightup);
  }
  if (name == legr1) {
    boss3->SpawnFXStomping(posLeftup);
    boss3->SpawnFXStomping(posRightDown);
  }
}

void Boss3AnimationEventHandler::Bind(Fields& fields) {
  boss3 = GetNode()->GetInParents<Boss3Controller>(true);
  fields.Required("posLeftup", posLeftup);
  fields.Required("posRightDown", posRightDown);
  fields.Required("posLeftDown", posLeftDown);
  fields.Required("posRightup", posRightup);
  fields.Expect(boss3, "its footsteps belong to a Boss3Controller above it");
  // Offer ties each method to the name under which a clip's event calls it, so these strings must
  // match the events.
  Offer("legl1", &Boss3AnimationEventHandler::legl1);
  Offer("legr1", &Boss3AnimationEventHandler::legr1);
}

// Uses the same diagonal pairs as AnimationBoss3Controller::HandleEvent; a change to one needs the
// other.
void Boss3AnimationEventHandler::legl1() {
  boss3->SpawnFXStomping(posLeftDown);
  boss3->SpawnFXStomping(posRightup);
}

void Boss3AnimationEventHandler::legr1() {
  boss3->SpawnFXStomping(posLeftup);
  boss3->SpawnFXStomping(posRightDown);
}

}  // namespace pyre
