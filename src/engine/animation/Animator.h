#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateScript.h"

namespace pyre {

/// Layers of state machines that play clips, steered by named parameters. A clip's event calls the operation of its
/// name that a behaviour at or above this node offers. See docs/animation.md.
///
/// The setters only take note: transitions, state scripts and events run in the animator's own update. Unknown names
/// and layers are ignored. Switching it off restores the defaults, and while its node is off it takes no orders.
class Animator final : public ClipPlayer {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnDisable() override;
  void Rebind() override;

  void SetBool(std::string_view name, bool value) { Set(name, {value ? 1 : 0, false}); }
  void SetInteger(std::string_view name, int value) { Set(name, {value, false}); }
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { Set(name, {1, true}); }
  void ResetTrigger(std::string_view name) { Set(name, {}); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  int GetInteger(std::string_view name) const;
  /// Whether any condition uses the name: for a behaviour's `Check`.
  bool HasParameter(std::string_view name) const { return graph->FindParameter(name).has_value(); }

  /// Starts the state from its beginning, on whichever layer has it.
  void Play(std::string_view stateName);
  bool IsInState(std::string_view stateName) const;

  /// A layer of weight 0 runs on, but poses nothing and raises no events.
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = std::max(value, 0.0f); }

 private:
  using Transition = AnimatorGraph::Transition;

  struct Parameter {
    int value = 0;
    bool isTrigger = false;
  };

  struct Layer {
    int state = kNoClip;
    std::optional<int> nextState;
    const Transition* chosen = nullptr;
    Playhead playhead;
    bool weighted = true;
    bool passEnded = false;
    bool justEntered = false;
  };

  void Advance(float seconds) override;
  void KeyBones() override;

  void Set(std::string_view name, Parameter parameter);
  bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers); }
  void ChooseTransitions();
  const Transition* ChooseTransition(const Layer& layer, const AnimatorGraph::Layer& written) const;
  bool IsDue(const Transition& transition, const Layer& layer) const;
  bool UsesTrigger(const Transition& transition) const;
  void EnterNextState(Layer& layer);
  void AdvanceLayer(Layer& layer, float seconds);
  void RunScript(int state, void (StateScript::*hook)(Animator&));
  void MakeScripts();

  const AnimatorGraph* graph = nullptr;
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  /// By state, as are the clips.
  std::vector<std::unique_ptr<StateScript>> scripts;
  /// A reset has made the scripts stale; they are made again before the next hook, never during one.
  bool scriptsStale = true;
  bool inScript = false;
  float authoredSpeed = 1;
  float speed = 1;
  /// A script or an event has reset the animator: the rest of this update is void.
  bool interrupted = false;
};

}  // namespace pyre
