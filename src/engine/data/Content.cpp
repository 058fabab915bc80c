#include "engine/data/Content.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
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

std::string ReadText(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return std::move(text).str();
}

/// Parsing is a pure function of the text, so tests that start the game hundreds of times may share its results, and
/// a thread may parse what the game will soon want. Whoever comes second for a file takes what the first made.
class ParsedFiles {
 public:
  Data Parse(std::string text, const std::string& fileName) {
    {
      const std::scoped_lock lock(mutex);
      if (const auto found = parsed.find(fileName); found != parsed.end() && found->second.first == text) {
        return found->second.second;
      }
    }
    Data data = Data::Parse(text, fileName);
    const std::scoped_lock lock(mutex);
    parsed[fileName] = {std::move(text), data};
    return data;
  }

 private:
  std::mutex mutex;
  std::unordered_map<std::string, std::pair<std::string, Data>> parsed;
};

/// Never destroyed, so that nothing of the game's runs while the libraries' own statics are being torn down.
ParsedFiles& Parsed() {
  static auto* const files = new ParsedFiles;
  return *files;
}

/// The thread that parses ahead. It belongs to the run, which stops and joins it before it ends.
class ParsingAhead {
 public:
  ~ParsingAhead() {
    stopping = true;
    if (ahead.joinable()) ahead.join();
  }

  /// Once in a run, and not at all once a run has parsed all of them: later calls find the files parsed or being
  /// parsed.
  void Start(std::vector<std::pair<fs::path, std::string>> files) {
    if (ahead.joinable() || everyFileParsed) return;
    ahead = std::thread([this, files = std::move(files)] {
      for (const auto& [file, fileName] : files) {
        if (stopping) return;
        try {
          Parsed().Parse(ReadText(file), fileName);
        } catch (const std::exception&) {
          // The game's own load of the file will report it.
        }
      }
      everyFileParsed = true;
    });
  }

 private:
  static inline std::atomic<bool> everyFileParsed = false;
  std::atomic<bool> stopping = false;
  std::thread ahead;
};

std::string FileNameOf(const std::string& path) { return "content/" + path + kExtension; }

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
  const std::string fileName = FileNameOf(path);
  if (!std::ifstream(FileOf(path))) throw ContentError(fileName + ": cannot be read");
  return Parsed().Parse(ReadText(FileOf(path)), fileName);
}

void Content::ParseAhead(const std::vector<std::string>& folders) {
  std::vector<std::pair<fs::path, std::string>> files;
  for (const std::string& folder : folders) {
    for (const std::string& path : List(folder)) files.emplace_back(FileOf(path), FileNameOf(path));
  }
  Service<ParsingAhead>().Start(std::move(files));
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
