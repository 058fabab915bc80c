#pragma once

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace pyre {

/// A canvas and a finger. Points are pixels from the middle of the screen.
class UiTest : public EngineTest {
 protected:
  /// Builds a canvas with these children and lets it settle.
  Node* Show(const std::string& children, int order = 0) {
    Node* canvas = Make("{canvas: " + std::to_string(order) + ", children: {" + children + "}}");
    Step(2);
    return canvas;
  }

  template <class T = RectTransform>
  static T& The(std::string_view name) {
    return *Ref<T>(Ref<Node>(SceneRoot().Find(name))->Get<T>());
  }

  static Vec2 Centre(std::string_view name) { return glm::round(The(name).Position() * kPixelsPerUnit); }

  /// Logs the name of each of these buttons when it is clicked.
  void Watch(std::initializer_list<std::string> names) {
    for (const std::string& name : names) The<Button>(name).onClick.Add(Life(), [this, name] { clicks += name + " "; });
  }

  void Step(int frames = 1) { RunFrames(frames); }

  void Press(Vec2 point) {
    finger = point;
    Service<Input>().PostPress(finger + kScreenSize / 2.0f);
    Step();
  }

  void Slide(Vec2 travel, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      finger += travel / static_cast<float>(frames);
      Service<Input>().PostMove(finger + kScreenSize / 2.0f);
      Step();
    }
  }

  void Release() {
    Service<Input>().PostRelease(finger + kScreenSize / 2.0f);
    Step();
  }

  void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  /// Drags, holds still so that nothing glides, and waits for all to come to rest.
  void Drag(Vec2 from, Vec2 travel) {
    Press(from);
    Slide(travel, 10);
    Step(30);
    Release();
    Step(60);
  }

  Vec2 finger{};
  std::string clicks;
};

}  // namespace pyre
