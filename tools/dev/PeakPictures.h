#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace pyre {

struct Sprite;

/// Which pictures cover the most of a frame, and how much of what each covers lies inside its opaque cores.
class PeakPictures {
 public:
  /// Takes the place of the frame looked at before, `seconds` into the play, so that pictures of it can be taken.
  void Look(const DrawList& list, double seconds = 0);

  /// The frame's overdraw; the screens of what lies under opaque cores, and under those or pictures opaque throughout,
  /// which drawing them first would spare; and its `most` pictures by the screens that they fill, with the share of
  /// that in cores.
  std::string ToJson(std::size_t most) const;

 private:
  struct Covered {
    double screens = 0;
    double inCores = 0;
    /// What of it lies under a core drawn later.
    double underCores = 0;
  };

  using Triangle = std::array<const DrawList::Vertex*, 3>;

  /// The pictures of each page, found by a point on the page in pixels.
  const Sprite* SpriteAt(int page, float x, float y);
  /// Whether a point of the page's texture lies in an opaque core of the sprite.
  bool InCores(const Sprite& sprite, int page, Vec2 uv) const;
  /// Counts the triangle on the grid's cells, and notes those where it shows a core over what was drawn before.
  void CountLayers(const DrawList& list, const Triangle& triangle, const Rect& clip, const Sprite* sprite, int page,
                   Covered& covered);

  std::vector<std::vector<const Sprite*>> byPage;
  std::map<std::string, Covered> pictures;
  double overdraw = 0;
  double seconds = 0;
  /// For each cell, the layers drawn in it, and how many of those lay under its last core, and under its last picture
  /// that is opaque throughout.
  glm::ivec2 grid{};
  std::vector<int> layers;
  std::vector<int> underCores;
  std::vector<int> underOpaque;
  /// What each layer of each cell shows.
  std::vector<std::vector<Covered*>> drawnAt;
};

}  // namespace pyre
