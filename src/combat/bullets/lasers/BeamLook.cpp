/*
 * Copies the ends of the neighbouring line onto a wider body and optional caps on each late frame,
 * with a width that depends on the look's age. Hiding resets the age, so the next showing swells
 * afresh.
 */
#include "combat/bullets/lasers/BeamLook.h"

#include "engine/render/effects/LineRenderer.h"

namespace pyre {

PYRE_BEHAVIOUR(BeamLook);

void BeamLook::Bind(Fields& fields) {
  line = Get<LineRenderer>();
  fields.Expect(line, "a beam's look needs a 'line' beside it");
  fields.Required("skin", skin);
  fields.Required("body", body);
  fields.Optional("start", start);
  fields.Optional("end", end);
  fields.Required("width", width);
  fields.Optional("swell", swell);
  fields.Optional("throb", throb);
}

void BeamLook::OnLateFrame() {
  if (!line->IsEnabled() || line->points.size() < 2) return Hide();
  age += Time::Delta();
  // A local line's points need the node's transform; otherwise they are world points already, and
  // the identity leaves them alone.
  const Affine toWorld = line->local ? GetNode()->World() : Affine{};
  const Vec2 from = toWorld.Point(line->points.front());
  const Vec2 to = toWorld.Point(line->points.back());
  const float fullness = Fullness();

  skin->SetActive(true);
  body->SetEnds(from, to);
  body->SetWidth(width * fullness);
  for (const auto& [cap, position] : {std::pair{start.Get(), from}, std::pair{end.Get(), to}}) {
    if (!cap) continue;
    cap->SetPosition(position);
    cap->SetAngle(HeadingOf(to - from));
    // The root makes caps shrink less than the body: at a fullness of 0.25 they are half size.
    // Fullness must not go negative, so `throb` may not exceed 1.
    cap->SetLocalScale(std::sqrt(fullness));
  }
}

// Halfway through the swell `grown` is 0.0625, which gives about a fifth of the width before the
// throb.
float BeamLook::Fullness() const {
  constexpr float kThrobRate = 45;
  constexpr float kThinnest = 0.15f;
  // Thin for most of the swell, so that it looks dangerous only just before it is.
  const float grown = std::pow(swell > 0 ? Clamp01(age / swell) : 1, 4.0f);
  return Lerp(kThinnest, 1, grown) * (1 + throb * std::sin(age * kThrobRate));
}

void BeamLook::Hide() {
  age = 0;
  skin->SetActive(false);
}

}  // namespace pyre
