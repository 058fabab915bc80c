/*
 * Draws the small things that get strewn over the land and finds them by name. Prop::Named maps a
 * name to a draw function and a default trio of colours; the caller sets position and scale, and
 * the function paints around 0,0 with y pointing down, so heights are negative. Functions that
 * cast a foot shadow lay it before their other shapes, which then cover it. Light comes from the
 * upper left, so shadows and dark planes sit to the right.
 */
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>

#include "Landscape.h"

namespace pyre::landscape {
namespace {

constexpr Rgb kBark{104, 72, 72};

std::string Foliage(Sketch& sketch, Point centre, float radius, int lobes) {
  return Scalloped(Shifted(Blob(sketch, Point{1, 0.86f} * radius, lobes, 0.09f), centre), 0.45f);
}

void DrawCrown(Sketch& sketch, Point centre, const Tones& tones) {
  sketch.Fill(Foliage(sketch, centre, 48, 10), tones.dark);
  const std::string leaves =
      sketch.Downward({tones.mid.Toward(tones.light, 0.45f), tones.mid, tones.mid.Toward(tones.dark, 0.7f)});
  // The clumps overlap the dark base, which shows between them as shade. The topmost one, the only
  // clump with a negative y, gets the strong highlight.
  for (const Point clump : {Point{0, -20}, Point{-22, 0}, Point{21, 4}}) {
    const Point place = centre + clump + sketch.Jitter({4, 4});
    sketch.Fill(Foliage(sketch, place, 26, 8), leaves);
    sketch.Fill(Foliage(sketch, place + Point{-3, -11}, 10, 6), tones.light, clump.y < 0 ? 0.85f : 0.45f);
  }
}

void DrawTree(Sketch& sketch, const Tones& tones) {
  DrawFootShadow(sketch, {50, 24});
  // The trunk goes before the crown, whose lower edge near -13 hides the flat top at -34.
  sketch.Fill("M-11 4 Q-4 -10 -6 -34 H6 Q4 -10 11 4 Q0 8 -11 4Z", kBark);
  DrawCrown(sketch, {0, -54}, tones);
}

void DrawBush(Sketch& sketch, const Tones& tones) {
  DrawFootShadow(sketch, {52, 26});
  DrawCrown(sketch, {0, -22}, tones);
}

/// Tiers of boughs with a cap of the light tone on each: sunlight, or snow.
void DrawPine(Sketch& sketch, const Tones& tones) {
  DrawFootShadow(sketch, {42, 16});
  sketch.Fill(Box({-6, -20}, {12, 24}), kBark);
  const Outline bough{{0, -62}, {20, -30}, {48, -2}, {28, -4},  {22, 8},   {8, 2},
                      {-4, 12}, {-14, 2},  {-30, 6}, {-32, -4}, {-48, -2}, {-20, -30}};
  const Outline cap{{0, -63}, {19, -32}, {35, -15},  {18, -19},  {10, -9},
                    {0, -19}, {-14, -8}, {-20, -18}, {-39, -11}, {-20, -31}};
  // Tiers go from the bottom up, so each hem covers the tip of the tier below. Sizes are 1, 0.76
  // and 0.52 at heights -16, -52 and -88; the height shrinks less than the width, to 0.712 at the
  // top.
  for (int tier = 0; tier < 3; ++tier) {
    const float size = 1 - 0.24f * tier;
    sketch.Begin({sketch.Roll(-2, 2), -16.f - 36 * tier}, {size, 0.4f + size * 0.6f});
    sketch.Fill(Polygon(bough), sketch.Downward({tones.mid, tones.mid, tones.dark}));
    sketch.Fill(Polygon(cap), tones.light);
    // The first six points are the right half of the bough, the side away from the light.
    sketch.Fill(Polygon({bough[0], bough[1], bough[2], bough[3], bough[4], bough[5]}), kShade, 0.2f);
    sketch.End();
  }
}

void DrawPalm(Sketch& sketch, const Tones& tones) {
  DrawFootShadow(sketch, {40, 15});
  const Point top{sketch.Roll(-20, 20), sketch.Roll(-95, -70)};
  // The trunk's middle has half the height but a fifth of the sideways drift, so it bends: a top
  // at 20,-80 puts the middle around 4,-40.
  sketch.Fill(
      Polygon({{-6, 3}, top * Point{0.2f, 0.5f} - Point{5, 0}, top, top * Point{0.2f, 0.5f} + Point{5, 0}, {7, 3}}),
      kBark.Toward(kWhite, 0.15f));
  constexpr int kFronds = 8;
  // The long, dark ring goes first and the short, light one over it, each turned by its own random
  // angle.
  for (const float reach : {56.f, 40.f}) {
    const float start = sketch.Roll(0, kTurn);
    for (int frond = 0; frond < kFronds; ++frond) {
      const Point way = Direction(start + frond * kTurn / kFronds) * Point{1, 0.7f};
      const std::string paint =
          reach > 50 ? sketch.Downward({tones.mid, tones.dark}) : sketch.Downward({tones.light, tones.mid});
      // Leaf bends toward the left of its direction, so the bend has to change sign with the side:
      // positive on the right and negative on the left both arch upward.
      sketch.Fill(Leaf(top, top + way * reach + Point{0, 10}, 11, way.x * 18), paint);
    }
  }
}

void DrawRock(Sketch& sketch, const Tones& tones) {
  DrawFootShadow(sketch, {52, 20});
  Outline body{{-48, 2}, {-36, -36}, {-2, -58}, {34, -40}, {50, -2}, {14, 16}, {-24, 14}};
  // Corners move before the facets are cut, so the light and dark planes keep sharing them with
  // the silhouette.
  for (Point& corner : body) corner += sketch.Jitter({7, 8});
  const Point brow = Point{4, -20} + sketch.Jitter({10, 5});
  sketch.Fill(Polygon(body), tones.mid);
  sketch.Fill(Polygon({body[1], body[2], body[3], brow}), tones.light);
  sketch.Fill(Polygon({body[3], body[4], body[5], brow}), tones.dark);
}

void DrawCrystal(Sketch& sketch, const Tones& tones) {
  DrawFootShadow(sketch, {44, 16});
  for (const float lean : {-4.f, -34.f, 30.f, 8.f}) {
    // A lean of -4 marks the main crystal, which is larger and stands behind the rest. Changing
    // that number in the list means changing both tests as well.
    const float size = lean == -4 ? 1.15f : sketch.Roll(0.5f, 0.8f);
    sketch.Begin({lean * 0.4f, lean == -4 ? 0 : 6}, Point{size}, lean + sketch.Roll(-6, 6));
    sketch.Fill("M-11 0 L-19 -72 L0 -104 L19 -72 L11 0 L0 6Z", sketch.Downward({tones.mid, tones.dark}));
    sketch.Fill("M-11 0 L-19 -72 L0 -104 L3 -66 L0 6Z", sketch.Downward({tones.light, tones.mid}));
    sketch.Fill("M-19 -72 L0 -104 L3 -66Z", kWhite, 0.6f);
    sketch.End();
  }
}

/// A fan of branches on a reef, lit at their tips.
void DrawCoral(Sketch& sketch, const Tones& tones) {
  DrawFootShadow(sketch, {40, 14});
  constexpr int kBranches = 6;
  for (int pass = 0; pass < 2; ++pass) {
    for (int branch = 0; branch < kBranches; ++branch) {
      // Leans run from -45 to 45 in steps of 18, each off by up to 6. Subtracting 90 below makes a
      // lean of 0 point straight up.
      const float lean = (branch - (kBranches - 1) / 2.f) * 18 + sketch.Roll(-6, 6);
      const Point tip = Direction((lean - 90) * kTurn / 360) * sketch.Roll(52, 76) * (pass == 0 ? 1.f : 0.7f);
      const std::string paint =
          pass == 0 ? sketch.Downward({tones.mid, tones.dark}) : sketch.Downward({tones.light, tones.mid});
      sketch.Fill(Leaf({lean * 0.1f, 0}, tip, pass == 0 ? 15 : 10, lean * 0.3f), paint);
      if (pass == 1) sketch.Fill(Ellipse(tip, {5, 5}), tones.light);
    }
  }
}

/// Points from `from` to `to` that stray sideways in between.
Outline Ragged(Sketch& sketch, Point from, Point to, int steps, Point stray) {
  // Both ends stay exact, which lets DrawPeak join separate lines at the summit and the toe.
  Outline line{from};
  for (int step = 1; step < steps; ++step)
    line.push_back(glm::mix(from, to, float(step) / steps) + sketch.Jitter(stray));
  line.push_back(to);
  return line;
}

/// A mountain whose upper half takes the light tone.
void DrawPeak(Sketch& sketch, const Tones& tones) {
  const Point summit{sketch.Roll(-8, 8), sketch.Roll(-84, -66)};
  const Point toe{sketch.Roll(0, 14), 15};
  const auto flank = [&](Point foot) {
    Outline side = Ragged(sketch, summit, foot, 6, {3.5f, 3});
    side.push_back((foot + toe) / 2.f + Point{0, 4});
    return side;
  };
  const Outline ridge = Ragged(sketch, toe, summit, 7, {7, 2});
  Outline lit = flank({-52, 0});
  Outline shaded = flank({52, 0});
  lit.insert(lit.end(), ridge.begin(), ridge.end());
  shaded.insert(shaded.end(), ridge.begin(), ridge.end());
  // The halves run in opposite directions until one is reversed. Left so, places where their
  // ragged edges overlap would cancel out under SVG's nonzero rule and leave holes in the joined
  // path.
  std::ranges::reverse(lit);
  const std::string body = Polygon(lit) + Polygon(shaded);

  // The cap starts above the highest possible summit and the clip trims it to the mountain. For a
  // summit at -80, even teeth end between -16 and -30.4, odd ones 14 higher.
  Outline cap{{60, -100}, {-60, -100}};
  for (int tooth = 0; tooth <= 16; ++tooth)
    cap.emplace_back(tooth * 6 - 48, summit.y * sketch.Roll(0.2f, 0.38f) - tooth % 2 * 14);
  DrawFootShadow(sketch, {42, 14});
  sketch.Fill(body, sketch.Downward({tones.dark, tones.dark.Toward(tones.mid, 0.5f), tones.mid}));
  sketch.BeginClip(body);
  sketch.Fill(Polygon(cap), tones.light);
  for (size_t i = 1; i + 1 < ridge.size(); ++i) {
    sketch.Fill(Polygon({ridge[i], ridge[i] + Point{-sketch.Roll(10, 22), 20}, ridge[i] + Point{-3, 7}}), tones.dark,
                0.3f);
  }
  sketch.End();
  // Laid on after the snow and the ribs, so this flank darkens them too.
  sketch.Fill(Polygon(shaded), tones.dark.Toward(kShade, 0.25f), 0.42f);
}

void DrawTuft(Sketch& sketch, const Tones& tones) {
  for (const float lean : {-40.f, -16.f, 12.f, 38.f}) {
    sketch.Fill(Leaf({lean * 0.3f, 0}, {lean, -sketch.Roll(40, 75)}, 12, lean * 0.2f),
                lean < 0 ? tones.dark : tones.mid);
  }
  if (sketch.Chance(0.35f)) sketch.Fill(Foliage(sketch, {8, -62}, 15, 5), tones.light);
}

/// A crest on water, or a ripple in sand or snow.
void DrawRipple(Sketch& sketch, const Tones& tones) {
  const Point join{sketch.Roll(-15, 15), -3};
  // Both halves end in `join`, and the negative bend makes each of them sag, which leaves a peak
  // where they meet.
  const std::string crest =
      Leaf({-50, sketch.Roll(-3, 5)}, join, 3.5f, -7) + Leaf(join, {50, sketch.Roll(-3, 5)}, 3.5f, -7);
  sketch.Fill(Leaf({-40, 9}, {44, 9}, 6, 0), tones.dark, 0.5f);
  sketch.Fill(crest, sketch.Chance(0.3f) ? tones.light : tones.mid);
}

}  // namespace

void DrawFootShadow(Sketch& sketch, Point radius) {
  sketch.Fill(Ellipse(radius * Point{0.28f, 0.3f}, radius), kShade, 0.26f);
}

const Prop& Prop::Named(const std::string& name) {
  constexpr const char* kLeafTones = "#b0dc84 #469a64 #1f5f58";
  constexpr const char* kRoofTones = "#f0a070 #cc6a4c #8a4450";
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The lambda captures nothing and can therefore serve as a plain function pointer.
  static const std::map<std::string, Prop> kProps{
      {"tree", {DrawTree, kLeafTones}},
      {"bush", {DrawBush, kLeafTones}},
      {"crown", {[](Sketch& sketch, const Tones& tones) { DrawCrown(sketch, {}, tones); }, kLeafTones}},
      {"palm", {DrawPalm, kLeafTones}},
      {"pine", {DrawPine, "#6fb87c #2f7d68 #1c4f5c"}},
      {"rock", {DrawRock, "#dcdad0 #9fa0b4 #686c96"}},
      {"crystal", {DrawCrystal, "#dcfaff #6fd0f0 #4a7cd0"}},
      {"coral", {DrawCoral, "#ffd0b8 #f07a6a #8e3860"}},
      {"peak", {DrawPeak, "#f6fbff #a8b8dc #5f6ca8"}},
      {"tuft", {DrawTuft, "#fff6d0 #4f9c60 #37805a"}},
      {"ripple", {DrawRipple, "#d0f4ff #6cc0e4 #1a62a8"}},
      {"house", {DrawHouse, kRoofTones}},
      {"tower", {DrawTower, kRoofTones}},
  };
  const auto found = kProps.find(name);
  if (found == kProps.end()) throw std::runtime_error("'" + name + "' is nothing that can be scattered");
  return found->second;
}

}  // namespace pyre::landscape
