/*
 * Reads the pointer and leaves a steering value in v3Output, a world point in touch mode and a
 * movement in swipe mode. Init resets the state, and CheckUserInput then runs the reader for the
 * chosen mode. Both readers share TakesFinger, which decides whether a press belongs to the
 * dragon, and isSelected, which lasts until the finger is lifted.
 */
#include "player/PlayerInput.h"

#include "battle/flow/GameController.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

Vec2 DragonPosition() {
  const ShipController* dragon = Battle().shipController;
  return dragon ? dragon->Position() : Vec2(0);
}

}  // namespace

PYRE_BEHAVIOUR(PlayerInput);

void PlayerInput::Init(TypeControl type) {
  v3Output = type == TypeControl::TOUCH ? DragonPosition() : Vec2(0);
  isSelected = false;
  isFirstReading = true;
}

void PlayerInput::CheckUserInput(TypeControl type, float speedDefault, float speed, bool isReceiveInput) {
  if (!isReceiveInput) return;
  if (type == TypeControl::TOUCH) {
    ReadTouch(speedDefault, speed);
  } else {
    ReadSwipe();
  }
}

Vec2 PlayerInput::GetPositionInput() { return Service<Input>().PointerWorldPosition(); }

bool PlayerInput::TakesFinger() {
  const Input& input = Service<Input>();
  // A finger that came down during the fly-in or the countdown need not be lifted and put down again.
  const bool wasWaiting = std::exchange(isFirstReading, false) && input.PointerHeld();
  if (isSelected || !(input.PointerPressed() || wasWaiting)) return false;
  // The interface is asked only as the finger is taken, so a press that began on a button does not
  // steer after sliding off it.
  isSelected = !Service<UiSystem>().HoldsPointer();
  return isSelected;
}

void PlayerInput::ReadTouch(float speedDefault, float speed) {
  if (TakesFinger()) {
    v3Output = GetPositionInput();
    speedMove = speedDefault;
  } else if (!isSelected) {
    // Without a finger the goal is the dragon's own place, which keeps it still.
    v3Output = DragonPosition();
  } else if (Service<Input>().PointerHeld()) {
    v3Output = GetPositionInput();
    // With speedDefault 5 and speed 10, half a second of holding reaches the cap.
    speedMove = std::min(speed, speedMove + Time::Delta() * speed);
  } else {
    isSelected = false;
    speedMove = speedDefault;
  }
}

void PlayerInput::ReadSwipe() {
  if (TakesFinger()) {
    startPosTouch = GetPositionInput();
  } else if (isSelected && Service<Input>().PointerHeld()) {
    const Vec2 currentPosTouch = GetPositionInput();
    v3Output = currentPosTouch - std::exchange(startPosTouch, currentPosTouch);
  } else {
    isSelected = false;
    v3Output = {};
  }
}

}  // namespace pyre
