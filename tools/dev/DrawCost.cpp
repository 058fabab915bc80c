/*
 * Measures what frames cost to draw off screen, in time, calls, overdraw, texture memory and
 * touched blocks, and reports it as JSON. Sample draws a frame and keeps its figures, while Count
 * only records the draw list, so that its peaks can cover frames that are never drawn. Both feed
 * the same running maxima, and ToJson takes medians and peaks from what has gathered. The block
 * count works on geometry alone: it maps triangles to pixels, clips them and tests four by four
 * blocks. On request, a frame is also timed call by call.
 */
#include "dev/DrawCost.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <span>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/gl/Gpu.h"

namespace pyre {
namespace {

// Sorts its own copy, so the caller's samples stay in the order of their frames. The index rounds
// down: of 4 values, 50 percent picks index 2, the upper of the middle two; of 20, 95 percent
// picks index 19, the largest. The percentage must stay below 100, or the index would run past the
// end.
double Percentile(std::vector<double> values, std::size_t percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() * percent / 100];
}

/// Whether a triangle holds the centre of a pixel: inside or on each edge, which a renderer's rule for shared edges
/// gives to one side only, so a seam's blocks may count once too often.
struct Triangle {
  std::array<glm::dvec2, 3> corners;

  /// How far inside the edge from `corner` a point lies, in units that grow by the edge's length a pixel.
  double Inside(int corner, glm::dvec2 point) const {
    // The cross product of the edge and the way to the point, which is the distance times the
    // edge's length. From (0, 0) to (4, 0), the point (1, 2) gives 4 * 2 = 8: two pixels inside an
    // edge four long. It is negative on the other side, and the sign relies on the corners'
    // winding.
    const glm::dvec2 from = corners[corner];
    const glm::dvec2 to = corners[(corner + 1) % 3];
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  }

