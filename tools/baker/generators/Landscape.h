#pragma once

#include "Sketch.h"

/// The generators of land and sky. docs/art.md lists the attributes of each.
namespace pyre::landscape {

void DrawCloud(Sketch& sketch, const Recipe& recipe);
void DrawIsland(Sketch& sketch, const Recipe& recipe);
void DrawScatter(Sketch& sketch, const Recipe& recipe);
void DrawContour(Sketch& sketch, const Recipe& recipe);
void DrawCells(Sketch& sketch, const Recipe& recipe);
void DrawDunes(Sketch& sketch, const Recipe& recipe);
void DrawRiver(Sketch& sketch, const Recipe& recipe);
void DrawWall(Sketch& sketch, const Recipe& recipe);

/// A ground tile covers the screen, and repeats from top to bottom.
inline constexpr Point kGroundSize{1440, 2560};

/// The height of the land across a ground tile: noise of about -1 to 1, raised toward both sides so that the middle of
/// the screen stays calm. Elements that name the same `land` agree on where the coast is.
class Relief {
 public:
  explicit Relief(const Recipe& recipe);

  float At(Point point) const;

 private:
  float Noise(Point point, int rows) const;
  Point Slope(int column, int row) const;

  unsigned seed;
  int hills;
  float sideRise;
  float lift;
};

/// Writes a ground tile between the parts of its neighbours that reach into it, each in its own tile's coordinates.
void WriteTiles(Sketch& sketch, std::string_view above, std::string_view here, std::string_view below);

/// A small thing that stands on 0,0 and is about `kPropSize` wide.
struct Prop {
  static const Prop& Named(const std::string& name);

  void (*draw)(Sketch& sketch, const Tones& tones);
  const char* usualTones;
};

inline constexpr float kPropSize = 100;
inline constexpr const char* kStoneTones = "#efe6d2 #bdb4b0 #7c7a9c";

void DrawFootShadow(Sketch& sketch, Point radius);
void DrawHouse(Sketch& sketch, const Tones& roof);
void DrawTower(Sketch& sketch, const Tones& roof);

}  // namespace pyre::landscape
