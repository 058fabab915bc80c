#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace pyre {

class Canvas;
class Control;
class Node;

/// Lays the canvases out each frame and turns the finger into presses, clicks and drags on their controls. A service.
class UiSystem {
 public:
  UiSystem();

  /// Whether the finger came down on the interface and has not been lifted before this frame. Such a touch does not
  /// steer.
  bool HoldsPointer() const { return touch.onInterface; }

  /// The topmost node that takes or blocks a touch there, or null.
  Node* NodeAt(Vec2 worldPoint) const;
  /// The control that a press there goes to, usable or not, or null.
  Control* ControlAt(Vec2 worldPoint) const;

  /// The canvases that are under no other, back to front.
  std::vector<Canvas*> RootCanvases() const;
  std::vector<const Node*> LiftedNodes() const;

  void Register(Canvas* canvas) { canvases.push_back(canvas); }
  void Unregister(Canvas* canvas) { std::erase(canvases, canvas); }

  /// Raised by every tap on a button with `sound: true`; the game plays its click here.
  Signal<> onClickSound;

 private:
  /// One touch, from press to release.
  struct Touch {
    Vec2 start{};
    bool onInterface = false;
    bool mayDrag = false;
    Ref<Node> node;
    Ref<Control> pressed;
    Ref<Control> dragged;
  };

  void LayOut();
  void FollowPointer();
  void Press(Vec2 point);
  void Move(Vec2 point);
  void BeginDrag(Vec2 point);
  void EndPress(bool clicked);
  void EndDrag();
  void TurnWheel(Vec2 point, float notches) const;
  Control* ControlOf(Node* node) const;
  bool IsLifted(const Node* node) const;

  std::vector<Canvas*> canvases;
  Touch touch;
};

}  // namespace pyre
