#pragma once

#include <deque>
#include <set>

#include "engine/scene/Template.h"

namespace pyre {

/// The templates that the scene's behaviours name, and so may spawn at any moment. A service.
/// Rehearsing one reads its file and has its art expected, so that its first appearance costs no frame.
class Forecast {
 public:
  void Add(Template named);
  void RehearseNext();
  void Clear();

 private:
  std::set<Template> known;
  std::deque<Template> waiting;
};

}  // namespace pyre
