#pragma once

#include <filesystem>

#include "Recipe.h"

namespace pyre {

/// Turns recipes into sound files. Results are cached by content; threads and processes may share a cache.
class Bakery {
 public:
  Bakery(std::filesystem::path output, std::filesystem::path cache);

  /// Where the recipe's sound goes: music is compressed, all else is not.
  std::filesystem::path Destination(const Recipe& recipe) const;

  void Bake(const Recipe& recipe) const;

 private:
  std::filesystem::path output;
  std::filesystem::path cache;
};

}  // namespace pyre
