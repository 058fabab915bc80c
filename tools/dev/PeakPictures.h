#pragma once

#include <map>
#include <string>
#include <vector>

namespace pyre {

class DrawList;
struct Sprite;

/// Which pictures cover the most of a frame, and how much of what each covers lies inside its opaque cores.
class PeakPictures {
 public:
  /// Takes the place of the frame looked at before.
  void Look(const DrawList& list);

  /// The frame's overdraw, and its `most` pictures by the screens that they fill, with the share of that in cores.
  std::string ToJson(std::size_t most) const;

 private:
  struct Covered {
    double screens = 0;
    double inCores = 0;
  };

  /// The pictures of each page, found by a point on the page in pixels.
  const Sprite* SpriteAt(int page, float x, float y);

  std::vector<std::vector<const Sprite*>> byPage;
  std::map<std::string, Covered> pictures;
  double overdraw = 0;
};

}  // namespace pyre
