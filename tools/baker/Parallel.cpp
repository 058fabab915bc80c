/*
 * Runs a loop's body on several threads, which take indices from a shared counter until none are
 * left, so a slow item holds up only its own thread.
 */
#include "Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pyre {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::mutex errorsMutex;
  std::set<std::string> errors;
  const auto drain = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (const std::exception& error) {
        // Several workers can fail at once, and the set is not safe to change concurrently.
        const std::lock_guard lock(errorsMutex);
        errors.insert(error.what());
      }
    }
  };

  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  while (workers.size() < std::min(cores, count)) workers.emplace_back(drain);
  for (std::thread& worker : workers) worker.join();
  // Read without the lock, since the joins above have ended every writer.
  if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

}  // namespace pyre
