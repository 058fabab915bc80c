#pragma once

namespace pyre {

/// The feel of scrolling along one axis: follows a finger, stretches past the ends, glides and springs back.
/// It keeps no position of its own, so code may move the content at any time.
class ScrollAxis {
 public:
  /// The positions at which the content may rest.
  struct Range {
    float low = 0;
    float high = 0;
  };

  void BeginDrag(float position, Range range);

  /// Where the content goes when the finger is `travel` away from where the drag began.
  float Drag(float position, float travel, Range range, float deltaTime);

  /// Where a released content is one frame later.
  float Glide(float position, Range range, float deltaTime);

  void Stop() { velocity = 0; }
  float Velocity() const { return velocity; }

 private:
  float dragOrigin = 0;
  float velocity = 0;
};

}  // namespace pyre
