#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class LineRenderer;

/// How a bolt steps through the tiles of its texture.
PYRE_ENUM(LightningBoltAnimationMode, None, Random, Loop, PingPong);

/// A flickering bolt of lightning between two moving nodes. It harms nothing, and soon returns to its pool by itself.
class DSkillLighting : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

  /// Right after it is spawned. An end stays where it is once its node has gone.
  void SetupLine(Node* origin, Node* target);

 private:
  struct End {
    void Follow();

    Ref<Node> node;
    Vec2 position{};
  };

  virtual bool IsFleeting() const { return true; }
  void Trigger();
  void UpdateLineRenderer();
  int NextTile();
  void SelectOffsetFromAnimationMode();
  Routine IEDisable();

  Ref<LineRenderer> lineRenderer;
  /// How often the line is halved, and how far the first kink may stray as a share of the bolt's length.
  int Generations = 6;
  float ChaosFactor = 0.15f;
  /// Seconds for which it keeps one shape.
  float Duration = 0.05f;
  LightningBoltAnimationMode AnimationMode = LightningBoltAnimationMode::PingPong;
  /// The tiles across and along its texture.
  int Rows = 1;
  int Columns = 1;

  End from;
  End to;
  float timer = 0;
  int animationOffsetIndex = 0;
};

/// A bolt that stays until something hides it.
class DSkillLightingSS6 final : public DSkillLighting {
 private:
  bool IsFleeting() const override { return false; }
};

}  // namespace pyre
