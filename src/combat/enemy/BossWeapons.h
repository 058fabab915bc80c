#pragma once

#include <optional>

#include "combat/enemy/EnemyController.h"

namespace pyre {

class MultiBulletController;
class SkornLinearShot;

/// Two streams of an emitter that bend alike. Each volley draws one turn, 15 to 35 degrees a second one way or 20 to
/// 30 the other, and one heading between 130 and 160 degrees for both; then the whole emitter fires.
void FireCurvingPair(MultiBulletController& emitter, SkornLinearShot& first, SkornLinearShot& second);

/// A homing rocket of the first series let in above the field, within 2 of the middle. It is an ordinary enemy from
/// then on: no one's minion, and no part of the level's total. `speed` replaces its own where given.
EnemyController* LaunchR2(const InfoWave* wave, std::optional<float> speed = {});

/// A body of parts that takes shots as armour once it has come in, yet is no target for the dragon's aim or skills
/// until its parts are gone. Its collider must stand behind its parts, never in front of them.
template <class Body>
class ArmouredBody : public Body {
 public:
  std::vector<EnemyController*> GetListEnemyCanAttack() override {
    std::vector<EnemyController*> targets = Body::GetListEnemyCanAttack();
    if (!this->GetAllAliveParts().empty()) std::erase(targets, this);
    return targets;
  }
};

/// One frame of a node's turn toward an angle along the shorter way, by the share `rate` x frame time.
void SwingToward(Node& node, float angle, float rate);

}  // namespace pyre
