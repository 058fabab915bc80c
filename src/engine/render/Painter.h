#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace pyre {

struct Sprite;

/// How a picture's own colours are changed as it is drawn.
struct Paint {
  Color light{1, 1, 1, 1};  ///< What white becomes; its alpha fades the picture.
  Color dark{0, 0, 0, 1};   ///< What black becomes: the hit flash.
  float grey = 0;           ///< 1 drains all colour, for what is locked or disabled.
  bool additive = false;

  /// This paint as seen through an enclosing one.
  Paint Under(const Paint& outer) const;
};

/// A corner of a free-form shape. `color` is multiplied with the paint's light colour.
struct Corner {
  Vec2 position{};
  Vec2 uv{};
  Color color{1, 1, 1, 1};
};

/// Records one frame's shapes, in world units and back to front, into a draw list. It never touches the GPU.
class Painter {
 public:
  explicit Painter(DrawList& list);

  /// The sprite at its authored size. `pixelsToWorld` places the sprite's pixels, pivot at 0,0.
  void DrawSprite(const Sprite& sprite, const Affine& pixelsToWorld, const Paint& paint);

  /// The same as `DrawSprite`, in fewer steps for a picture that is drawn small or turned, as a particle is: the
  /// shape round its ink, or its rectangle, goes straight to the list. Any other is left to `DrawSprite`.
  void DrawSmallSprite(const Sprite& sprite, const Affine& pixelsToWorld, const Paint& paint);

  /// The sprite's frame stretched over `area`; a nine-slice keeps its borders at `borderScale` times their size.
  void DrawStretched(const Sprite& sprite, const Rect& area, const Affine& toWorld, const Paint& paint,
                     float borderScale = 1);

  /// The part `uv` of the sprite's page over `area`.
  void DrawPatch(const Sprite* sprite, const Rect& area, const Rect& uv, const Affine& toWorld, const Paint& paint);

  /// A rectangle of plain colour.
  void Fill(const Rect& area, const Affine& toWorld, const Paint& paint);

  /// A convex shape with corners in world units, textured from the sprite's page (null: plain colour).
  void DrawPolygon(const Sprite* sprite, std::span<const Corner> corners, const Paint& paint);

  /// A corner's colour under a paint, premultiplied, as its vertex keeps it.
  struct Tint {
    std::array<std::uint8_t, 4> light;
    std::array<std::uint8_t, 4> dark;
  };
  static Tint TintOf(const Color& color, const Paint& paint);
  /// The same as `DrawPolygon`, given the tint of each corner's colour under the paint: the corners of a band's parts
  /// share a few colours, which are then worked out once.
  void DrawTinted(const Sprite* sprite, std::span<const Corner> corners, std::span<const Tint> tints,
                  const Paint& paint);

  /// Where a band (a trail, a beam) crosses one of its points: the corners of its lanes along it, from one edge to the
  /// other, and their tints under the paint. A plain band has three lanes, whose sides the lanes on either side share;
  /// a sprite's two lanes meet in its middle.
  struct Rung {
    std::array<Corner, 4> sides;
    std::array<Tint, 4> tints;
  };
  /// The band's lanes between two rungs, each drawn as `DrawTinted` would draw it: what they share is worked out once.
  void DrawLanes(const Sprite* sprite, const Rung& from, const Rung& to, const Paint& paint);

  /// One glyph of the font's distance field; `edge` is the field value at which ink starts.
  void DrawGlyph(std::span<const Corner, 4> corners, float edge, const Paint& paint);

  /// Until the matching pop, nothing is drawn outside `worldArea` or any enclosing clip.
  void PushClip(const Rect& worldArea);
  void PopClip();

  /// Until the matching pop, shapes are cut along the line through `worldPoint`; the side of `worldNormal` is kept.
  void PushCut(Vec2 worldPoint, Vec2 worldNormal) { cuts.push_back({worldPoint, worldNormal}); }
  void PopCut() { cuts.pop_back(); }

  /// Whether any of `worldArea` lies on screen and inside the clip.
  bool Shows(const Rect& worldArea) const;
  /// The part of the world that lies on screen and inside the clip, as `Shows` sees it but for rounding; none there
  /// is none.
  Rect ShownArea() const;

  /// Moves all that is drawn from now on; this is how the camera pans and shakes.
  void SetOffset(Vec2 worldOffset) { offset = worldOffset; }

  /// What was drawn between `StartKeeping` and `StopKeeping`, to be drawn again just so by `DrawKept` for as long as
  /// the caller draws the same and the painter is as it was: its place, clip and view, and the copies of the pages.
  class Kept {
   private:
    friend class Painter;
    DrawList::Kept shapes;
    /// The offset, the clip, the view and its pixels per unit.
    std::array<float, 11> state{};
    const pageCopies::Held* copies = nullptr;
    std::vector<int> pages;
    bool holds = false;
  };
  /// Notes all that is drawn from now on, until `StopKeeping`, into `kept`. Nothing is kept that starts under a cut or
  /// inside another keeping, or in which something folds into the colours under it or covers the view.
  void StartKeeping(Kept& kept);
  void StopKeeping(Kept& kept);
  /// Draws again what `kept` holds, if it was drawn as the painter is now; else says that it could not.
  bool DrawKept(const Kept& kept);