  /// How much `Inside` changes between a block's middle and the centre of its farthest pixel.
  double Reach(int corner, double halfSpan) const {
    // The worst case over both axes at once: with a half span of 1.5, the edge (4, 0) gives 6.
    const glm::dvec2 edge = corners[(corner + 1) % 3] - corners[corner];
    return halfSpan * (std::abs(edge.x) + std::abs(edge.y));
  }
};

constexpr int kBlock = 4;

/// Whether the two triangles from `corners` are an upright rectangle in one colour, which the GPU hands the software
/// renderer so that it draws them as one.
bool IsPlainRectangle(std::span<const DrawList::Vertex> vertices, const std::uint32_t* corners) {
  // Reads six indices from `corners`, so the caller must check that as many are left. The other
  // five are compared with the first, since a colour that varies between corners rules the
  // shortcut out.
  if (!Gpu::MakeRectangle(vertices, corners)) return false;
  const DrawList::Vertex& first = vertices[corners[0]];
  return std::all_of(corners + 1, corners + 6, [&](std::uint32_t corner) {
    return vertices[corner].light == first.light && vertices[corner].dark == first.dark;
  });
}

/// The blocks that the batch's triangles touch, each triangle its own, but for the two of a rectangle in one colour
/// when `asDrawn`.
std::int64_t BlocksOf(const DrawList& list, const DrawList::Batch& batch, glm::ivec2 size, bool asDrawn) {
  const std::span<const DrawList::Vertex> vertices = list.Vertices();
  // Stretches the list's view over the target, so blocks are those of the size asked for, whatever
  // units the vertices use.
  const glm::dvec2 scale = glm::dvec2(size) / glm::dvec2(list.view.Size());
  const auto toPixels = [&](Vec2 point) { return (glm::dvec2(point) - glm::dvec2(list.view.min)) * scale; };
  std::int64_t touched = 0;
  {
    const glm::dvec2 clipLow = glm::max(toPixels(batch.clip.min), glm::dvec2(0));
    const glm::dvec2 clipHigh = glm::min(toPixels(batch.clip.max), glm::dvec2(size));
    for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
      if (asDrawn && first + 6 <= batch.indices.size() && IsPlainRectangle(vertices, batch.indices.data() + first)) {
        // The blocks that hold the centre of a pixel inside it.
        glm::dvec2 least = toPixels(vertices[batch.indices[first]].position);
        glm::dvec2 most = least;
        for (std::size_t corner = first + 1; corner < first + 6; ++corner) {
          least = glm::min(least, toPixels(vertices[batch.indices[corner]].position));
          most = glm::max(most, toPixels(vertices[batch.indices[corner]].position));
        }
        // A pixel counts if its centre lies from the low edge up to, but not on, the high one.
        // Edges at 0.6 and 8 give pixels 1 to 7, which is blocks 0 to 1, so two across. Edges at
        // 0.2 and 0.4 hold no centre: low is 0 and high is -1, and the rectangle adds nothing.
        const glm::ivec2 low(glm::ceil(glm::max(least, clipLow) - 0.5));
        const glm::ivec2 high = glm::ivec2(glm::ceil(glm::min(most, clipHigh) - 0.5)) - 1;
        if (glm::all(glm::greaterThanEqual(high, low))) {
          const glm::ivec2 blocks = high / kBlock - low / kBlock + 1;
          touched += std::int64_t{blocks.x} * blocks.y;
        }
        // Skips the second triangle of the pair; the loop's own step skips the first.
        first += 3;
        continue;
      }
      Triangle triangle;
      for (int corner = 0; corner < 3; ++corner) {
        triangle.corners[corner] = toPixels(vertices[batch.indices[first + corner]].position);
      }
      // Turns every triangle the same way round, so that inside means not negative for all three
      // edges. One with no area gives zero here and is dropped, as it would otherwise count the
      // blocks along its line.
      if (triangle.Inside(0, triangle.corners[2]) < 0) std::swap(triangle.corners[1], triangle.corners[2]);
      if (triangle.Inside(0, triangle.corners[2]) == 0) continue;
      const auto [least, most] = std::pair{
          glm::max(glm::min(triangle.corners[0], glm::min(triangle.corners[1], triangle.corners[2])), clipLow),
          glm::min(glm::max(triangle.corners[0], glm::max(triangle.corners[1], triangle.corners[2])), clipHigh)};
      if (most.x <= least.x || most.y <= least.y) continue;
      // Clipping has kept `least` at zero or above, so the integer division rounds down as it
      // must. The far end is exclusive: a bound of 8 ends at pixel 7 in block 1, while 8.2 reaches
      // pixel 8 in block 2.
      const glm::ivec2 firstBlock = glm::ivec2(glm::floor(least)) / kBlock;
      const glm::ivec2 lastBlock = glm::ivec2(glm::ceil(most) - 1.0) / kBlock;
      for (int row = firstBlock.y; row <= lastBlock.y; ++row) {
        for (int column = firstBlock.x; column <= lastBlock.x; ++column) {
          const auto holds = [&](int x, int y) {
            const glm::dvec2 centre(column * kBlock + x + 0.5, row * kBlock + y + 0.5);
            if (glm::any(glm::lessThan(centre, least)) || glm::any(glm::greaterThanEqual(centre, most))) return false;
            return triangle.Inside(0, centre) >= 0 && triangle.Inside(1, centre) >= 0 &&
                   triangle.Inside(2, centre) >= 0;
          };
          // Most blocks lie wholly outside an edge, or wholly inside all three and the clip.
          const glm::dvec2 middle = glm::dvec2(column, row) * double{kBlock} + kBlock / 2.0;
          bool outside = false;
          // Tests the block's whole outline against the bounds, which is stricter than testing
          // pixel centres. A block that fails only here is not lost, as it goes on to the test
          // pixel by pixel.
          bool within = glm::all(glm::greaterThanEqual(middle - kBlock / 2.0, least)) &&
                        glm::all(glm::lessThanEqual(middle + kBlock / 2.0, most));
          for (int corner = 0; corner < 3; ++corner) {
            const double inside = triangle.Inside(corner, middle);
            // From the block's middle to its outermost pixel centres is 1.5 pixels along each
            // axis, not 2. If even the most favourable centre is outside one edge, no pixel can be
            // held; if the least favourable is inside all three, every one is.
            const double reach = triangle.Reach(corner, (kBlock - 1) / 2.0);
            outside = outside || inside + reach < 0;
            within = within && inside - reach >= 0;
          }
          if (outside) continue;
          bool any = within;
          // Only blocks that an edge or the clip cuts get this far, and the loop stops at the
          // first pixel held.
          for (int pixel = 0; pixel < kBlock * kBlock && !any; ++pixel) any = holds(pixel % kBlock, pixel / kBlock);
          touched += any;
        }
      }
    }
  }
  return touched;
}

