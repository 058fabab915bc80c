/*
 * Keeps a fractional position in a list of frames, advances it each late frame by the chosen
 * clock, and writes the frame it falls on into the sprite renderer of the same node. Binding has
 * to come first, as it finds that renderer and checks the list.
 */
#include "engine/render/effects/FlipBook.h"

#include "engine/core/Random.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/SpriteRenderer.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(FlipBook, "flipBook", "frames");

void FlipBook::Bind(Fields& fields) {
  fields.Required("frames", frames);
  fields.Optional("framesPerSecond", framesPerSecond);
  fields.Optional("loop", loop);
  fields.Optional("randomStart", randomStart);
  fields.Optional("realTime", realTime);
  target = Get<SpriteRenderer>();
  fields.Expect(target != nullptr, "a flip-book needs a 'sprite' on its node");
  fields.Expect(!frames.empty() && framesPerSecond >= 0, "a flip-book needs frames, and cannot run backwards");
}

void FlipBook::OnEnable() {
  place = randomStart ? Random::Looks().Value() * frames.size() : 0;
  Show();
}

void FlipBook::OnLateFrame() {
  place += framesPerSecond * Time::Delta(realTime ? TimeBase::Real : TimeBase::Game);
  if (loop) place = Repeat(place, frames.size());
  Show();
}

// Without looping the position runs on past the end: at 5.7 of 4 frames the index is held at 3.
// The list must not be empty, or the subtraction would wrap round.
void FlipBook::Show() { target->sprite = frames.at(std::min(static_cast<std::size_t>(place), frames.size() - 1)); }

}  // namespace pyre
