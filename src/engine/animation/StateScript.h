#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

/// In a state script's .cpp, lets an animator's state name the class as its `script`.
#define PYRE_STATE_SCRIPT(Class)                                                      \
  static const bool PYRE_JOIN(kRegistered, __LINE__) = ::pyre::StateScript::Register( \
      #Class, []() -> std::unique_ptr<::pyre::StateScript> { return std::make_unique<Class>(); })

namespace pyre {

class Animator;

/// Logic that belongs to one state of an animator. Each animator has its own instance, which keeps its fields from one
/// visit to the next, and a fresh one after each reset, so that a pooled object starts a life with its scripts as
/// written. The hooks run inside the animator's update; a reset leaves a state without `OnExit`.
class StateScript : public Object {
 public:
  using Factory = std::unique_ptr<StateScript> (*)();

  static bool Register(const char* name, Factory make);
  /// From `Name`, or from `{Name: {fields}}`, whose references start at `node`.
  static std::unique_ptr<StateScript> Make(const Data& written, Node* node);

  virtual void Bind(Fields&) {}
  /// As its template is checked, with the animator's fields.
  virtual void Check(Fields&) {}
  virtual void OnEnter(Animator&) {}
  /// On each later frame in the state.
  virtual void OnFrame(Animator&) {}
  virtual void OnExit(Animator&) {}
};

}  // namespace pyre
