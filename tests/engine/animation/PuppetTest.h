#pragma once

#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace pyre {

/// An engine that knows the puppet "test/bird": a body with twin wings, a two-piece tail, a muzzle and a hidden flame.
class PuppetTest : public EngineTest {
 protected:
  PuppetTest() {
    auto& catalog = Service<ArtCatalog>();
    const auto addSprite = [&](const char* id) {
      Sprite sprite;
      sprite.id = id;
      return &catalog.Add(sprite);
    };
    const Sprite* plain = addSprite("test/plain");
    addSprite("test/hurt");
    catalog.Add(Puppet{"test/bird",
                       addSprite("test/shadow"),
                       {{"tail-tip", "tail", plain},
                        {"tail", "body", plain},
                        {"wing-r", "body", plain, {kPixelsPerUnit, 0}},
                        {"wing-l", "body", plain, {-kPixelsPerUnit, 0}, 0, true},
                        {"body", "", plain},
                        {"muzzle", "wing-l", nullptr, {kPixelsPerUnit, 0}},
                        {"flame", "body", plain, {}, 0, false, true}}});
  }

  /// Builds the bird with more keys beside its rig.
  void MakeBird(const std::string& keys) { bird = Make("rig: {art: test/bird}\n" + keys); }
  Node& Piece(const char* name) { return *bird->Find(name); }
  /// From -180 to 180.
  float AngleOf(const char* name) { return DeltaAngle(0, Piece(name).LocalAngle()); }

  Node* bird = nullptr;
};

}  // namespace pyre
