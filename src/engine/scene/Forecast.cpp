/*
 * Queues each named template once and builds them one per call, in the order they were named,
 * dropping the built nodes.
 */
#include "engine/scene/Forecast.h"

#include "engine/scene/NodeBuilder.h"

namespace pyre {

void Forecast::Add(Template named) {
  if (known.insert(named).second) waiting.push_back(named);
}

void Forecast::RehearseNext() {
  if (waiting.empty()) return;
  const Template next = waiting.front();
  // Taken off before building, so a template that fails is not tried again.
  waiting.pop_front();
  const std::string name = next.Path().substr(next.Path().rfind('/') + 1);
  Guard(nullptr, [&] { NodeBuilder::Build(next.Description(), name); });
}

void Forecast::Clear() {
  known.clear();
  waiting.clear();
}

}  // namespace pyre
