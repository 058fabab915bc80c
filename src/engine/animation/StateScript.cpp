/*
 * Holds a table from class names to factories and builds scripts from it. Make finds the factory
 * by name, constructs the script, binds its fields, and only then rejects the keys that Bind left
 * unread.
 */
#include "engine/animation/StateScript.h"

#include <map>

namespace pyre {
namespace {

std::map<std::string, StateScript::Factory>& Factories() {
  // Built on first use, so a registration that runs during static initialisation finds the table
  // ready, whichever source file comes first.
  static std::map<std::string, StateScript::Factory> factories;
  return factories;
}

}  // namespace

bool StateScript::Register(const char* name, Factory make) {
  if (!Factories().emplace(name, make).second) throw GameError(std::string("two state scripts are named ") + name);
  return true;
}

std::unique_ptr<StateScript> StateScript::Make(const Data& written, Node* node) {
  const Data entry = written.IsScalar() ? written.WithEntries({{written.Text(), written.WithEntries({})}}) : written;
  if (entry.Entries().size() != 1) written.Fail("a state has one script");
  const auto& [name, values] = entry.Entries().front();
  const auto factory = Factories().find(name);
  if (factory == Factories().end()) written.Fail("there is no state script '" + name + "'");

  auto script = factory->second();
  Fields fields(values, node);
  script->Bind(fields);
  fields.RejectUnreadKeys();
  return script;
}

}  // namespace pyre
