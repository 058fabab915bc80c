#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace pyre {

/// An animator's layers, states and transitions as a template writes them, shared by all its instances.
/// Parameters need no declaring: they are the names that the conditions use.
struct AnimatorGraph {
  static constexpr std::array kKeys = {"idle", "states", "any", "layers"};

  struct Condition {
    enum class Test { Equal, NotEqual, Greater, Less };

    bool HoldsFor(int value) const;

    int parameter = 0;
    Test test = Test::NotEqual;
    int operand = 0;
  };

  struct Transition {
    std::vector<Condition> conditions;
    /// It also waits for the end of the clip, or of a pass of it.
    bool atEnd = false;
    /// It is taken when the conditions do not all hold.
    bool inverted = false;
    int to = 0;
  };

  struct State {
    std::string name;
    int layer = 0;
    Clip clip;
    Data script;
    std::vector<Transition> transitions;
  };

  struct Layer {
    /// The state it starts in; an empty layer has none.
    std::optional<int> entry;
    std::vector<Transition> fromAnyState;
    bool weighted = true;
  };

  void Bind(Fields& fields);
  std::optional<int> FindParameter(std::string_view name) const;

  std::vector<std::string> parameters;
  /// Of all layers, layer by layer.
  std::vector<State> states;
  std::vector<Layer> layers;
};

}  // namespace pyre
