#include "player/runes/RuneDamage.h"

#include "combat/enemy/EnemyController.h"
#include "engine/physics/Physics.h"
#include "player/Targeting.h"

namespace pyre {

void Smite(const Collider& touched, float atk) {
  if (KillIfKamikaze(*touched.GetNode())) return;
  if (auto* enemy = touched.Get<EnemyController>()) enemy->HP(atk);
}

void BeamTicker::Burn(const std::vector<CastHit>& hits, float interval, float atk) {
  if (hits.empty()) return;
  elapsed += Time::Delta();
  if (elapsed <= interval) return;
  elapsed = 0;
  // One enemy's death can take others of the list with it.
  for (const CastHit& hit : hits) {
    if (hit && hit.collider->IsLive()) Smite(*hit.collider, atk);
  }
}

}  // namespace pyre
