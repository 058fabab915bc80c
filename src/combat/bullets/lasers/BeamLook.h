#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class LineRenderer;

/// Beside a line: while that is on, shows the child `skin` and lays its parts along the line. `body` is a wider line
/// that throbs; the nodes `start` and `end`, if there are any, stand upright on the line's ends.
class BeamLook final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnLateFrame() override;
  void OnDisable() override { Hide(); }

 private:
  void Hide();
  float Fullness() const;

  Ref<LineRenderer> line;
  Ref<Node> skin;
  Ref<LineRenderer> body;
  Ref<Node> start;
  Ref<Node> end;
  float width = 0;
  /// Seconds to reach full width, and by what share of it the width then wavers.
  float swell = 0.1f;
  float throb = 0.12f;
  float age = 0;
};

}  // namespace pyre
