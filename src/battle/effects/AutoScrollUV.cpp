#include "engine/render/TileRenderer.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// Slides the repeating texture of its node's tile at a steady speed.
class AutoScrollUV final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("scrollSpeed", scrollSpeed);
    BindOrOwn(fields, "rend", rend);
    fields.Expect(bool(rend), "there is no tile to scroll");
  }

  void OnFrame() override { rend->textureOffset += scrollSpeed * Time::Delta(); }

 private:
  Ref<TileRenderer> rend;
  Vec2 scrollSpeed{};
};

PYRE_BEHAVIOUR(AutoScrollUV);

}  // namespace pyre
