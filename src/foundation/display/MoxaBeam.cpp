/*
 * Draws a line from the node up to a fixed height and slides its texture each time UpdateLaser
 * runs. InitLine must have found the renderer first; OnCreate and SetPow both see to that, in
 * either order.
 */
#include "foundation/display/MoxaBeam.h"

#include "engine/core/Random.h"
#include "engine/render/effects/LineRenderer.h"

namespace pyre {
namespace {

constexpr float kFarEndY = 7;
constexpr float kMaxStartOffset = 5;
constexpr float kPoweredScale = 0.25f;
constexpr float kNormalScale = 0.15f;
constexpr float kLengthPerRepeat = 10;

}  // namespace

PYRE_BEHAVIOUR(MoxaBeam);

void MoxaBeam::Bind(Fields& fields) {
  fields.Optional("beamScale", beamScale);
  fields.Optional("MaxBeamLength", MaxBeamLength);
  fields.Optional("UVTime", UVTime);
  fields.Optional("wPow", wPow);
  fields.Optional("wNormal", wNormal);
  fields.Expect(Get<LineRenderer>(), "a beam needs a line");
  Offer("UpdateLaser", &MoxaBeam::UpdateLaser);
  Offer("SetPow", &MoxaBeam::SetPow);
  Offer("SetActive", &MoxaBeam::SetActive);
}

void MoxaBeam::InitLine() {
  if (lineRenderer) return;
  lineRenderer = Get<LineRenderer>();
  initialBeamOffset = Random::Looks().Range(0.0f, kMaxStartOffset);
  RepeatTexture();
}

void MoxaBeam::SetPow(bool isPow) {
  InitLine();
  lineRenderer->SetWidth(isPow ? wPow : wNormal);
  beamScale = isPow ? kPoweredScale : kNormalScale;
  RepeatTexture();
}

void MoxaBeam::SetActive(bool active) {
  if (std::exchange(isActive, active) != active) GetNode()->SetActive(active);
}

void MoxaBeam::UpdateLaser() {
  lineRenderer->SetEnds(Position(), {Position().x, kFarEndY});
  animateUVTime += Time::Delta();
  // With UVTime at -2 the offset has moved about two whole repeats by then, so the jump back to 0
  // hardly shows.
  if (animateUVTime > 1) animateUVTime = 0;
  lineRenderer->textureOffset = {animateUVTime * UVTime + initialBeamOffset, 0};
}

// A length of 100 at the normal scale gives 100 * 0.15 / 10 = 1.5, and 2.5 when powered.
void MoxaBeam::RepeatTexture() { lineRenderer->textureScale = {MaxBeamLength * beamScale / kLengthPerRepeat, 1}; }

}  // namespace pyre
