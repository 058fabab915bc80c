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
/// read in the background before that and sent a slice a frame. Past a budget, the pages that have gone unused the
/// longest are released.
class Textures {
 public:
  static constexpr std::size_t kBudgetBytes = 216 << 20;

  /// What happened to the scene since the last list.
  enum class SceneChange {
    None,
    /// The next scene is built and expects its art, while the old one may show on.
    Preparing,
    /// The new scene has taken the old one's place.
    Placed,
  };

  Textures(ArtCatalog& catalog, Font& font);
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  /// Loads what the list draws. A change of scene also releases the art that neither scene wants.
  void Prepare(const DrawList& list, SceneChange change);

  /// Binds one of the prepared list's textures.
  void Bind(int texture);

  /// What the pages take that are loaded or being read.
  std::size_t Bytes() const;
  /// Whether an atlas page is whole on the GPU, so that drawing it waits for nothing.
  bool IsLoaded(int page) const { return page < std::ssize(pages) && pages[page].IsWhole(); }

 private:
  struct Page {
    bool IsHeld() const { return name != 0 || reading.valid(); }
    bool IsWhole() const { return name != 0 && unsent.bytes.empty(); }

    unsigned name = 0;
    std::future<Picture> reading;
    /// What is still to be sent of a page that was read ahead, from row `sentRows` on.
    Picture unsent;
    int sentRows = 0;
    std::int64_t lastUse = 0;
    std::int64_t lastDrawn = 0;
    std::int64_t lastExpected = 0;
    bool isExpected = false;
  };

  std::size_t BytesOf(std::size_t page) const;
  void NoteExpected();
  void ReleaseFor(SceneChange change);
  /// Releases the pages that have gone unused the longest until `bytes` more fit the budget, but only those that were
  /// neither drawn since `drawnSince` nor expected since `expectedSince`; false if that is not enough.
  bool MakeRoom(std::size_t bytes, std::int64_t drawnSince, std::int64_t expectedSince);
  void Release(Page& page);
  void LoadAhead();
  void StartReading(std::size_t page);
  void StartSending(std::size_t page);
  /// Sends rows of the page until about `bytes` have gone, or all.
  void Send(Page& page, std::size_t bytes);
  void Finish(std::size_t page);
  void BindGlyphs();

  ArtCatalog& catalog;
  Font& font;
  std::vector<Page> pages;
  /// The readings of pages released meanwhile, kept until they end, since ending one early would wait for it.
  std::vector<std::future<Picture>> abandoned;
  std::int64_t frame = 0;
  std::int64_t preparedAt = 0;
  unsigned plain = 0;
  unsigned glyphs = 0;
  int glyphRevision = 0;
};

}  // namespace pyre
