#pragma once

#include <vector>

namespace pyre {

class Collider;
struct CastHit;

/// What a stone's beam or shield does to a collider: an enemy takes the damage.
void Smite(const Collider& touched, float atk);

/// The damage clock of a beam. It runs only while something is in the beam.
class BeamTicker {
 public:
  /// One frame: smites all of `hits` once more than `interval` has gone by.
  void Burn(const std::vector<CastHit>& hits, float interval, float atk);

 private:
  float elapsed = 0;
};

}  // namespace pyre
