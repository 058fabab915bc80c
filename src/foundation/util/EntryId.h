#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// A number that tells a node from its siblings.
class EntryId final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  int id = 0;
};

}  // namespace pyre
