#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "engine/render/Picture.h"

namespace pyre {

class ArtCatalog;
class DrawList;
class Font;

/// The GPU's copies of the atlas pages and of the glyphs. A page is loaded when first drawn or, if it was expected,
/// in the background before that. Past a budget, the pages that have gone unused the longest are released.
class Textures {
 public:
  static constexpr std::size_t kBudgetBytes = 160 << 20;

  Textures(ArtCatalog& catalog, Font& font);
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  /// Loads what the list draws. The first list of a new scene also releases all that is neither drawn nor expected.
  void Prepare(const DrawList& list, bool isNewScene);

  /// Binds one of the prepared list's textures.
  void Bind(int texture);

  /// What the pages take that are loaded or being read.
  std::size_t Bytes() const;

 private:
  struct Page {
    bool IsHeld() const { return name != 0 || reading.valid(); }

    unsigned name = 0;
    std::future<Picture> reading;
    std::int64_t lastUse = 0;
    bool isExpected = false;
  };

  std::size_t BytesOf(std::size_t page) const;
  void NoteExpected();
  void ReleaseUnused();
  /// Releases pages that have gone unused for that long until `bytes` more fit the budget; false if they do not.
  bool MakeRoom(std::size_t bytes, int framesUnused);
  void Release(Page& page);
  void LoadAhead();
  void StartReading(std::size_t page);
  void Upload(std::size_t page);
  void BindGlyphs();

  ArtCatalog& catalog;
  Font& font;
  std::vector<Page> pages;
  std::int64_t frame = 0;
  unsigned plain = 0;
  unsigned glyphs = 0;
  int glyphRevision = 0;
};

}  // namespace pyre
