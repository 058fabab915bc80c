#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/GameIds.h"

namespace pyre {

/// Turns the finger into what the dragon steers by. A press on the interface does not steer.
class PlayerInput final : public Behaviour {
 public:
  /// As play starts or resumes.
  void Init(TypeControl type);
  /// Once a frame. In touch mode the flying speed climbs from `speedDefault` to `speed` while the finger is down.
  void CheckUserInput(TypeControl type, float speedDefault, float speed, bool isReceiveInput);
  bool IsSteering() const { return isSelected; }

  /// In touch mode the point to fly to; in swipe mode how far the finger has moved since the last frame.
  Vec2 v3Output{};
  float speedMove = 0;

 private:
  bool TakesFinger();
  void ReadTouch(float speedDefault, float speed);
  void ReadSwipe();
  static Vec2 GetPositionInput();

  bool isSelected = false;
  bool isFirstReading = false;
  Vec2 startPosTouch{};
};

}  // namespace pyre
