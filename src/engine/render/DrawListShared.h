#pragma once

// What the draw list's own files share. Nothing outside them includes it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace pyre::drawList {

/// How far a colour or alpha may stray from a veil's where a shape is left uncut across its lines: a step of a byte.
inline constexpr float kUnseenStray = 1 / 255.0f;

/// A byte from a value from 0 to 255, rounded half up.
inline std::uint8_t Rounded(float value) { return static_cast<std::uint8_t>(std::min(value, 255.0f) + 0.5f); }

inline float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

inline bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kRoundingError = 1e-3f;
  return outer.Contains(inner.min + kRoundingError) && outer.Contains(inner.max - kRoundingError);
}

/// A shade's grid, walked from cell to cell. The colour changes linearly within a cell, and stays as at the last
/// line beyond it. The corners that follow one another mostly lie in the same cell, so finding the cell of each
/// seldom takes a search.
class ShadeWalk {
 public:
  explicit ShadeWalk(const DrawList::Shade& shade)
      : colours(shade.colours.data()), across(shade.xs.size()), column(shade.xs), row(shade.ys) {
    Load();
  }

  /// Goes to the cell around a place.
  [[gnu::always_inline]] void Seek(Vec2 inside) {
    if (column.Seek(inside.x) | row.Seek(inside.y)) Load();
  }

  /// The colour at a place in the cell.
  Color At(Vec2 point) const {
    const DrawList::Four colour = FourAt(point);
    return {colour[0], colour[1], colour[2], colour[3]};
  }

  /// The same, as four channels.
  DrawList::Four FourAt(Vec2 point) const {
    const float across = column.ShareOf(point.x);
    const float up = row.ShareOf(point.y);
    const auto& [lowLeft, lowRight, highLeft, highRight] = corners;
    const DrawList::Four low = lowLeft + (lowRight - lowLeft) * across;
    return low + (highLeft + (highRight - highLeft) * across - low) * up;
  }

 private:
  /// The cell of one axis: the lines on either side, and where it begins and ends.
  struct Axis {
    explicit Axis(std::span<const float> lines) : lines(lines) {}

    /// Says whether it moved.
    [[gnu::always_inline]] bool Seek(float at) {
      if (at >= from && at <= to) return false;
      if (lines.size() < 2 || at <= lines.front()) {
        Enter(0, 0, -kFar, lines.front());
      } else if (at >= lines.back()) {
        Enter(lines.size() - 1, lines.size() - 1, lines.back(), kFar);
      } else if (low != high && at >= to && at < lines[high + 1]) {
        // Into the next cell, as a search would find it: most places that leave a cell lie in one beside it.
        Enter(high, high + 1, to, lines[high + 1]);
      } else if (low != high && at < from && at >= lines[low - 1]) {
        Enter(low - 1, low, lines[low - 1], from);
      } else {
        const auto high = static_cast<std::size_t>(std::ranges::upper_bound(lines, at) - lines.begin());
        Enter(high - 1, high, lines[high - 1], lines[high]);
      }
      return true;
    }

    /// How far a place lies from the first line to the second.
    float ShareOf(float at) const { return Clamp01((at - from) * perUnit); }

    void Enter(std::size_t lowLine, std::size_t highLine, float start, float end) {
      low = lowLine;
      high = highLine;
      from = start;
      to = end;
      perUnit = low == high ? 0 : 1 / (end - start);
    }

    static constexpr float kFar = std::numeric_limits<float>::max();
    std::span<const float> lines;
    std::size_t low = 0;
    std::size_t high = 0;
    /// Empty until the first seek, but for a single line, whose cell is everywhere.
    float from = lines.size() < 2 ? -kFar : kFar;
    float to = lines.size() < 2 ? kFar : -kFar;
    float perUnit = 0;
  };

  void Load() {
    const auto four = [](const Color& colour) { return DrawList::Four{colour.r, colour.g, colour.b, colour.a}; };
    const Color* const low = colours + row.low * across;
    const Color* const high = colours + row.high * across;
    corners = {four(low[column.low]), four(low[column.high]), four(high[column.low]), four(high[column.high])};
  }

  /// The shade's colours, a row of `across` after another.
  const Color* colours;
  std::size_t across;
  Axis column;
  Axis row;
  /// Low left, low right, high left, high right.
  std::array<DrawList::Four, 4> corners;
};

}  // namespace pyre::drawList
