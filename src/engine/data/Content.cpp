#include "engine/data/Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".yaml";

fs::path FileOf(const std::string& path) { return Engine::Current().Config().contentDir / (path + kExtension); }

std::vector<void (*)(ContentFaults&)>& Checks() {
  static std::vector<void (*)(ContentFaults&)> checks;
  return checks;
}

// Parsing is a pure function of the text, so tests that start the game hundreds of times may share its results.
Data ParseOnce(std::string text, const std::string& fileName) {
  static std::unordered_map<std::string, std::pair<std::string, Data>> parsed;
  auto& known = parsed[fileName];
  if (known.first != text) {
    known.second = Data::Parse(text, fileName);
    known.first = std::move(text);
  }
  return known.second;
}

}  // namespace

void ContentFaults::Try(const std::function<void()>& load) {
  try {
    load();
  } catch (const std::exception& error) {
    if (std::ranges::find(lines, error.what()) == lines.end()) lines.emplace_back(error.what());
  }
}

bool Content::Exists(const std::string& path) { return fs::is_regular_file(FileOf(path)); }

Data Content::Load(const std::string& path) {
  const std::string fileName = "content/" + path + kExtension;
  const std::ifstream file(FileOf(path));
  if (!file) throw ContentError(fileName + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return ParseOnce(std::move(text).str(), fileName);
}

std::vector<std::string> Content::List(const std::string& folder) {
  const fs::path& root = Engine::Current().Config().contentDir;
  std::vector<std::string> paths;
  if (!fs::is_directory(root / folder)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (entry.path().extension() != kExtension) continue;
    paths.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
  }
  std::ranges::sort(paths);
  return paths;
}

bool Content::AddCheck(void (*check)(ContentFaults&)) {
  Checks().push_back(check);
  return true;
}

std::vector<std::string> Content::Check() {
  ContentFaults faults;
  for (const auto check : Checks()) faults.Try([&] { check(faults); });
  return faults.lines;
}

}  // namespace pyre
