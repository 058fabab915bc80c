#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

/// Adds a function to `pyrelune-dev check`: `PYRE_CONTENT_CHECK(Quests) { Content::Table<Quests>("quests"); }`.
/// It may throw, or use `faults.Try` to go on after a fault.
#define PYRE_CONTENT_CHECK(Name)                                                  \
  static void Check##Name(::pyre::ContentFaults& faults);                         \
  static const bool kCheck##Name##Added = ::pyre::Content::AddCheck(Check##Name); \
  static void Check##Name([[maybe_unused]] ::pyre::ContentFaults& faults)

namespace pyre {

/// What the content check found, each fault once.
struct ContentFaults {
  void Try(const std::function<void()>& load);

  std::vector<std::string> lines;
};

/// The YAML files under content/, named by their path without the extension.
namespace Content {

bool Exists(const std::string& path);
Data Load(const std::string& path);
/// Every file under a folder, at any depth, sorted.
std::vector<std::string> List(const std::string& folder);
/// Parses every file under these folders on another thread, once in a run, so that loading one later costs only its
/// reading. A file that changed meanwhile is parsed again.
void ParseAhead(const std::vector<std::string>& folders);

/// content/tables/`name`.yaml as a record, list or map.
template <class T>
T Table(const std::string& name) {
  return Read<T>(Load("tables/" + name));
}

bool AddCheck(void (*check)(ContentFaults&));
/// Runs every check and returns the faults.
std::vector<std::string> Check();

}  // namespace Content
}  // namespace pyre
