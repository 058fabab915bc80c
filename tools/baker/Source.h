#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"

namespace pyre {

class SharedDefs;

/// All that is needed to render one sprite.
struct SpriteRecipe {
  std::string id;
  std::string file;
  std::string svg;
  /// Baked pixels per SVG unit.
  double density = 0;
  /// Without a frame the sprite is as large as what it draws.
  std::optional<Box> frame;
  /// Left, top, right and bottom insets of a nine-slice, or empty.
  std::vector<double> slice;
  bool isTile = false;
  /// Kept whole, not trimmed to what it draws, since its equal parts are picked by place.
  bool isCells = false;
  /// The hash of all that shapes the pixels.
  std::string key;
};

struct PuppetPiece {
  std::string name;
  std::string parent;
  /// Empty for a marker.
  std::string sprite;
  /// From the piece's space to the file's, and to its parent's.
  Affine pose;
  Affine localPose;
  bool isHidden = false;
  bool isAdditive = false;
  /// Neither it nor any of its ancestors is hidden.
  bool isShown = true;
};

/// What one SVG file gives the game.
struct Source {
  std::string id;
  std::string group;
  std::vector<SpriteRecipe> sprites;
  /// Back to front; empty unless the file is a puppet.
  std::vector<PuppetPiece> pieces;

  std::string ShadowId() const { return id + "/shadow"; }
};

/// Reads the given files, and all sources under the given folders. An error names each bad file.
std::vector<Source> LoadSources(const std::filesystem::path& artFolder,
                                const std::vector<std::filesystem::path>& paths);

}  // namespace pyre
