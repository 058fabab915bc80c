/*
 * Turns the authored fields into one tween for each named value and steers those tweens as a
 * group. `Bind` makes no tween: it stores closures that can make one, and `EnsureTweens` runs them
 * when a tween is first needed or was killed. `Play`, `Rewind` and `Restart` pass through
 * `EnsureTweens`, while `Pause` and `Kill` touch only the tweens there are.
 */
#include "engine/motion/TweenAnimation.h"

#include <algorithm>
#include <optional>

#include "engine/render/Renderer.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(TweenAnimation, "tween", "");

void TweenAnimation::Bind(Fields& fields) {
  fields.Optional("time", seconds);
  fields.Optional("delay", delay);
  fields.Optional("loops", loops);
  fields.Optional("yoyo", yoyo);
  fields.Optional("ease", ease);
  fields.Optional("realTime", realTime);
  fields.Optional("autoPlay", autoPlay);

  Node* node = GetNode();
  BindChange<Vec2>(fields, "move", std::bind_front(&Node::LocalPosition, node),
                   std::bind_front(&Node::SetLocalPosition, node));
  BindChange<float>(fields, "rotate", std::bind_front(&Node::LocalAngle, node),
                    std::bind_front(&Node::SetLocalAngle, node));
  BindChange<Vec2>(fields, "scale", std::bind_front(&Node::LocalScale, node),
                   [node](Vec2 scale) { node->SetLocalScale(scale); });
  if (fields.Has("fade") || fields.Has("color")) {
    // Both keys share one tint: `color` keeps whatever alpha is there and `fade` writes the alpha
    // alone, so the two can run together.
    Color& color = node->GetOrAdd<Tint>().color;
    BindChange<Color>(
        fields, "color", [&color] { return color; }, [&color](Color now) { color = now.WithAlpha(color.a); });
    BindChange<float>(
        fields, "fade", [&color] { return color.a; }, [&color](float alpha) { color.a = alpha; });
  }
  fields.Expect(!changes.empty(), "a tween needs 'move', 'rotate', 'scale', 'fade' or 'color'");
}

template <class T>
void TweenAnimation::BindChange(Fields& fields, const std::string& key, std::function<T()> get,
                                std::function<void(T)> set) {
  const Data* written = fields.Take(key);
  if (!written) return;
  // A bare value is short for its end: `scale: 1.2` is read as `scale: {to: 1.2}`.
  Fields ends(written->IsMap() ? *written : written->WithEntries({{"to", *written}}));
  const auto from = ends.Get<std::optional<T>>("from");
  const auto to = ends.Get<std::optional<T>>("to");
  ends.RejectUnreadKeys();

  // The node's own value is read at the first playing, when a layout has placed it, and kept for later ones.
  const bool isOffset = key == "move" || key == "rotate";
  auto begin = [=, this, own = std::optional<T>()]() mutable {
    if (!own) own = get();
    const auto resolve = [&](const std::optional<T>& end) {
      if constexpr (!std::is_same_v<T, Color>) {
        // `move` and `rotate` count from the node's own value, the others are absolute. A node at
        // (10, 0) with `move: {from: [5, 0]}` goes from (15, 0) back to (10, 0), since a missing
        // end means its own value.
        if (end && isOffset) return *own + *end;
      }
      return end.value_or(*own);
    };
    set(resolve(from));
    return tween::To(
        this, [start = resolve(from)] { return start; }, resolve(to), set, seconds);
  };
  changes.push_back({std::move(begin), {}});
}

void TweenAnimation::OnEnable() {
  if (autoPlay) Restart();
}

void TweenAnimation::OnDisable() {
  // Rewinding has to come first, as a kill leaves the values where they stand.
  for (Change& change : changes) change.tween.Rewind();
  Kill();
}

void TweenAnimation::EnsureTweens() {
  for (Change& change : changes) {
    if (change.tween.IsActive()) continue;
    // Auto-kill is off so that a tween that has run out can still be rewound and played again.
    change.tween = change.begin().SetEase(ease).SetDelay(delay).SetRealTime(realTime).SetAutoKill(false);
    change.tween.SetLoops(loops, yoyo ? LoopType::Yoyo : LoopType::Restart);
  }
}

void TweenAnimation::Play() {
  EnsureTweens();
  for (Change& change : changes) change.tween.Play();
}

void TweenAnimation::Pause() {
  for (Change& change : changes) change.tween.Pause();
}

void TweenAnimation::Rewind() {
  EnsureTweens();
  for (Change& change : changes) change.tween.Rewind();
}

void TweenAnimation::Restart() {
  Rewind();
  Play();
}

void TweenAnimation::Kill() {
  for (Change& change : changes) change.tween.Kill();
}

bool TweenAnimation::IsPlaying() const {
  return std::ranges::any_of(changes, [](const Change& change) { return change.tween.IsPlaying(); });
}

}  // namespace pyre
