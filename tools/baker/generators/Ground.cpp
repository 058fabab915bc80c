/*
 * Draws the features of ground tiles: contours of a relief, cells of stone, dunes and rivers.
 * Tiles join at top and bottom: the relief's noise and the river's waves repeat over the tile's
 * height, and RepeatSince writes cells, dunes and river again one tile above and below, so that
 * what crosses an edge continues on the other side. Nothing wraps from left to right. Relief gives
 * the height at any point; ContourTracer turns it into closed lines, and DrawCells uses it to
 * choose where stones lie.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <stdexcept>

#include "Landscape.h"

namespace pyre::landscape {
namespace {

constexpr int kOctaves = 4;
// The side of a sampling square; a smaller one follows the relief more closely at the cost of more
// samples.
constexpr float kContourStep = 10;
// Counted in squares: the grid starts 100 units left of and above the tile.
constexpr int kContourMargin = 10;

/// Marching squares over a relief, with low ground all round so that every line closes outside the tile.
class ContourTracer {
 public:
  ContourTracer(const Relief& relief, float level) {
    // Heights are stored relative to the level, so above 0 is high ground. All must be in place
    // before LinkSquare compares neighbours.
    for (int corner = 0; corner < kColumns * kRows; ++corner) {
      const int column = corner % kColumns;
      const int row = corner / kColumns;
      const bool border = column == 0 || row == 0 || column == kColumns - 1 || row == kRows - 1;
      heights.push_back(border ? -1 : relief.At(Place(corner)) - level);
    }
    for (int row = 0; row + 1 < kRows; ++row) {
      for (int column = 0; column + 1 < kColumns; ++column) LinkSquare(row * kColumns + column);
    }
  }

  std::string Trace() {
    std::string path;
    // Each round takes one closed line out of `next`. Following a line removes its sides, so it
    // ends when it comes back to the first, and a second Trace would find nothing.
    while (!next.empty()) {
      Outline line;
      for (auto step = next.extract(next.begin()); step; step = next.extract(step.mapped()))
        line.push_back(Crossing(step.key()));
      path += Polygon(line);
    }
    return path;
  }

 private:
  /// A side of a square that the line crosses: its high corner, then its low one.
  using Side = std::pair<int, int>;

  static constexpr int kColumns = int(kGroundSize.x / kContourStep) + 2 * kContourMargin;
  static constexpr int kRows = int(kGroundSize.y / kContourStep) + 2 * kContourMargin;

  static Point Place(int corner) {
    return Point{corner % kColumns - kContourMargin, corner / kColumns - kContourMargin} * kContourStep;
  }

  // The point where the height passes 0, taken as changing evenly: with 3 at the high corner and
  // -1 at the low one, it lies 3/4 of the way to the low one. The divisor cannot be 0, because the
  // high corner is above 0 and the low one is not.
  Point Crossing(Side side) const {
    const auto [high, low] = side;
    return glm::mix(Place(high), Place(low), heights[high] / (heights[high] - heights[low]));
  }

  void LinkSquare(int topLeft) {
    // Clockwise from the top left. Neighbouring squares pass their common side in opposite
    // directions, so where the line leaves one square, low to high, the next one sees high to low.
    // That is why the end stored here is the key stored there.
    const std::array corners{topLeft, topLeft + 1, topLeft + 1 + kColumns, topLeft + kColumns};
    const auto at = [&](int index) { return corners[index % 4]; };
    const auto isHigh = [&](int index) { return heights[at(index)] > 0; };
    for (int down = 0; down < 4; ++down) {
      if (!isHigh(down) || isHigh(down + 1)) continue;
      // Walks on over the low corners to the next high one; it must stop, as `down` itself is
      // high. If two opposite corners are high, each low one is cut off by itself and the high
      // ones stay joined.
      int up = down + 1;
      while (!isHigh(up + 1)) ++up;
      next[{at(down), at(down + 1)}] = {at(up + 1), at(up)};
    }
  }

  std::vector<float> heights;
  std::map<Side, Side> next;
};

/// The part of a convex outline that is nearer to `site` than to `rival` by at least `gap`.
Outline CutAway(const Outline& cell, Point site, Point rival, float gap) {
  const Point away = glm::normalize(rival - site);
  // The signed distance past a line that runs half the gap short of the middle: for a site at 0, a
  // rival at 100 and a gap of 10, a point at 45 gives 0 and is just kept.
  const auto beyond = [&](Point point) { return glm::dot(point - (site + rival) / 2.f, away) + gap / 2; };
  Outline kept;
  for (size_t i = 0; i < cell.size(); ++i) {
    const Point from = cell[i];
    const Point to = cell[(i + 1) % cell.size()];
    if (beyond(from) <= 0) kept.push_back(from);
    // Adds a corner where an edge crosses the line. The test is strict, so a corner exactly on the
    // line is not added twice.
    if (beyond(from) * beyond(to) < 0) kept.push_back(glm::mix(from, to, beyond(from) / (beyond(from) - beyond(to))));
  }
  return kept;
}

Outline CellAround(Point site, const Outline& sites, float reach, float gap) {
  // Starts from a square around the site, which bounds the cell even where no rival is near.
  Outline cell = Shifted({{-reach, -reach}, {reach, -reach}, {reach, reach}, {-reach, reach}}, site);
  for (Point rival : sites) {
    // Moves the rival by whole tiles to its copy nearest in y, so that cells fit across the tile's
    // edge: for a height of 1000, a site at 10 sees a rival at 990 as one at -10.
    rival.y += kGroundSize.y * std::round((site.y - rival.y) / kGroundSize.y);
    const float distance = glm::distance(site, rival);
    // Passes over the site itself, which is in the list too and would give no direction to cut in.
    // Beyond three times the reach the middle line lies 1.5 away, past the square's corners at
    // 1.41.
    if (distance > 1 && distance < reach * 3) cell = CutAway(cell, site, rival, gap);
  }
  return cell;
}

/// Writes all drawn since `mark` for this tile and for both of its neighbours.
void RepeatSince(Sketch& sketch, size_t mark) {
  const std::string tile = sketch.Lift(mark);
  WriteTiles(sketch, tile, tile, tile);
}

/// A long sunlit slope up to a winding crest, and the steep shaded slip face below it.
void DrawDune(Sketch& sketch, Point centre, float length, const Tones& sand) {
  constexpr int kSteps = 36;
  const float phase = sketch.Roll(0, kTurn);
  const float slant = sketch.Roll(-0.34f, -0.12f);
  const float height = length * sketch.Roll(0.07f, 0.12f);
  // A curve along the dune, moved by `drop` heights, up if negative. The move fades to nothing at
  // both ends, so curves of equal `sway` meet in the tips.
  const auto line = [&](float drop, float sway) {
    Outline points;
    for (int step = 0; step <= kSteps; ++step) {
      const float along = float(step) / kSteps;
      // Rounding can leave the sine slightly below 0 at the far end, and a negative number to the
      // power 1.4 is not a number, hence the abs.
      const float fullness = std::pow(std::abs(std::sin(along * kTurn / 2)), 1.4f);
      const float x = (along - 0.5f) * length;
      points.push_back(centre +
                       Point{x, x * slant + std::sin(phase + along * 8) * height * sway + drop * height * fullness});
    }
    return points;
  };
  const Outline crest = line(-0.4f, 0.5f);
  const auto slope = [&](float drop, float sway) {
    Outline face = line(drop, sway);
    // Returning along the crest closes the face, so each slope has the crest as one edge.
    face.insert(face.end(), crest.rbegin(), crest.rend());
    return Polygon(face);
  };
  // The translucent layers all begin at the crest and reach differently far, so the tone fades
  // outwards: where the three light ones overlap they cover about 56%, at the outer rim 24%.
  for (const float drop : {-2.1f, -1.5f, -0.9f}) sketch.Fill(slope(drop, 0.5f), sand.light, 0.24f);
  for (const float drop : {1.f, 0.55f, 0.1f}) sketch.Fill(slope(drop, 0.42f), sand.dark, 0.26f);
  for (const float drop : {-1.75f, -1.2f}) sketch.Stroke(Polyline(line(drop, 0.5f)), sand.mid, 3, 0.45f);
  sketch.Fill(slope(-0.48f, 0.5f), sand.light, 0.9f);
}

/// The course of a river down a ground tile: waves that fit the tile a whole number of times, so that it joins its
/// neighbours.
class Course {
 public:
  Course(Sketch& sketch, const Recipe& recipe)
      : across(recipe.Number("across")),
        sway(recipe.Number("sway", 160)),
        widths(recipe.Pair("width")),
        bends(std::max(1, int(recipe.Number("bends", 2)))),
        phases{sketch.Roll(0, kTurn), sketch.Roll(0, kTurn), sketch.Roll(0, kTurn)} {}

  // Both waves make a whole number of turns over the tile, so x is the same at its top and bottom.
  // Their shares add up to 1, so the middle stays within `sway` of `across`: for 500 and 160,
  // between 340 and 660.
  Point Middle(float y) const {
    const float turn = kTurn * y / kGroundSize.y;
    return {across + sway * (0.7f * std::sin(bends * turn + phases[0]) +
                             0.3f * std::sin((2 * bends + 1) * turn + phases[1])),
            y};
  }

  // Swings three times per tile between the two widths; here too a whole number keeps the join.
  float Width(float y) const {
    return std::lerp(widths.x, widths.y, 0.5f + 0.5f * std::sin(kTurn * 3 * y / kGroundSize.y + phases[2]));
  }

  /// Both banks at `share` of the width, down one side and up the other.
  Outline Band(float share) const {
    Outline left;
    Outline right;
    for (float y = 0; y <= kGroundSize.y; y += kRiverStep) {
      // The direction of the stream, from points one unit before and after. They differ by 2 in y,
      // so the vector has a length to normalise.
      const Point along = glm::normalize(Middle(y + 1) - Middle(y - 1));
      // At a width of 80, a share of 0.9 puts the banks 36 to either side of the middle.
      const Point side = Point{along.y, -along.x} * Width(y) * share / 2.f;
      left.push_back(Middle(y) + side);
      right.push_back(Middle(y) - side);
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
  }

  /// A short line along the stream, `off` of the half width from its middle.
  Outline Glint(float top, float length, float off) const {
    Outline line;
    for (float y = top; y <= top + length; y += kRiverStep / 2) {
      const Point along = glm::normalize(Middle(y + 1) - Middle(y - 1));
      // With `off` at -1 or 1 the line would run along a bank, at 0 down the middle.
      line.push_back(Middle(y) + Point{along.y, -along.x} * Width(y) * off / 2.f);
    }
    return line;
  }

  static constexpr float kRiverStep = 16;

 private:
  float across;
  float sway;
  Point widths;
  // An integer of at least 1, since a fraction would break the join in Middle.
  int bends;
  std::array<float, 3> phases;
};

}  // namespace

Relief::Relief(const Recipe& recipe) {
  const Outline land = recipe.Points("land");
  if (land.size() != 2) throw std::runtime_error("'land' takes a seed, a number of hills, a rise and a lift");
  seed = unsigned(land[0].x);
  // Becomes the number of rows in the first octave, by which Noise takes a remainder, so it must
  // not be 0.
  hills = std::max(1, int(land[0].y));
  sideRise = land[1].x;
  lift = land[1].y;
}

float Relief::At(Point point) const {
  // Runs from -1 at the left edge to 1 at the right. Squared below, it raises both sides alike and
  // leaves the middle as it is.
  const float fromMiddle = 2 * point.x / kGroundSize.x - 1;
  float height = lift + sideRise * fromMiddle * fromMiddle;
  float weight = 1.4f;
  for (int octave = 0; octave < kOctaves; ++octave) {
    // Each octave has twice the rows and 0.47 of the weight of the one before: 3 hills give 3, 6,
    // 12 and 24 rows, weighing 1.4, 0.66, 0.31 and 0.15.
    const int rows = hills << octave;
    // Rows fit the tile's height a whole number of times, so the noise repeats there. The shift
    // keeps the octaves' grid points, where the noise is 0, from falling together.
    height += weight * Noise(point * (rows / kGroundSize.y) + 0.37f * (octave + 1), rows);
    weight *= 0.47f;
  }
  return height;
}

float Relief::Noise(Point point, int rows) const {
  const Point origin = glm::floor(point);
  const Point inside = point - origin;
  const auto corner = [&](int right, int down) {
    // In C++ the remainder of a negative number is negative, so it is corrected: of 6 rows, row -1
    // becomes 5.
    const int row = ((int(origin.y) + down) % rows + rows) % rows;
    // Adding `rows * 100` to the column gives each octave other slopes. Columns do not wrap.
    return glm::dot(Slope(int(origin.x) + right + rows * 100, row), inside - Point{right, down});
  };
  // Easing flattens the blend at the borders of the grid, so no creases show between its squares.
  const Point ease = glm::smoothstep(0.f, 1.f, inside);
  return std::lerp(std::lerp(corner(0, 0), corner(1, 0), ease.x), std::lerp(corner(0, 1), corner(1, 1), ease.x),
                   ease.y);
}

Point Relief::Slope(int column, int row) const {
  // Unsigned arithmetic wraps by definition, so overflow and negative columns still give the same
  // slope for the same place.
  unsigned hash = seed * 2654435761u + unsigned(column) * 374761393u + unsigned(row) * 668265263u;
  hash = (hash ^ hash >> 13) * 1274126177u;
  // Two separate bytes of the hash make the two parts, each between -1.16 and about 1.16.
  return Point{hash >> 24, hash >> 16 & 0xff} / 110.f - 1.16f;
}

void WriteTiles(Sketch& sketch, std::string_view above, std::string_view here, std::string_view below) {
  float top = -kGroundSize.y;
  for (const std::string_view tile : {above, here, below}) {
    sketch.Begin({0, top}, {1, 1});
    sketch.Write(tile);
    sketch.End();
    top += kGroundSize.y;
  }
}

void DrawContour(Sketch& sketch, const Recipe& recipe) {
  sketch.Write("<path d=\"" + ContourTracer(Relief(recipe), recipe.Number("level")).Trace() + "\"/>");
}

void DrawCells(Sketch& sketch, const Recipe& recipe) {
  const Relief relief(recipe);
  const Point heights = recipe.Pair("between");
  const Point gaps = recipe.Pair("gap");
  const float thickness = recipe.Number("thickness", 0);
  const std::vector<Tones> materials = recipe.Materials("tones", kStoneTones);
  const int rows = int(kGroundSize.y / recipe.Number("size"));
  // The size is stretched so that a whole number of rows fills the tile: in a height of 1000, a
  // size of 150 gives 6 rows of about 167.
  const float size = kGroundSize.y / rows;

  Outline sites;
  for (int row = 0; row < rows; ++row) {
    // Odd rows are shifted by half a cell. The sites run one cell past both sides, so that cells
    // at the edges have neighbours to be cut by.
    for (float x = row % 2 * size / 2 - size; x < kGroundSize.x + size; x += size) {
      sites.push_back(Point{x, row * size} + sketch.Jitter(Point{size * 0.45f}));
    }
  }
  const size_t mark = sketch.Mark();
  for (const Point site : sites) {
    // Where the height lies between the two bounds, from 0 to 1: for bounds 2 and 6, a height of 3
    // gives 0.25. Sites outside are not drawn, but still shape the cells next to them.
    const float share = (relief.At(site) - heights.x) / (heights.y - heights.x);
    if (share < 0 || share > 1) continue;
    const Outline cell = CellAround(site, sites, size, std::lerp(gaps.x, gaps.y, share));
    const Tones& tones = sketch.Pick(materials);
    // The dark copy, lowered by the thickness, shows below the face as the stone's side.
    sketch.Fill(Polygon(Shifted(cell, {0, thickness})), tones.dark);
    sketch.Fill(Polygon(cell), sketch.Downward({tones.mid.Toward(tones.light, 0.6f), tones.mid}));
    sketch.Stroke(Polygon(cell), tones.light, 2.5f, 0.7f);
  }
  RepeatSince(sketch, mark);
}

void DrawDunes(Sketch& sketch, const Recipe& recipe) {
  const int count = int(recipe.Number("count"));
  const Point lengths = recipe.Pair("size");
  const Tones sand = recipe.Material("tones", "#ffe0a0 #dca468 #a4605c");
  const size_t mark = sketch.Mark();
  for (int dune = 0; dune < count; ++dune) {
    // Steps of the golden ratio spread the dunes evenly across without lining them up.
    const float across = std::fmod(dune * std::numbers::phi_v<float>, 1.f);
    // Each dune has its own slice of the height, from top to bottom, so lower dunes overlap higher
    // ones: of 10, number 3 starts between 0.3 and 0.35.
    const Point centre = Point{across, (dune + sketch.Roll(0, 0.5f)) / count} * kGroundSize;
    DrawDune(sketch, centre, sketch.Roll(lengths.x, lengths.y), sand);
  }
  RepeatSince(sketch, mark);
}

void DrawRiver(Sketch& sketch, const Recipe& recipe) {
  const Course course(sketch, recipe);
  const Tones water = recipe.Material("tones", "#d8f8ff #3f9cc8 #1f5a80");
  const Rgb bank = Rgb::Parse(recipe.Text("bank", "#5a4a3c"));
  const size_t mark = sketch.Mark();
  // The bands go from wide to narrow, each covering the middle of the last, so that bank, dark
  // edge and shallows remain as rims.
  sketch.Fill(Polygon(course.Band(1.35f)), bank, 0.55f);
  sketch.Fill(Polygon(course.Band(1.12f)), water.dark);
  sketch.Fill(Polygon(course.Band(0.9f)), water.mid);
  sketch.Fill(Polygon(course.Band(0.45f)), water.mid.Toward(water.light, 0.35f), 0.6f);
  // No glint starts in the last 200 units; with lengths of at most 110, they all end within the
  // tile.
  for (float top = sketch.Roll(0, 120); top + 200 < kGroundSize.y; top += sketch.Roll(90, 200)) {
    sketch.Stroke(Polyline(course.Glint(top, sketch.Roll(40, 110), sketch.Roll(-0.6f, 0.6f))), water.light, 4, 0.7f);
  }
  RepeatSince(sketch, mark);
}

}  // namespace pyre::landscape