// At 720 by 1280, 57600 blocks of 16 pixels make exactly 1 screen.
double Screens(std::int64_t blocks, glm::ivec2 size) {
  return static_cast<double>(blocks) * kBlock * kBlock / (static_cast<double>(size.x) * size.y);
}

/// The screens of pixels that the batch's triangles fill inside its clip.
double PixelsOf(const DrawList& list, const DrawList::Batch& batch) {
  // Rectangles that do not meet may intersect to a negative size, and two negative sides would
  // multiply to a positive area; hence each side is held at zero.
  const auto area = [](const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); };
  double filled = 0;
  for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
    const auto corner = [&](std::size_t index) { return list.Vertices()[batch.indices[first + index]].position; };
    const Vec2 a = corner(0), b = corner(1), c = corner(2);
    const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    const float whole = std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
    // Scales the triangle by the share of its bounding box that the clip leaves: exact when the
    // box is wholly in or out, an estimate when it is cut. A triangle of 50 with half its box
    // clipped counts 25, wherever its own area lies. The test for a positive area also avoids
    // dividing by an empty box.
    if (whole > 0) filled += whole * area(bounds.Intersection(batch.clip)) / area(bounds);
  }
  return filled / area(list.view);
}

}  // namespace

double BlocksShaded(const DrawList& list, glm::ivec2 size, bool asDrawn) {
  std::int64_t touched = 0;
  for (const DrawList::Batch& batch : list.Batches()) touched += BlocksOf(list, batch, size, asDrawn);
  return Screens(touched, size);
}

Display& DrawCost::ReadyDisplay() {
  Display& display = Service<Display>();
  // As a window does when it opens, so that the first frame drawn pays for itself alone.
  if (!std::exchange(warmedUp, true)) display.WarmUpOffscreen();
  return display;
}

void DrawCost::Sample() {
  Display& display = ReadyDisplay();
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  display.DrawOffscreen();
  // Processor time is the whole process's, so with several threads at work it can exceed the time
  // on the wall.
  cpuMilliseconds.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
  milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

  // Recording again and counting blocks come after both clocks are read, so they add nothing to
  // the frame's times.
  const DrawList& list = display.Record();
  overdraws.push_back(list.Overdraw());
  if (countsBlocks) {
    blocks.push_back(BlocksShaded(list, glm::ivec2(kScreenSize)));
    blocksAsDrawn.push_back(BlocksShaded(list, glm::ivec2(kScreenSize), true));
  }
  // A frame chosen by number rules out the search for the busiest. Otherwise the exchange compares
  // with the old peak while storing the new one: after a peak of 3.0, a frame of 3.2 is timed and
  // a later 3.1 is not. Testing `countsBlocks` first matters, as `blocks` is empty without it.
  // Each timing replaces the last, so the busiest frame's remains.
  if (timedFrame >= 0) {
    if (Time::Frame() == timedFrame && timedRounds > 0) TimeCalls(display, list);
  } else if (timedRounds > 0 && countsBlocks &&
             blocks.back() > std::exchange(mostBlocks, std::max(mostBlocks, blocks.back()))) {
    TimeCalls(display, list);
  }
  NoteOverdraw(list, overdraws.back());
  mostCalls = std::max(mostCalls, list.Batches().size());
  mostTextureBytes = std::max(mostTextureBytes, display.TextureBytes());
}

void DrawCost::Count() {
  Display& display = ReadyDisplay();
  const auto start = std::chrono::steady_clock::now();
  const DrawList& list = display.Record();
  recordMilliseconds.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  mostCalls = std::max(mostCalls, list.Batches().size());
  NoteOverdraw(list, list.Overdraw());
  // As in a window, art streams in and templates are rehearsed a little every frame: else each frame drawn would
  // pay for those of all the frames before it that were only counted.
  display.KeepUpOffscreen();
}

