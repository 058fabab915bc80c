/*
 * Hooks one callback into the animation phase that advances the players, lets them key and then
 * applies the bones, in that order, because a bone's Apply uses up the keys of the frame.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Bone.h"
#include "engine/animation/ClipPlayer.h"

namespace pyre {

AnimationSystem::AnimationSystem() {
  Engine::Current().OnPhase(Phase::Animation, [this] {
    AdvancePlayers();
    KeyBones();
    ApplyBones();
  });
}

void AnimationSystem::Add(ClipPlayer& player) { players.emplace_back(&player); }

void AnimationSystem::Add(Bone& bone) { bones.emplace_back(&bone); }

void AnimationSystem::AdvancePlayers() {
  // By index: an event may switch more players on.
  for (size_t index = 0; index < players.size(); ++index) {
    // The pointer is copied out because an Add during Advance can reallocate the vector.
    ClipPlayer* player = players[index];
    if (player && player->IsLive()) Guard(player, [player] { player->Advance(Time::Delta(player->timeBase)); });
  }
  // No null entry is left behind, which KeyBones relies on when it uses the players unchecked.
  std::erase_if(players, [](const Ref<ClipPlayer>& player) {
    if (player) player->listed = player->IsLive();
    return !player || !player->listed;
  });
}

void AnimationSystem::KeyBones() {
  // Backdrops key first, so that the keys of the other players land on top of theirs.
  for (const bool backdrop : {true, false}) {
    for (ClipPlayer* player : players) {
      if (player->IsBackdrop() != backdrop) continue;
      player->KeyBones();
      player->hasPosed = true;
    }
  }
}

void AnimationSystem::ApplyBones() {
  std::erase_if(bones, [](const Ref<Bone>& bone) { return !bone || !bone->Apply(); });
}

}  // namespace pyre