 private:
  struct Cut {
    Vec2 point;
    Vec2 normal;
  };

  std::span<const Corner> ApplyCuts(std::span<const Corner> corners);
  void DrawQuad(const Sprite* sprite, const Rect& area, const Rect& uv, const Affine& toWorld, const Paint& paint);
  /// `isOneColour` says that all the corners have the first one's colour; `cornersBounds`, where given, are the
  /// corners' bounds, as `BoundsOf` finds them.
  void Record(int texture, const Sprite* sprite, std::span<const Corner> corners, const Paint& paint,
              bool isOneColour = false, const Rect* cornersBounds = nullptr);
  /// From the page's coordinates to the texture's, on the copy that suits the shape's size.
  const Affine& TextureMapping(const Sprite* sprite, std::span<const Corner> corners);
  Rect Clip() const;
  /// Whether a shape that shows this area of the world covers all the view.
  bool HoldsView(const Rect& shown) const;

  /// A corner's colours under a paint, kept for the next corner or shape in that colour and paint, as most are.
  struct Colours {
    bool known = false;
    Color color;
    Paint paint;
    std::array<std::uint8_t, 4> light{};
    std::array<std::uint8_t, 4> dark{};
  };
  void WorkOutColours(const Color& color, const Paint& paint);
  /// What a small sprite's shape takes from its picture alone, kept for the pictures last drawn, as a frame's particles
  /// and bullets show a few dozen: its corners in the picture's pixels and on the page, the texels along its sides from
  /// the first corner, and its corners on each copy's texture once a shape is drawn from that copy. The shape round a
  /// picture's ink has up to eight corners, and four more where the picture's edges cut it.
  static constexpr std::size_t kMostSmallCorners = 12;
  /// Only the picture is set before it is first kept: all else is written then. They are kept from painter to painter,
  /// with what they were made from, as the catalogue may write a picture anew where it was: the first time that a
  /// painter finds one, it checks that against the picture.
  struct SmallShape {
    const Sprite* sprite = nullptr;
    std::uint64_t checkedBy;
    Rect bounds;
    Rect uv;
    Vec2 pageSize;
    bool repeats;
    std::array<Vec2, kMostSmallCorners> shares;
    bool isOutlined;
    bool showsPlain;
    std::size_t count;
    float next;
    float last;
    std::array<Vec2, kMostSmallCorners> corners;
    std::array<Vec2, kMostSmallCorners> uvs;
    std::array<bool, 3> isMapped;
    std::array<std::array<Vec2, kMostSmallCorners>, 3> mapped;
  };
  SmallShape& KeepSmallShape(SmallShape& shape, const Sprite& sprite, bool isOutlined) const;
  /// Whether a shape kept by an earlier painter was made from the picture as it is now; then this one keeps it.
  bool StillHolds(SmallShape& shape, const Sprite& sprite) const;
  /// The copy of the page that a small sprite's shape, at these places, is drawn from, as `TextureMapping` picks it;
  /// its corners on that copy's texture.
  std::span<const Vec2> SmallTextureCorners(const Sprite& sprite, SmallShape& shape, std::span<const Vec2> places);

  /// The last page's mapping onto its texture, which a run of shapes from one page shares.
  struct Mapping {
    Vec2 pageSize{};
    int copy = -1;
    Affine toTexture;
  };

  /// What the painter's state is now, as `Kept` holds it.
  std::array<float, 11> KeptState() const;
  /// Whether it has the smaller copies of each page, or needs none.
  bool HasCopies(std::span<const int> pages) const;
  /// Keeps nothing from what is being drawn.
  void SpoilKeeping() { spoilt = true; }

  static constexpr int kMaxClipDepth = 16;
  DrawList& list;
  Kept* keeping = nullptr;
  bool spoilt = false;
  std::array<Rect, kMaxClipDepth> clips{};
  int clipDepth = 0;
  Vec2 offset{};
  std::vector<Cut> cuts;
  std::vector<Corner> cutShape;
  std::vector<Corner> uncutShape;
  std::vector<Corner> hullShape;
  /// The colour of a veil being folded into those under it.
  DrawList::Shade shade;
  Mapping mapping;
  /// A small picture's colours under the last paint that one came in, which a run of bullets or sparks shares.
  struct SmallColours {
    bool known = false;
    Paint paint;
    bool recolours;
    std::uint64_t bytes;
  };
  SmallColours smallColours;
  /// Found by the picture's address and whether it is drawn in the shape round its ink, at which those drawn in one
  /// frame seldom share a place; one set for each thread that paints.
  static constexpr std::size_t kKeptSmallShapes = 128;
  std::array<SmallShape, kKeptSmallShapes>& smallShapes;
  /// Tells this painter from those before it on its thread.
  std::uint64_t serial;
  Colours colours;
};

}  // namespace pyre
