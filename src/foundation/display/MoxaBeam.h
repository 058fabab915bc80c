#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class LineRenderer;

/// An upright beam from its node to the top of the field, with a texture that flows along it.
class MoxaBeam final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override { InitLine(); }

  void InitLine();
  /// Changes between the wide, powered beam and the normal one.
  void SetPow(bool isPow);
  void SetActive(bool active);
  /// Once a frame while the beam is on.
  void UpdateLaser();

 private:
  void RepeatTexture();

  Ref<LineRenderer> lineRenderer;
  float beamScale = 0.15f;
  float MaxBeamLength = 100;
  float UVTime = -2;
  float wPow = 1;
  float wNormal = 0.5f;
  float animateUVTime = 0;
  float initialBeamOffset = 0;
  bool isActive = false;
};

}  // namespace pyre
