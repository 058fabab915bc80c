/*
 * Turns posted events into the state of one frame. The Post methods only add to a queue;
 * BeginFrame, which the engine runs in its Begin phase, clears the last frame's flags and applies
 * events in order until a press, a release or a back key has shown up. The rest stay queued, so a
 * press and a release posted together are seen in two successive frames.
 */
#include "engine/platform/Input.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace pyre {

Input::Input() {
  Engine::Current().OnPhase(Phase::Begin, [this] { BeginFrame(); });
}

Vec2 Input::PointerWorldPosition() const { return Camera::ScreenToWorld(position); }

void Input::PostPress(Vec2 screenPoint) { posted.push_back({Kind::Press, screenPoint}); }
void Input::PostMove(Vec2 screenPoint) { posted.push_back({Kind::Move, screenPoint}); }
void Input::PostRelease(Vec2 screenPoint) { posted.push_back({Kind::Release, screenPoint}); }
void Input::PostWheel(float notches) { posted.push_back({Kind::Wheel, {0, notches}}); }
void Input::PostBack() { posted.push_back({Kind::Back}); }
void Input::PostText(std::string_view text) { posted.push_back({Kind::Text, {}, std::string(text)}); }

void Input::BeginFrame() {
  pressed = released = back = false;
  wheel = 0;
  typed.clear();

  const Vec2 before = position;
  while (!posted.empty() && !pressed && !released && !back) {
    Apply(posted.front());
    posted.pop_front();
  }
  // A finger that has just come down has not moved, wherever the last one was lifted.
  delta = pressed ? Vec2{} : position - before;
}

void Input::Apply(const Event& event) {
  switch (event.kind) {
    case Kind::Press:
      position = event.value;
      // A press while already held moves the pointer but does not count as new, so BeginFrame goes
      // on to the next event; a release with nothing held is treated likewise.
      pressed = !std::exchange(held, true);
      break;
    case Kind::Move:
      position = event.value;
      break;
    case Kind::Release:
      position = event.value;
      released = std::exchange(held, false);
      break;
    case Kind::Wheel:
      wheel += event.value.y;
      break;
    case Kind::Back:
      back = true;
      break;
    case Kind::Text:
      typed += event.text;
      break;
  }
}

}  // namespace pyre
