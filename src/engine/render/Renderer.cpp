/*
 * Binds the fields of the drawn components and reports when a renderer enters or leaves the field.
 * A renderer joins the watch as it starts, if a behaviour on its node overrides the visibility
 * hooks. At each End phase the watch compares IsVisible with the state it last reported, and calls
 * the hooks only on a change.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"

namespace pyre {
namespace {

/// Tells the behaviours beside a renderer when it enters and leaves the field.
class VisibilityWatch {
 public:
  VisibilityWatch() {
    Engine::Current().OnPhase(Phase::End, [this] { Update(); });
  }

  // Starts as not visible, so a renderer already on the field gets OnVisible at the next update,
  // while one that starts outside gets no OnInvisible first.
  void Add(Renderer& renderer) { watched.push_back({&renderer, false}); }

 private:
  struct Watched {
    Ref<Renderer> renderer;
    bool visible;
  };

  void Update() {
    std::erase_if(watched, [](const Watched& entry) { return !entry.renderer; });
    for (Watched& entry : watched) {
      // Checked again although dead entries were just erased, because a hook called earlier in
      // this loop may destroy a later renderer.
      if (!entry.renderer || entry.renderer->IsVisible() == entry.visible) continue;
      entry.visible = !entry.visible;
      Tell(*entry.renderer->GetNode(), entry.visible);
    }
  }

  static void Tell(const Node& node, bool visible) {
    // By index: a hook may add or remove behaviours.
    for (std::size_t index = 0; !node.IsDestroyed() && index < node.Behaviours().size(); ++index) {
      Behaviour& behaviour = *node.Behaviours()[index];
      Guard(&behaviour, [&] { visible ? behaviour.OnVisible() : behaviour.OnInvisible(); });
    }
  }

  std::vector<Watched> watched;
};

}  // namespace

PYRE_BEHAVIOUR_AS(SortingGroup, "sortingGroup", "layer");
PYRE_BEHAVIOUR_AS(Tint, "tint", "color");

void SortedVisual::Bind(Fields& fields) {
  fields.Optional("layer", sortingLayer);
  fields.Optional("order", sortingOrder);
}

void Renderer::Bind(Fields& fields) {
  SortedVisual::Bind(fields);
  fields.Optional("color", color);
  fields.Optional("darkColor", darkColor);
  fields.Optional("additive", additive);
}

void Renderer::OnStart() {
  const auto wantsToKnow = [](const auto& behaviour) { return behaviour->Overrides(Hook::Visibility); };
  if (std::ranges::any_of(GetNode()->Behaviours(), wantsToKnow)) Service<VisibilityWatch>().Add(*this);
}

bool Renderer::IsVisible() const {
  if (!IsLive()) return false;
  const std::optional<Rect> bounds = Bounds();
  // Without bounds the renderer counts as a single point, so it turns invisible as soon as its
  // position leaves the field.
  return bounds ? bounds->Overlaps(kField) : kField.Contains(Position());
}

void Tint::Bind(Fields& fields) {
  fields.Optional("color", color);
  fields.Optional("darkColor", darkColor);
  fields.Optional("grey", grey);
}

}  // namespace pyre
