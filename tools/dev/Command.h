#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"

/// In a command's own file, adds it to pyrelune-dev.
#define PYRE_DEV_COMMAND(Class, name, summary) \
  static const bool k##Class##Added = ::pyre::AddCommand(name, {summary, [] { return std::make_unique<Class>(); }})

namespace pyre {

/// One thing that a command takes: "--steps" names an option, "PREFIX" an argument that must be given.
struct Parameter {
  std::string name;
  std::variant<bool*, int*, float*, std::string*, std::vector<float>*> target;
  std::string help;
};

/// A command of pyrelune-dev.
class Command {
 public:
  virtual ~Command() = default;

  virtual std::vector<Parameter> Parameters() { return {}; }
  /// What its help ends with.
  virtual std::string Notes() const { return {}; }

  /// `config` holds the data folder, seed and clock that the user chose. Fails by throwing.
  virtual void Run(const EngineConfig& config) = 0;
};

struct CommandEntry {
  std::string summary;
  std::function<std::unique_ptr<Command>()> make;
};

bool AddCommand(const std::string& name, CommandEntry entry);
const std::map<std::string, CommandEntry>& Commands();

/// Throws if the running engine has caught any error; each was logged when it happened.
void RequireNoErrors();

}  // namespace pyre