namespace {

std::string PageOf(int texture) {
  const std::vector<ArtPage>& pages = Service<ArtCatalog>().Pages();
  if (texture < 0 || static_cast<std::size_t>(texture) >= pages.size()) return "";
  const ArtPage& page = pages[texture];
  return fmt::format("{}x{}{}", page.width, page.height, page.repeats ? " repeats" : "");
}

}  // namespace

void DrawCost::TimeCalls(Display& display, const DrawList& list) {
  const std::vector<Gpu::CallTime> times = display.TimeCalls(timedRounds);
  const glm::ivec2 size(kScreenSize);
  std::string calls;
  // The entries are the clearing, then one for each call, then the whole frame, then the handing
  // over: with 3 calls, indices 0, 1 to 3, 4 and 5. The total adds up the clearing and the calls
  // only, to be set beside the frame timed whole.
  double total = times[0].milliseconds;
  for (std::size_t call = 0; call < list.Batches().size(); ++call) {
    const DrawList::Batch& batch = list.Batches()[call];
    const Gpu::CallTime& time = times[call + 1];
    total += time.milliseconds;
    calls += fmt::format(
        R"({}{{"shader":"{}","texture":{},"page":"{}","blends":{},"caps":{},"bright":{},"triangles":{},"blocks":{:.3f},)"
        R"("blocks_drawn":{:.3f},"pixels":{:.3f},"ms":{:.3f}}})",
        calls.empty() ? "" : ",", time.shader, batch.texture, PageOf(batch.texture), batch.blends, batch.caps,
        batch.bright, batch.indices.size() / 3, Screens(BlocksOf(list, batch, size, false), size),
        Screens(BlocksOf(list, batch, size, true), size), PixelsOf(list, batch), time.milliseconds);
  }
  const std::size_t drawn = list.Batches().size() + 1;
  timedCalls = fmt::format(
      R"({{"frame":{},"blocks":{:.3f},"blocks_drawn":{:.3f},"clear_ms":{:.3f},"ms":{:.3f},"frame_ms":{:.3f},)"
      R"("handing_ms":{:.3f},"calls":[{}]}})",
      Time::Frame(), BlocksShaded(list, size), BlocksShaded(list, size, true), times[0].milliseconds, total,
      times[drawn].milliseconds, times[drawn + 1].milliseconds, calls);
}

void DrawCost::NoteOverdraw(const DrawList& list, double overdraw) {
  // A tie does not call `onBusiest` again, and a frame that fills nothing never does, since the
  // peak starts at zero.
  if (overdraw <= mostOverdraw) return;
  mostOverdraw = overdraw;
  if (onBusiest) onBusiest(list);
}

std::string DrawCost::ToJson() const {
  // The block figures bring their own trailing comma, so leaving them out when none were counted
  // keeps the JSON valid. Texture memory is shifted to whole mebibytes, rounding down.
  return fmt::format(
      R"({{"draw_ms":{:.1f},"draw_ms_p95":{:.1f},"draw_ms_max":{:.1f},"draw_cpu_ms":{:.1f},"record_ms":{:.3f},)"
      R"("draw_calls":{},)"
      R"("overdraw":{:.2f},"overdraw_peak":{:.2f},{}"texture_mb":{}}})",
      Percentile(milliseconds, 50), Percentile(milliseconds, 95),
      milliseconds.empty() ? 0 : std::ranges::max(milliseconds), Percentile(cpuMilliseconds, 50),
      Percentile(recordMilliseconds, 50), mostCalls, Percentile(overdraws, 50), mostOverdraw,
      blocks.empty()
          ? ""
          : fmt::format(R"("blocks":{:.2f},"blocks_peak":{:.2f},"blocks_drawn":{:.2f},"blocks_drawn_peak":{:.2f},)",
                        Percentile(blocks, 50), std::ranges::max(blocks), Percentile(blocksAsDrawn, 50),
                        std::ranges::max(blocksAsDrawn)),
      mostTextureBytes >> 20);
}

}  // namespace pyre
