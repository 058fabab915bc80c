/*
 * Sends all four levels of the debug log through one spdlog logger, made at the first message and
 * kept for the process, so a later change to the environment variable has no effect.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>

namespace pyre::Log {
namespace {

spdlog::logger MakeLogger() {
  spdlog::logger logger("pyrelune", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  const char* level = std::getenv("PYRELUNE_LOG");
  logger.set_level(level ? spdlog::level::from_str(level) : spdlog::level::warn);
  logger.set_pattern("%l: %v");
  return logger;
}

void Write(spdlog::level::level_enum level, std::string_view text) {
  static spdlog::logger logger = MakeLogger();
  // Passed as a plain view, not as a format string, so braces in the text print as they stand.
  logger.log(level, spdlog::string_view_t(text.data(), text.size()));
}

}  // namespace

void Debug(std::string_view text) { Write(spdlog::level::debug, text); }
void Info(std::string_view text) { Write(spdlog::level::info, text); }
void Warning(std::string_view text) { Write(spdlog::level::warn, text); }
void Error(std::string_view text) { Write(spdlog::level::err, text); }

}  // namespace pyre::Log
