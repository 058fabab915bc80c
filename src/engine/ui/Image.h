#pragma once

#include <array>

#include "engine/render/ArtCatalog.h"
#include "engine/ui/UiElement.h"

namespace pyre {

/// Where the filled part of an image grows from. Both rings start at the top.
PYRE_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

/// A picture or a plain colour in a rectangle (key `image`).
/// A nine-slice covers the rectangle; any other sprite keeps its proportions inside it, unless told to
/// stretch, or to cover it and stick out.
class Image final : public Graphic {
 public:
  void Bind(Fields& fields) override;
  std::optional<Vec2> ContentSize() override;
  void Draw(Painter& painter, const Affine& toWorld, const Paint& outer) override;

  const Sprite* GetSprite() const { return sprite; }
  /// Null draws nothing.
  void SetSprite(const Sprite* value);
  void SetSprite(std::string_view id) { SetSprite(LoadSprite(id)); }
  /// Sizes the rectangle to the sprite as it was drawn.
  void SetNativeSize();

  float GetFill() const { return fill; }
  void SetFill(float share) { fill = share > 0 ? std::min(share, 1.0f) : 0; }
  void SetGrey(bool value) { grey = value; }
  /// A band of light sweeps over the picture every so many seconds; 0 for never.
  void SetShine(float everySeconds) { shineEvery = everySeconds; }

 private:
  struct Pass;

  bool IsSliced() const { return sprite && sprite->slice.Any(); }
  Rect PictureArea() const;
  void DrawWhole(const Pass& pass) const;
  void DrawBar(Pass pass) const;
  void DrawRing(const Pass& pass) const;
  void DrawShine(Pass pass) const;

  /// What the picture was drawn from: where, in which paint and how much of it, which while it holds draws again what
  /// it drew then.
  struct Look {
    /// All that its shapes were made from but its picture and ways.
    std::array<float, 21> numbers{};
    const Sprite* sprite = nullptr;
    FillFrom fillFrom = FillFrom::Left;
    bool plain = false;
    bool additive = false;

    bool operator==(const Look& other) const;
  };
  struct Drawn {
    Look look;
    /// The world area of its picture, which the look gives.
    Rect bounds;
    Painter::Kept shapes;
  };
  Look LookOf(const Pass& pass) const;
  void DrawShapes(const Pass& pass) const;

  Drawn drawn;
  const Sprite* sprite = nullptr;
  FillFrom fillFrom = FillFrom::Left;
  float fill = 1;
  float borderScale = 1;
  float shineEvery = 0;
  bool plain = false;
  bool stretches = false;
  bool covers = false;
  bool additive = false;
  bool grey = false;
};

}  // namespace pyre
