/*
 * Bakes a folder of recipes into an output folder. BakeFolder reads all recipes first, so that a
 * faulty one stops the run before stale sounds are removed or new ones baked. Worker threads then
 * share the list, and one failed sound does not keep the others from being baked, though it does
 * make the exit code a failure.
 */
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <thread>

#include "Bakery.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

std::vector<Recipe> ReadAllRecipes(const fs::path& content) {
  std::vector<Recipe> recipes;
  for (const fs::path& file : fs::recursive_directory_iterator(content)) {
    if (file.extension() == ".yaml") std::ranges::move(ReadRecipes(content, file), std::back_inserter(recipes));
  }
  // Scores take longest, so they start first.
  std::ranges::stable_partition(recipes, [](const Recipe& recipe) { return !recipe.score.empty(); });
  return recipes;
}

/// Bakes on every core, reports each failure, and tells whether there was none.
bool BakeAll(const Bakery& bakery, const std::vector<Recipe>& recipes) {
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> succeeded = true;
  const auto work = [&] {
    // The atomic increment hands each index to one worker only; a worker ends when its index is
    // past the list.
    for (std::size_t index = next++; index < recipes.size(); index = next++) {
      try {
        // An exception that left the thread's function would end the whole program, so it is
        // caught here and the worker goes on.
        bakery.Bake(recipes[index]);
      } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}: {}\n", recipes[index].origin, recipes[index].id, error.what());
        succeeded = false;
      }
    }
  };
  // hardware_concurrency may return 0 when the number is not known.
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  return succeeded;
}

/// A sound whose recipe is gone must go too, or templates that still name it would pass their check.
void RemoveStale(const Bakery& bakery, const std::vector<Recipe>& recipes, const fs::path& output) {
  std::set<fs::path> stale;
  // Paths are gathered first, so that no file is removed while the iterator walks the folder.
  for (const fs::path& file : fs::recursive_directory_iterator(output)) {
    if (file.extension() == ".wav" || file.extension() == ".ogg") stale.insert(file);
  }
  // Paths are compared as written, so Destination must spell them as the walk over the output
  // does, or a wanted sound would be removed.
  for (const Recipe& recipe : recipes) stale.erase(bakery.Destination(recipe));
  for (const fs::path& file : stale) fs::remove(file);
}

bool BakeFolder(const fs::path& content, const fs::path& output, const fs::path& cache) {
  const std::vector<Recipe> recipes = ReadAllRecipes(content);
  const Bakery bakery(output, cache);
  RemoveStale(bakery, recipes, output);
  return BakeAll(bakery, recipes);
}

}  // namespace
}  // namespace pyre

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: {} CONTENT OUTPUT CACHE\n$PYRELUNE_BAKE_CACHE, if set, replaces CACHE.\n", argv[0]);
    return EXIT_FAILURE;
  }
  const char* sharedCache = std::getenv("PYRELUNE_BAKE_CACHE");
  try {
    // An empty variable counts as unset. The CACHE argument is required even when the variable
    // replaces it.
    const bool baked = pyre::BakeFolder(argv[1], argv[2], sharedCache && *sharedCache ? sharedCache : argv[3]);
    return baked ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
