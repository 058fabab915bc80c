#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace pyre {

class Data;
class Fields;
class Node;
struct Picture;

/// One baked picture file: part of a folder's atlas, or a repeating texture.
struct ArtPage {
  std::filesystem::path file;
  std::string group;
  int width = 0;
  int height = 0;
  bool repeats = false;
  /// In place of a file, for a picture that came while the game ran.
  std::shared_ptr<const Picture> picture{};
};

/// The fixed borders of a nine-slice, in screen pixels.
struct SliceBorders {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool Any() const { return left + bottom + right + top > 0; }
};

/// The alpha of a white picture that changes smoothly: at the crossings of a few columns and rows, shares of its
/// bounds from the lower left, between which it changes linearly.
struct AlphaGrid {
  std::vector<float> columns;
  std::vector<float> rows;
  std::vector<float> alpha;  ///< A row after another, from the lowest.
};

/// A picture on an atlas page. Lengths are screen pixels from the pivot, y up.
/// Kept as `const Sprite*`, which is good for the life of the game; null draws nothing.
struct Sprite {
  std::string id;
  int page = 0;
  Rect uv;      ///< Texture coordinates at the lower left and upper right corners of `bounds`.
  Rect bounds;  ///< What is left of the frame once its transparent margin is trimmed.
  Rect frame;   ///< The size as authored.
  SliceBorders slice;
  bool repeats = false;
  bool opaque = false;  ///< Nothing shows through any of it.
  bool blank = false;   ///< Opaque white throughout, so that it shows only the colour it is drawn in.
  /// White throughout and fading evenly from its bottom to its top edge: its alpha at those two edges.
  std::optional<Vec2> ramp{};
  /// White throughout, with an alpha that changes smoothly.
  std::optional<AlphaGrid> alphaGrid{};
  Vec2 pageSize{};
  /// A convex shape outside which it is clear, its corners as shares of `bounds` from the lower left; else none.
  std::vector<Vec2> hull{};
  /// For a ring, convex shapes between that shape (or its frame) and its clear middle, in shares as for `hull`.
  std::vector<std::vector<Vec2>> ringParts{};
  /// Its ring parts, or the shape round its ink, cover less of it than its ink does: drawn whole and large, it is
  /// drawn in them, the ring parts also when stretched.
  bool ringBeforeInk = false;
  bool hullBeforeInk = false;
  /// Convex shapes of up to eight corners each, inside which the picture is opaque as filtering reads it in every copy
  /// of its page, their corners as shares of `bounds` from the lower left, turning as `hull`'s do; empty when none
  /// pays. They may overlap. Drawn without blending, they show what blending would.
  std::vector<std::vector<Vec2>> cores{};
  /// For a large sprite, the parts of its page outside which it is clear, in texture coordinates; else none.
  std::vector<Rect> ink{};
  /// How many times smaller, 1, 2 or 4, the picture may be drawn and magnified back with no visible change.
  std::uint8_t softness = 1;
};

/// The parts of a ring between the shape round its ink (`outer`, or its frame if none) and the clear shape round its
/// middle (`hole`), both in shares of its bounds: each part convex, between two rays from the middle through
/// neighbouring corners of the clear shape.
std::vector<std::vector<Vec2>> RingParts(std::vector<Vec2> outer, std::vector<Vec2> hole);

/// Whether convex shapes that do not overlap, in shares of a sprite's bounds, cover less of it than its ink, parts of
/// the page in texture coordinates, when its texture coordinates are `uv`.
bool CoversLessThanInk(const std::vector<std::vector<Vec2>>& shapes, const std::vector<Rect>& ink, const Rect& uv);

/// One movable piece of a puppet, or a bare marker when it has no sprite.
struct PuppetPiece {
  std::string name;
  std::string parent;  ///< Empty for a piece that hangs from the puppet's root.
  const Sprite* sprite = nullptr;
  Vec2 position{};  ///< Screen pixels in the parent's own, possibly mirrored, space.
  float rotation = 0;
  bool mirrored = false;
  bool hidden = false;
  bool additive = false;
};

/// A creature cut into pieces, listed back to front (so a parent may come after its child).
struct Puppet {
  std::string id;
  const Sprite* shadow = nullptr;
  std::vector<PuppetPiece> pieces;
};

/// Every baked sprite and puppet by id. A service; it reads only the baker's index, so it works without a display.
class ArtCatalog {
 public:
  ArtCatalog();

  /// Null when there is none of that id.
  const Sprite* FindSprite(std::string_view id) const;
  const Puppet* FindPuppet(std::string_view id) const;

  /// Throws when there is none of that id.
  const Sprite& GetSprite(std::string_view id) const;
  const Puppet& GetPuppet(std::string_view id) const;

  /// The sprites whose ids fit a pattern with `*`, shorter ids first, so that "flame9" precedes "flame10".
  std::vector<const Sprite*> SpritesLike(std::string_view pattern) const;

  const std::vector<ArtPage>& Pages() const { return pages; }

  /// Says that the sprite will soon be drawn, so that its page can be read in the background. Null is ignored.
  void Expect(const Sprite* sprite);
  /// Expects what the tree's templates name, but under nodes that are switched off: the art of a screen that may open
  /// next. What was expected last is read first.
  void ExpectArtOf(const Node& root);

  /// The pages expected since the last call.
  std::set<int> TakeExpected() { return std::exchange(expected, {}); }

  /// A whole picture, such as a downloaded avatar, as a sprite round its centre. An id is entered only once.
  const Sprite* AddPicture(const std::string& id, const Picture& picture);

  /// Enter records by hand, for tests that have no baked art.
  const Sprite& Add(Sprite sprite);
  const Puppet& Add(Puppet puppet);

 private:
  void ExpectNamedIn(const Data& value);

  std::vector<ArtPage> pages;
  std::set<int> expected;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::map<std::string, Puppet, std::less<>> puppets;
};

/// The sprite of that id in the running game's catalog; throws when there is none.
const Sprite* LoadSprite(std::string_view id);

/// An id, which must exist.
void ReadValue(const Data& id, const Sprite*& sprite, Fields&);
void ReadValue(const Data& id, const Puppet*& puppet, Fields&);

/// A list of ids, or a text in which `*` stands for anything ("fx/flame/*").
void ReadValue(const Data& ids, std::vector<const Sprite*>& sprites, Fields& fields);

}  // namespace pyre
