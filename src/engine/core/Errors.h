#pragma once

#include <stdexcept>
#include <string>

namespace pyre {

class Object;

/// A fault in the game's logic.
class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A fault in a content file. Its text starts with the file and the line.
class ContentError : public GameError {
 public:
  using GameError::GameError;
};

/// Logs a fault and counts it in `Engine::Errors()`. Any one fails a test or a headless run.
void ReportError(const std::string& text, const Object* source = nullptr);

/// Runs a hook or callback of `source`. What it throws is reported, and the game goes on.
template <class Work>
void Guard(const Object* source, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ReportError(error.what(), source);
  }
}

}  // namespace pyre
