#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class TileRenderer;

/// Base of the layers that stand still while their repeating texture moves down.
class ScrollingLayer : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Texture heights a second.
  float m_speed = 0.1f;

 protected:
  void Scroll(float seconds);

 private:
  Ref<TileRenderer> render;
  float y = 0;
};

/// A layer that scrolls by itself.
class ConfigLayer : public ScrollingLayer {
 public:
  void OnFrame() override { Scroll(Time::Delta()); }
};

/// The drifting backdrop of the level map.
class SagaMap final : public ConfigLayer {};

}  // namespace pyre
