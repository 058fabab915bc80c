#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class LineRenderer;

/// A flash of laser straight ahead, which burns the first enemy in its way every frame.
class LineLaze : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Puts it out, too.
  virtual void Init(float damage);
  void ActiveLaze();
  void UpdateLaze();

 protected:
  LineLaze(float seconds, float width) : widthNormal(width), timeLiveLaze(seconds) {}

  void SetWidth(float width);
  virtual Vec2 CastOrigin() const { return Position(); }
  virtual bool IsAgeing() const { return true; }

  float widthNormal;

 private:
  void UpdateLineLaze(Vec2 start, Vec2 end);

  const float timeLiveLaze;
  Ref<LineRenderer> lineLaze;
  Ref<Node> effLazeHit;
  float radiusCollision = 0;
  /// The damage of one frame.
  float dps = 0;
  float tmpTimeLiveLaze = 0;
};

/// Brassfang's breath.
class LineLazeDragon08 final : public LineLaze {
 public:
  LineLazeDragon08() : LineLaze(kSeconds, kWidth) {}

 private:
  static constexpr float kSeconds = 0.3f;
  static constexpr float kWidth = 0.15f;
};

/// Glim's beam, which stays on, and wider, for as long as a speed-up lasts.
class LineLazePet05 final : public LineLaze {
 public:
  LineLazePet05() : LineLaze(kSeconds, kWidth) {}

  void Bind(Fields& fields) override;
  void Init(float damage) override;
  void ActiveItemSpeedup(bool isActive);

 private:
  static constexpr float kSeconds = 1;
  static constexpr float kWidth = 0.1f;

  Vec2 CastOrigin() const override;
  bool IsAgeing() const override { return !isUsingSpeedup; }

  float widthSpeed = 0.2f;
  bool isUsingSpeedup = false;
};

}  // namespace pyre
