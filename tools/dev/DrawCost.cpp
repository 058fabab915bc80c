#include "dev/DrawCost.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Display.h"

namespace pyre {
namespace {

double Percentile(std::vector<double> values, std::size_t percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() * percent / 100];
}

}  // namespace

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
  cpuMilliseconds.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
  milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

  const DrawList& list = display.Record();
  overdraws.push_back(list.Overdraw());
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

void DrawCost::NoteOverdraw(const DrawList& list, double overdraw) {
  if (overdraw <= mostOverdraw) return;
  mostOverdraw = overdraw;
  if (onBusiest) onBusiest(list);
}

std::string DrawCost::ToJson() const {
  return fmt::format(
      R"({{"draw_ms":{:.1f},"draw_ms_p95":{:.1f},"draw_cpu_ms":{:.1f},"record_ms":{:.3f},"draw_calls":{},)"
      R"("overdraw":{:.2f},"overdraw_peak":{:.2f},"texture_mb":{}}})",
      Percentile(milliseconds, 50), Percentile(milliseconds, 95), Percentile(cpuMilliseconds, 50),
      Percentile(recordMilliseconds, 50), mostCalls, Percentile(overdraws, 50), mostOverdraw, mostTextureBytes >> 20);
}

}  // namespace pyre
