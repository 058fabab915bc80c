/*
 * Turns a template's description of layers into flat lists of states, transitions and parameters
 * that refer to each other by index. Bind handles layer 0 from `idle` or `states`, then gives each
 * upper layer to a LayerReader of its own, which appends its states behind those already there.
 * Conditions are parsed from text as transitions are read, and a parameter comes into being at its
 * first mention. Written order matters throughout: it decides the entry state and which of several
 * due transitions is taken.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace pyre {
namespace {

using Test = AnimatorGraph::Condition::Test;
using Transition = AnimatorGraph::Transition;
using Words = std::vector<std::string_view>;

constexpr std::pair<std::string_view, Test> kTests[] = {
    {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater}, {"<", Test::Less}};

/// Adds one written layer to a graph.
class LayerReader {
 public:
  LayerReader(AnimatorGraph& into, int layerIndex) : graph(into), index(layerIndex), first(std::ssize(graph.states)) {
    // Skipped indices become empty layers: with one layer present, index 3 makes 1 and 2 without
    // an entry state.
    graph.layers.resize(index + 1);
    // The first state to be added is the entry, and its number is already known.
    Layer().entry = first;
  }

  /// `heading` is "when Attack", "while Attack", "after Dead", or just a name.
  void ReadHeaded(const std::string& heading, Fields& fields) {
    Layer().weighted = fields.Get("weight", 1) != 0;
    // "when Attack" splits into the keyword "when" and the condition "Attack". A heading with a
    // space but no keyword, such as "Upper Body", is kept whole as a name.
    const size_t space = heading.find(' ');
    const std::string keyword = heading.substr(0, space);
    if (space != std::string::npos && (keyword == "when" || keyword == "while" || keyword == "after")) {
      ReadCue(keyword, fields.Source().WithText(heading.substr(space + 1)), fields);
    } else if (fields.Has("states")) {
      ReadMachine(fields);
    } else {
      AddState(heading, fields);
    }
  }

  void ReadMachine(Fields& fields) {
    // `written` must be filled before any state is read, because FindState looks names up in it.
    // That lets a transition point to a state that comes further down.
    fields.Required("states", written);
    fields.Expect(!written.Entries().empty(), "there are no states");
    for (const auto& [name, state] : written.Entries()) ReadState(name, state);
    Layer().fromAnyState = ReadTransitions(fields.Get<Data>("any"));
  }

  void ReadState(const std::string& name, const Data& data) {
    Fields fields(Clip::AsFields(data));
    // The reference holds only until the next AddState, which may move the whole vector. Reading
    // transitions adds no states.
    AnimatorGraph::State& state = AddState(name, fields);
    state.transitions = ReadTransitions(fields.Get<Data>("to"));
    // `next` goes behind the `to` transitions, so a condition that holds at the end of the clip
    // wins over it. The loop is turned off, whatever was written, so that the clip really
    // finishes.
    if (const Data* next = fields.Take("next")) {
      state.transitions.push_back({.conditions = {}, .atEnd = true, .to = FindState(*next)});
      state.clip.loop = false;
    }
    fields.RejectUnreadKeys();
  }

 private:
  AnimatorGraph::Layer& Layer() { return graph.layers[index]; }

  AnimatorGraph::State& AddState(const std::string& name, Fields& fields) {
    AnimatorGraph::State& state = graph.states.emplace_back();
    state.name = name;
    state.layer = index;
    state.clip.Bind(fields);
    fields.Optional("script", state.script);
    return state;
  }

  /// A layer that keys nothing until a condition cues its one clip.
  void ReadCue(const std::string& keyword, const Data& condition, Fields& fields) {
    const int resting = first;
    const int playing = first + 1;
    Fields nothing{Data()};
    AddState("", nothing).transitions = {ReadTransition(condition, playing)};
    AnimatorGraph::State& state = AddState(condition.Text(), fields);
    if (keyword == "when") {
      state.clip.loop = false;
      state.transitions.push_back({.conditions = {}, .atEnd = true, .to = resting});
    } else if (keyword == "while") {
      state.transitions.push_back(ReadTransition(condition, resting));
      state.transitions.back().inverted = true;
    }
  }

  int FindState(const Data& name) const {
    const auto& states = written.Entries();
    const auto found = std::ranges::find(states, name.Text(), &Data::Map::value_type::first);
    if (found == states.end()) name.Fail("the layer has no state '" + name.Text() + "'");
    // States are added in the order of these entries, so the position plus `first` is the number
    // in the graph, even for a state not added yet.
    return first + static_cast<int>(found - states.begin());
  }

  std::vector<Transition> ReadTransitions(const Data& data) {
    std::vector<Transition> transitions;
    for (const auto& [condition, to] : data.Entries())
      transitions.push_back(ReadTransition(to.WithText(condition), FindState(to)));
    return transitions;
  }

  // "Hit and end" gives the clause "Hit", which becomes a condition, and the clause "end", which
  // sets `atEnd`. After each clause `start` rests on "and" or at the end, and the loop's step
  // skips the "and". A trailing "and" leaves an empty clause, which ReadClause rejects, as it does
  // empty text.
  Transition ReadTransition(const Data& condition, int to) {
    Transition transition{.conditions = {}, .to = to};
    Words words = Split(condition.Text(), ' ');
    std::erase(words, "");
    for (auto start = words.begin();; ++start) {
      const Words clause(start, std::find(start, words.end(), "and"));
      if (clause == Words{"end"}) {
        transition.atEnd = true;
      } else {
        transition.conditions.push_back(ReadClause(clause, condition));
      }
      start += std::ssize(clause);
      if (start == words.end()) return transition;
    }
  }

  AnimatorGraph::Condition ReadClause(const Words& words, const Data& where) {
    // A bare name uses the defaults and means "not 0"; "not Name" means "equal to 0". Operators
    // need spaces around them: "Combo > 2" is read, "Combo>2" fails.
    if (words.size() == 1 && words[0].find_first_of("=<>!") == std::string_view::npos) return {ParameterOf(words[0])};
    if (words.size() == 2 && words[0] == "not") return {ParameterOf(words[1]), Test::Equal};
    const auto operand = words.size() == 3 ? ParseNumber<int>(words[2]) : std::nullopt;
    for (const auto& [symbol, test] : kTests) {
      if (operand && words[1] == symbol) return {ParameterOf(words[0]), test, *operand};
    }
    where.Fail("'" + where.Text() + "' is not a condition like 'Name', 'not Name' or 'Name == 1'");
  }

  // Names are only ever appended, so indices handed out earlier stay valid.
  int ParameterOf(std::string_view name) {
    if (!graph.FindParameter(name)) graph.parameters.emplace_back(name);
    return *graph.FindParameter(name);
  }

  AnimatorGraph& graph;
  int index;
  /// Where this layer's states begin among the graph's.
  int first;
  Data written;
};

}  // namespace

bool AnimatorGraph::Condition::HoldsFor(int value) const {
  switch (test) {
    case Test::Equal:
      return value == operand;
    case Test::NotEqual:
      return value != operand;
    case Test::Greater:
      return value > operand;
    case Test::Less:
      return value < operand;
  }
  return false;
}

void AnimatorGraph::Bind(Fields& fields) {
  const Data* idle = fields.Take("idle");
  const bool hasMachine = fields.Take("states") || fields.Take("any");
  fields.Expect(!idle || !hasMachine, "'idle' and 'states' both describe layer 0: move one into 'layers'");
  // Layer 0 exists even when neither form is written, so upper layers start at 1 by default.
  layers.resize(1);
  if (idle) LayerReader(*this, 0).ReadState("idle", *idle);
  if (hasMachine) LayerReader(*this, 0).ReadMachine(fields);

  const Data upperLayers = fields.Get<Data>("layers");
  for (const auto& [heading, written] : upperLayers.Entries()) {
    Fields layer(Clip::AsFields(written));
    const int nextIndex = static_cast<int>(layers.size());
    const int index = layer.Get("index", nextIndex);
    // The reader resizes the list to `index + 1`, so a lower index would cut off layers already
    // read. After a layer 3 the next one defaults to 4.
    layer.Expect(index >= nextIndex, "layers must be written in the order of their 'index'");
    LayerReader(*this, index).ReadHeaded(heading, layer);
    layer.RejectUnreadKeys();
  }
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name);
  return found == parameters.end() ? std::nullopt : std::optional<int>(found - parameters.begin());
}

}  // namespace pyre
