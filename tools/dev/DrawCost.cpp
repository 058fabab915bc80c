#include "dev/DrawCost.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/platform/Display.h"

namespace pyre {
namespace {

double Percentile(std::vector<double> values, std::size_t percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() * percent / 100];
}

/// How many screens the triangles fill. One that is partly clipped counts by the share of its bounds that is not.
double Overdraw(const DrawList& list) {
  const auto area = [](const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); };
  double filled = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
      const auto corner = [&](std::size_t index) { return list.Vertices()[batch.indices[first + index]].position; };
      const Vec2 a = corner(0), b = corner(1), c = corner(2);
      const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
      const float whole = std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
      if (whole > 0) filled += whole * area(bounds.Intersection(batch.clip)) / area(bounds);
    }
  }
  return filled / area(list.view);
}

}  // namespace

void DrawCost::Sample() {
  Display& display = Service<Display>();
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  display.DrawOffscreen();
  cpuMilliseconds.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
  milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

  const DrawList& list = display.Record();
  overdraws.push_back(Overdraw(list));
  mostCalls = std::max(mostCalls, list.Batches().size());
  mostTextureBytes = std::max(mostTextureBytes, display.TextureBytes());
}

void DrawCost::Count() { mostCalls = std::max(mostCalls, Service<Display>().Record().Batches().size()); }

std::string DrawCost::ToJson() const {
  return fmt::format(R"({{"draw_ms":{:.1f},"draw_ms_p95":{:.1f},"draw_cpu_ms":{:.1f},"draw_calls":{},)"
                     R"("overdraw":{:.2f},"texture_mb":{}}})",
                     Percentile(milliseconds, 50), Percentile(milliseconds, 95), Percentile(cpuMilliseconds, 50),
                     mostCalls, Percentile(overdraws, 50), mostTextureBytes >> 20);
}

}  // namespace pyre
