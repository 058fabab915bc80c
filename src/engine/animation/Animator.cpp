/*
 * Keeps one current state per layer and changes it in steps: Play, Rebind and transitions only
 * fill a layer's `nextState`, and EnterNextState turns that into a current state with a fresh
 * playhead. Advance drives the steps, and Rebind raises `interrupted` so that those still to come
 * do nothing. States are numbered across the whole graph, and the same number indexes the scripts
 * and the clips. The graph is only read here, while parameters and layers belong to the instance.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Template.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(Animator, "animator", "idle");

void Animator::Bind(Fields& fields) {
  ClipPlayer::Bind(fields);
  fields.Optional("speed", authoredSpeed);
  graph = &Shared<AnimatorGraph>(fields);
  // Key and Blend are given state numbers, so the clips have to be added in the order of the
  // states.
  for (const AnimatorGraph::State& state : graph->states) AddClip(state.clip, fields);
  parameters.resize(graph->parameters.size());
  layers.resize(graph->layers.size());
  // Rebind fills the parameters and layers that exist and resizes nothing, so both must have their
  // final size by now.
  Rebind();
  MakeScripts();
}

void Animator::Check(Fields& fields) {
  for (const AnimatorGraph::State& state : graph->states) {
    for (const ClipEvent& event : state.clip.events) Operation{event.name}.Check(fields);
  }
  for (const auto& script : scripts) {
    if (script) script->Check(fields);
  }
}

void Animator::MakeScripts() {
  scripts.clear();
  // A state without a script gets a null slot, so that state numbers still index the list.
  for (const AnimatorGraph::State& state : graph->states)
    scripts.push_back(state.script.IsNull() ? nullptr : StateScript::Make(state.script, GetNode()));
  scriptsStale = false;
}

void Animator::OnDisable() { Rebind(); }

// Layers are overwritten in place, never resized, so a `Layer&` held by a running EnterNextState
// or AdvanceLayer stays valid when a hook or an event calls this. No entry state is entered here:
// that waits for the next Advance.
void Animator::Rebind() {
  interrupted = true;
  scriptsStale = true;
  speed = authoredSpeed;
  std::ranges::fill(parameters, Parameter());
  for (size_t index = 0; index < layers.size(); ++index) {
    layers[index] = Layer();
    layers[index].nextState = graph->layers[index].entry;
    layers[index].weighted = graph->layers[index].weighted;
  }
  ReleaseBones();
}

void Animator::Set(std::string_view name, Parameter parameter) {
  const auto index = graph->FindParameter(name);
  if (index && IsActive()) parameters[*index] = parameter;
}

int Animator::GetInteger(std::string_view name) const {
  const auto index = graph->FindParameter(name);
  return index ? parameters[*index].value : 0;
}

void Animator::Play(std::string_view stateName) {
  const auto state = std::ranges::find(graph->states, stateName, &AnimatorGraph::State::name);
  // A later order before the update replaces an earlier one, and naming the current state starts
  // it again.
  if (state != graph->states.end() && IsActive()) layers[state->layer].nextState = state - graph->states.begin();
}

bool Animator::IsInState(std::string_view stateName) const {
  return std::ranges::any_of(layers, [&](const Layer& layer) {
    return layer.state != kNoClip && graph->states[layer.state].name == stateName;
  });
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!HasLayer(layer) || !IsActive()) return;
  const bool weighted = weight > 0;
  // Any positive weight counts as 1, so going from 0.3 to 0.8 changes nothing and starts no blend.
  if (std::exchange(layers[layer].weighted, weighted) != weighted) Blend(layers[layer].state, kNoClip);
}

float Animator::GetLayerWeight(int layer) const { return HasLayer(layer) && layers[layer].weighted ? 1 : 0; }

// Entering runs twice. The first pass carries out entry states and Play orders, so that
// transitions are judged from the state just entered; the second enters what they chose, and also
// what an OnEnter ordered in the first pass. The clips advance last, so a new state already moves
// in the update that enters it.
void Animator::Advance(float seconds) {
  interrupted = false;
  for (Layer& layer : layers) EnterNextState(layer);
  if (!interrupted) ChooseTransitions();
  for (Layer& layer : layers) EnterNextState(layer);
  for (Layer& layer : layers) AdvanceLayer(layer, seconds * speed);
}

void Animator::ChooseTransitions() {
  // All layers choose before any trigger is spent, so that one trigger can cue several of them at once.
  for (size_t index = 0; index < layers.size(); ++index) {
    layers[index].chosen = ChooseTransition(layers[index], graph->layers[index]);
  }
  for (Layer& layer : layers) {
    if (!layer.chosen) continue;
    layer.nextState = layer.chosen->to;
    for (const auto& condition : layer.chosen->conditions) {
      if (parameters[condition.parameter].isTrigger) parameters[condition.parameter] = {};
    }
  }
}

const Animator::Transition* Animator::ChooseTransition(const Layer& layer, const AnimatorGraph::Layer& written) const {
  // A pending order wins over every transition. Otherwise the first due transition is taken, those
  // from any state before the state's own, each in written order.
  if (layer.state == kNoClip || layer.nextState) return nullptr;
  for (const Transition& transition : written.fromAnyState) {
    if (!IsDue(transition, layer)) continue;
    // A bool that stays true holds its state; only a trigger starts it again.
    if (transition.to != layer.state || UsesTrigger(transition)) return &transition;
  }
  for (const Transition& transition : graph->states[layer.state].transitions) {
    if (IsDue(transition, layer)) return &transition;
  }
  return nullptr;
}

bool Animator::IsDue(const Transition& transition, const Layer& layer) const {
  // `passEnded` was set by the previous update's AdvanceLayer, so a transition at the end is taken
  // one update after the clip got there.
  if (transition.atEnd && !layer.passEnded) return false;
  const bool allHold = std::ranges::all_of(transition.conditions, [this](const auto& condition) {
    return condition.HoldsFor(parameters[condition.parameter].value);
  });
  // No conditions count as all holding, so a plain end transition is due as soon as the pass ends.
  // With `inverted` the answer flips: one condition on a parameter that is 0 fails, and the
  // transition is due.
  return allHold != transition.inverted;
}

// Being a trigger is a mark of the last Set, not of the name: once spent or reset, the parameter
// no longer counts as one.
bool Animator::UsesTrigger(const Transition& transition) const {
  return std::ranges::any_of(transition.conditions,
                             [this](const auto& condition) { return parameters[condition.parameter].isTrigger; });
}

void Animator::EnterNextState(Layer& layer) {
  if (interrupted || !layer.nextState) return;
  // The order is cleared before OnExit runs, so a Play made there is kept for a later pass instead
  // of being wiped.
  const int state = *std::exchange(layer.nextState, std::nullopt);
  RunScript(layer.state, &StateScript::OnExit);
  if (interrupted) return;

  // The blend needs the old state, so it comes before `layer.state` changes.
  if (layer.weighted) Blend(layer.state, state);
  const Clip& clip = graph->states[state].clip;
  layer.state = state;
  layer.playhead = Playhead(clip, clip.loop);
  layer.passEnded = false;
  layer.justEntered = true;
  RunScript(state, &StateScript::OnEnter);
}

void Animator::AdvanceLayer(Layer& layer, float seconds) {
  if (interrupted) return;
  // A finished clip reports its end in every update, so a transition that also waits for a
  // condition can still fire later. A looping clip reports it only in an update where a pass
  // ended.
  layer.passEnded = layer.playhead.IsFinished();
  layer.playhead.Advance(seconds);
  // A reset empties the playhead, which ends this loop.
  for (Playhead::Step step; (step = layer.playhead.Next()) != Playhead::Step::None;) {
    if (step == Playhead::Step::PassEnded) {
      layer.passEnded = true;
    } else if (layer.weighted) {
      Guard(this, [&] { Operation{layer.playhead.LastEvent().name}.Call(*GetNode()); });
    }
  }
  // The update that enters a state runs OnEnter but not OnFrame. After a reset the state is
  // `kNoClip`, so no hook runs either.
  if (!std::exchange(layer.justEntered, false)) RunScript(layer.state, &StateScript::OnFrame);
}

void Animator::RunScript(int state, void (StateScript::*hook)(Animator&)) {
  if (scriptsStale && !inScript) MakeScripts();
  StateScript* script = state == kNoClip ? nullptr : scripts[state].get();
  if (!script) return;
  inScript = true;
  Guard(this, [&] { (script->*hook)(*this); });
  inScript = false;
}

void Animator::KeyBones() {
  for (const Layer& layer : layers) {
    if (layer.weighted && layer.state != kNoClip) Key(layer.state, layer.playhead);
  }
}

}  // namespace pyre
