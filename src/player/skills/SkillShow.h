#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class Tint;

/// The staging of an active skill, which harms nothing: its flash and sound, a dimmed sky with weather in it, and an
/// aura round the dragon. It stands at the origin, apart from the dragon, so that it can fade out after a death too.
class SkillShow final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnLateFrame() override;

  void Begin(Node& newCaster);
  /// Fades out, and returns to its pool.
  void End();

 private:
  void SetEnding(bool isEnding);

  Ref<Tint> tint;
  /// Keeps to the caster.
  Ref<Node> aura;
  /// On until the end, and from the end on.
  Ref<Node> sustain;
  Ref<Node> release;
  Ref<Node> caster;
};

}  // namespace pyre
