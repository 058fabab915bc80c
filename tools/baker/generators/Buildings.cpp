/*
 * Draws houses, towers and walls as layered vector shapes. House and tower stand on 0,0 and rise
 * towards negative y, so a wall's top lies at `-height`. Later shapes cover earlier ones, so the
 * order of the calls is the order of depth: shadows, walls, roofs, then details. DrawWall strings
 * curtains between the recipe's points and sets a scaled tower on every corner.
 */
#include <algorithm>
#include <glm/glm.hpp>

#include "Landscape.h"

namespace pyre::landscape {
namespace {

constexpr Tones kPlaster{{250, 236, 208}, {222, 200, 176}, {150, 132, 150}};
constexpr Rgb kTimber{112, 76, 80};
constexpr Rgb kPane{74, 76, 128};
constexpr Rgb kLamp{255, 208, 110};

void DrawWindow(Sketch& sketch, Point centre) {
  // Half the size is taken off, so the 8 by 12 pane is centred on the point.
  const std::string pane = Box(centre - Point{4, 6}, {8, 12});
  sketch.Fill(pane, sketch.Chance(0.45f) ? kLamp : kPane);
  sketch.Stroke(pane, kTimber, 1.6f);
}

void DrawFront(Sketch& sketch, float halfWidth, float height) {
  // The shadow comes first, so that the front covers all but the part reaching out to the right.
  sketch.Fill(
      Polygon(
          {{-halfWidth, 0}, {-halfWidth + 14, 12}, {halfWidth + 20, 12}, {halfWidth + 20, -height - 24}, {0, -height}}),
      kShade, 0.28f);
  sketch.Fill(Box({-halfWidth, -height}, {halfWidth * 2, height}),
              sketch.Downward({kPlaster.dark, kPlaster.light, kPlaster.mid}));
  // The line runs down one side, along the foot and up the other; the top stays open, where the
  // roof will sit.
  sketch.Stroke(Polyline({{-halfWidth, -height}, {-halfWidth, 0}, {halfWidth, 0}, {halfWidth, -height}}), kTimber, 2.5f,
                0.7f);
  // The door's arch peaks at -18, halfway between its shoulders at -14 and the control point at
  // -22.
  sketch.Fill("M-6 0 V-14 Q0 -22 6 -14 V0Z", kTimber);
  // For a half width of 40 the windows are centred at 23.2 to either side, well clear of the door,
  // which reaches 6.
  for (const float side : {-0.58f, 0.58f}) DrawWindow(sketch, {side * halfWidth, -height * 0.45f});
}

/// One pitch of a roof, given as ridge, ridge, eave, eave, with its courses of tiles.
void DrawPitch(Sketch& sketch, const Outline& corners, Rgb upper, Rgb lower, Rgb joints) {
  sketch.Fill(Polygon(corners), sketch.Downward({upper, lower}));
  std::string courses;
  // Each course joins the same share of both slanting edges, so the corners must come in the
  // stated order or the lines would cross. The last one, at 1, is the eave itself.
  for (const float down : {0.25f, 0.5f, 0.75f, 1.f}) {
    courses += Polyline({glm::mix(corners[0], corners[3], down), glm::mix(corners[1], corners[2], down)});
  }
  sketch.Stroke(courses, joints, 1.8f, 0.45f);
}

void DrawHippedHouse(Sketch& sketch, const Tones& roof, float height) {
  const float half = sketch.Roll(38, 46);
  DrawFront(sketch, half, height);
  // The roof overhangs the wall by 6 on both sides. With a half width of 40 and a height of 30,
  // the eaves end at 46 and the ridge runs from -24 to 24 at y -66.
  const float eave = half + 6;
  const float ridgeY = -height - 36;
  const Point ridgeLeft{-half + 16, ridgeY};
  const Point ridgeRight{half - 16, ridgeY};
  // The far pitch is a plain box from 16 above the ridge down to the eaves (52 is 16 + 36). The
  // two ends and the near pitch then cover all but what shows behind them.
  sketch.Fill(Box({-eave, ridgeY - 16}, {eave * 2, 52}), roof.light);
  sketch.Fill(Polygon({ridgeLeft, {-eave, -height}, {-eave, ridgeY - 16}}), roof.light.Toward(roof.mid, 0.55f));
  sketch.Fill(Polygon({ridgeRight, {eave, -height}, {eave, ridgeY - 16}}), roof.dark);
  DrawPitch(sketch, {ridgeLeft, ridgeRight, {eave, -height}, {-eave, -height}}, roof.mid,
            roof.mid.Toward(roof.dark, 0.35f), roof.dark);
  sketch.Stroke(Polyline({ridgeLeft, ridgeRight}), roof.light.Toward(kWhite, 0.35f), 3);
}

void DrawGabledHouse(Sketch& sketch, const Tones& roof, float height) {
  const float half = sketch.Roll(29, 36);
  DrawFront(sketch, half, height);
  const Point apex{0, -height - 28};
  // An offset, not a place: the depth of the roof, drawn straight up from its front edge.
  const Point back{0, -sketch.Roll(40, 54)};
  // Starts one unit below the top of the front, so that no gap shows between the two.
  sketch.Fill(Polygon({{-half, 1 - height}, apex, {half, 1 - height}}), kPlaster.mid);
  DrawWindow(sketch, {0, -height - 7});
  const Point left{-half - 7, 4 - height};
  const Point right{half + 7, 4 - height};
  // Both pitches share the ridge from `apex` to `apex + back`. The left one takes the lighter
  // tones, as if lit from that side.
  DrawPitch(sketch, {apex, apex + back, left + back, left}, roof.light, roof.light.Toward(roof.mid, 0.7f), roof.dark);
  DrawPitch(sketch, {apex, apex + back, right + back, right}, roof.mid, roof.mid.Toward(roof.dark, 0.7f), roof.dark);
  sketch.Stroke(Polyline({left, apex, right}), roof.dark, 3.5f);
}

void DrawBattlement(Sketch& sketch, Point from, Point to, const Tones& stone) {
  constexpr float kMerlonSpacing = 22;
  // A wall of 100 gets four merlons, centred at 12.5, 37.5, 62.5 and 87.5; one shorter than 22
  // still gets one.
  const int merlons = std::max(1, int(glm::distance(from, to) / kMerlonSpacing));
  for (int merlon = 0; merlon < merlons; ++merlon) {
    const Point foot = glm::mix(from, to, (merlon + 0.5f) / merlons);
    sketch.Fill(Box(foot + Point{-6, -9}, {12, 12}), stone.mid);
    sketch.Fill(Box(foot + Point{-6, -14}, {12, 6}), stone.light.Toward(kWhite, 0.4f));
  }
}

void DrawCurtain(Sketch& sketch, Point from, Point to, float height, const Tones& stone) {
  const Point up{0, -height};
  // The shadow falls to the lower right and grows with the wall: a height of 46 moves it by 13.8
  // and 18.4.
  const Point shadow{height * 0.3f, height * 0.4f};
  sketch.Fill(Polygon({from, to, to + shadow, from + shadow}), kShade, 0.25f);
  sketch.Fill(Polygon({from, to, to + up, from + up}),
              sketch.Downward({stone.mid, stone.mid.Toward(stone.dark, 0.6f)}));
  for (const float course : {0.25f, 0.5f, 0.75f})
    sketch.Stroke(Polyline({from + up * course, to + up * course}), stone.dark, 1.8f, 0.5f);
  const Point walk = up + Point{0, -8};
  sketch.Stroke(Polyline({from + walk, to + walk}), stone.light, 20);
  // The narrower dark line on the light one leaves a light border of 5.5 on both sides of the
  // walk.
  sketch.Stroke(Polyline({from + walk, to + walk}), stone.dark, 9, 0.45f);
  // Last, because the merlons stand on the near edge, in front of the walk.
  DrawBattlement(sketch, from + up, to + up, stone);
}

}  // namespace

void DrawHouse(Sketch& sketch, const Tones& roof) {
  const float height = sketch.Roll(28, 42);
  const auto draw = sketch.Chance(0.5f) ? DrawHippedHouse : DrawGabledHouse;
  draw(sketch, roof, height);
  // The chimney's foot comes to `-height - 34`, two units below a hipped roof's ridge at `-height
  // - 36`, so it does not float above it.
  const Point chimney{sketch.Roll(10, 20), -height - 52};
  sketch.Fill(Box(chimney, {10, 18}), kPlaster.dark);
  sketch.Fill(Box(chimney + Point{-1, -4}, {12, 6}), kPlaster.light);
}

// Drawn at one fixed size, 104 to the top of the wall and 214 to the tip of the pole; callers
// scale it through Begin.
void DrawTower(Sketch& sketch, const Tones& roof) {
  const std::string stone = sketch.Rounded(kPlaster);
  DrawFootShadow(sketch, {48, 22});
  sketch.Fill("M-36 0 L-32 -104 H32 L36 0 Q0 24 -36 0Z", stone);
  sketch.Stroke("M-35 -22 Q0 0 35 -22 M-34 -46 Q0 -24 34 -46 M-33 -70 Q0 -48 33 -70", kPlaster.dark, 1.8f, 0.5f);
  DrawWindow(sketch, {-4, -46});
  // The eave's shadow must come between wall and roof: in the middle the roof ends at -80 and the
  // shadow at -68, which leaves a strip of 12 showing.
  sketch.Fill("M-33 -78 L-40 -104 H40 L33 -78 Q0 -58 -33 -78Z", kShade, 0.25f);
  sketch.Fill("M-47 -98 Q-16 -128 0 -190 Q16 -128 47 -98 Q0 -62 -47 -98Z", sketch.Rounded(roof));
  sketch.Stroke("M-33 -114 Q0 -90 33 -114 M-21 -134 Q0 -118 21 -134 M-11 -156 Q0 -148 11 -156", roof.dark, 1.8f, 0.5f);
  sketch.Stroke("M0 -188 V-214", kTimber, 2.5f);
  sketch.Fill("M1 -214 Q14 -216 28 -206 Q14 -206 1 -200Z", kLamp);
}

void DrawWall(Sketch& sketch, const Recipe& recipe) {
  const Outline corners = recipe.Points("through");
  const float height = recipe.Number("height", 46);
  const Tones stone = recipe.Material("tones", kStoneTones);
  const Tones roof = recipe.Material("roofs", Prop::Named("tower").usualTones);
  // The last corner is not joined to the first, and a single corner gives a tower without a wall.
  for (size_t i = 1; i < corners.size(); ++i) DrawCurtain(sketch, corners[i - 1], corners[i], height, stone);
  Outline towers = corners;
  // Towers lower in the picture are nearer and must be drawn later. A copy is sorted, since the
  // order of `corners` is the course of the wall.
  std::ranges::stable_sort(towers, {}, [](Point corner) { return corner.y; });
  constexpr float kWallHeightUnderFullTower = 64;
  for (const Point corner : towers) {
    // At the default height of 46 the scale is about 0.72, so the tower's wall is some 75 high.
    // The foot sits 6 below the corner, in front of the curtains.
    sketch.Begin(corner + Point{0, 6}, Point{height / kWallHeightUnderFullTower});
    DrawTower(sketch, roof);
    sketch.End();
  }
}

}  // namespace pyre::landscape
