/*
 * Records a tree of nodes parents first, and later writes the recorded state back over whatever a
 * life has changed. References are checked before use, so parts destroyed since are skipped.
 */
#include "combat/enemy/AuthoredLook.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Renderer.h"

namespace pyre {
namespace {

template <class List>
void RestoreColors(const List& list) {
  for (const auto& [painted, color, darkColor] : list) {
    if (!painted) continue;
    painted->color = color;
    painted->darkColor = darkColor;
  }
}

}  // namespace

void AuthoredLook::Record(Node& root) {
  poses.push_back({&root, root.Parent(), root.LocalPosition(), root.LocalAngle(), root.LocalScale(),
                   root.IsActiveSelf(), root.Layer()});
  for (const auto& behaviour : root.Behaviours()) {
    // Each behaviour's flag is kept, and a renderer, clip player or tint goes into its own list
    // besides.
    switches.emplace_back(behaviour.get(), behaviour->IsEnabled());
    if (auto* renderer = dynamic_cast<Renderer*>(behaviour.get()))
      renderers.push_back({renderer, renderer->color, renderer->darkColor});
    if (auto* player = dynamic_cast<ClipPlayer*>(behaviour.get())) players.emplace_back(player);
    if (auto* tint = dynamic_cast<Tint*>(behaviour.get())) tints.push_back({tint, tint->color, tint->darkColor});
  }
  for (const auto& child : root.Children()) Record(*child);
}

void AuthoredLook::Restore() const {
  for (ClipPlayer* player : players) {
    // Rebinding comes first, so that the recorded poses, flags and colours have the last word.
    if (player) player->Rebind();
  }
  for (const Pose& pose : poses) {
    if (!pose.node) continue;
    // A node that was moved to another parent comes home; its life ends and its tweens die before
    // the pose is written, so they can't disturb it.
    if (pose.parent && pose.node->Parent() != pose.parent) {
      pose.node->SetParent(pose.parent, false);
      pose.node->EndLife();
      tween::KillInside(pose.node);
    }
    // A root recorded without a parent skips this, which leaves its position and active flag
    // alone.
    if (pose.parent) {
      pose.node->SetLocalPosition(pose.position);
      pose.node->SetActive(pose.active);
    }
    pose.node->SetLocalAngle(pose.angle);
    pose.node->SetLocalScale(pose.scale);
    pose.node->SetLayer(pose.layer);
  }
  for (const auto& [behaviour, enabled] : switches) {
    if (behaviour) behaviour->SetEnabled(enabled);
  }
  RestoreColors(renderers);
  RestoreColors(tints);
}

}  // namespace pyre
