#pragma once

#include <future>
#include <vector>

#include "engine/render/Picture.h"

namespace pyre {

class ArtCatalog;
class Font;

/// The GPU's copies of the atlas pages and of the glyphs. A page is loaded when first drawn or, if it was expected,
/// in the background before that.
class Textures {
 public:
  Textures(ArtCatalog& catalog, Font& font);
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  /// Binds one of a draw list's textures.
  void Bind(int texture);

  /// Starts reading the pages that the catalog expects, and hands the GPU at most one that has been read.
  void LoadAhead();

  /// A change of scene: pages that are neither drawn nor expected between these two calls are released.
  void BeginCensus();
  void ReleaseUnused();

 private:
  struct Page {
    unsigned name = 0;
    std::future<Picture> reading;
    bool used = false;
  };

  void ReadGroupOf(int page);
  void Upload(int page);
  void BindGlyphs();

  ArtCatalog& catalog;
  Font& font;
  std::vector<Page> pages;
  unsigned plain = 0;
  unsigned glyphs = 0;
  int glyphRevision = 0;
};

}  // namespace pyre
