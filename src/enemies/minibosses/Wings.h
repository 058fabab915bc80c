#pragma once

#include <vector>

#include "combat/enemy/PartEnemy.h"
#include "engine/animation/Animator.h"

namespace pyre {

/// The places of a mini-boss's two wings in its list of parts.
enum WingSide { kLeftWing, kRightWing, kWingCount };

/// Has the body's animator tear off the wings that are dead.
inline void ShowLostWings(Animator& animator, const std::vector<Ref<PartEnemy>>& wings) {
  animator.SetBool("SkinLeftWing_Die", wings.at(kLeftWing)->isDie);
  animator.SetBool("SkinRightWing_Die", wings.at(kRightWing)->isDie);
}

}  // namespace pyre
