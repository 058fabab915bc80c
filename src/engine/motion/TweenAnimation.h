#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// A tween on its own node, authored in the template: `tween: {scale: 1.2, time: 1, loops: -1, yoyo: true}`.
/// It plays from its start each time it is switched on, unless `autoPlay` is false, and rewinds when switched off.
class TweenAnimation final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Goes on from where it is; after `Kill` it starts again from the authored start.
  void Play();
  void Pause();
  /// Back to the start, paused.
  void Rewind();
  void Restart();
  /// Stops where it stands.
  void Kill();
  bool IsPlaying() const;

 private:
  /// One value that it changes.
  struct Change {
    /// Puts the value at its start, and makes the tween from there.
    std::function<Tween()> begin;
    Tween tween;
  };

  template <class T>
  void BindChange(Fields& fields, const std::string& key, std::function<T()> get, std::function<void(T)> set);
  void EnsureTweens();

  std::vector<Change> changes;
  float seconds = 1;
  float delay = 0;
  int loops = 1;
  bool yoyo = false;
  bool realTime = false;
  bool autoPlay = true;
  Ease ease = Ease::OutQuad;
};

}  // namespace pyre
