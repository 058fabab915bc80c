#pragma once

#include <compare>
#include <cstdint>
#include <future>
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PageCopies.h"
#include "engine/render/Picture.h"

namespace pyre {

class ArtCatalog;
class DrawList;
class Font;

/// The GPU's copies of the atlas pages and of the glyphs. A page is loaded when first drawn or, if it was expected,
/// read in the background before that and sent a slice a frame. Past a budget, the pages that have gone unused the
/// longest are released. A page is read with its smaller copies only once something on it is drawn small: at once, if
/// that is in the frame that first draws it, else again, and it is drawn from the old texture until the new one is
/// whole.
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

  /// Binds one of the prepared list's textures, and returns what scales its coordinates: a page without copies is
  /// shorter than the texture that they assume.
  Vec2 Bind(int texture);

  /// What of a page's texture the software renderer builds its code for: whether it repeats, and which of its sides
  /// are powers of two.
  struct Kind {
    bool repeats = false;
    bool wideInTwos = false;
    bool tallInTwos = false;
    auto operator<=>(const Kind&) const = default;
  };
  /// Those of the catalog's pages, with their copies and without, and of a picture that comes while the game runs,
  /// which may be any size.
  std::set<Kind> KindsOfPages() const;

  /// What a list that is drawn here is to name as its `copies`.
  pageCopies::Held& Copies() { return copies; }

  /// What the pages take that are loaded or being read.
  std::size_t Bytes() const;
  /// Whether an atlas page is whole on the GPU, so that drawing it waits for nothing.
  bool IsLoaded(int page) const { return page < std::ssize(pages) && pages[page].IsWhole(); }
  /// Whether a page is on the GPU with its smaller copies.
  bool HasCopies(int page) const { return IsLoaded(page) && pages[page].hasCopies; }

 private:
  struct Page {
    bool IsHeld() const { return name != 0 || reading.valid(); }
    /// Whether it may be drawn, perhaps from the old texture while one with copies is made.
    bool IsWhole() const { return name != 0 && (filling != 0 || unsent.bytes.empty()); }
    bool IsReplacing() const { return name != 0 && (filling != 0 || reading.valid()); }

    unsigned name = 0;
    bool hasCopies = false;
    /// Drawn small once, it is read with its copies from then on.
    bool wantsCopies = false;
    std::future<Picture> reading;
    bool readsCopies = false;
    /// What is still to be sent of a page that was read ahead, from row `sentRows` on, to `filling` when it replaces
    /// the page's texture.
    Picture unsent;
    int sentRows = 0;
    unsigned filling = 0;
    std::int64_t lastUse = 0;
    std::int64_t lastDrawn = 0;
    std::int64_t lastExpected = 0;
    bool isExpected = false;
  };

  std::size_t BytesOf(std::size_t page, bool withCopies) const;
  void NoteWantedCopies(const DrawList& list);
  /// The pages that the list draws, and those of what it painted but hid.
  template <class Visit>
  static void ForEachPage(const DrawList& list, const Visit& visit);
  void NoteExpected();
  void ReleaseFor(SceneChange change);
  /// Releases the pages that have gone unused the longest until `bytes` more fit the budget, but only those that were
  /// neither drawn since `drawnSince` nor expected since `expectedSince`; false if that is not enough.
  bool MakeRoom(std::size_t bytes, std::int64_t drawnSince, std::int64_t expectedSince);
  void Release(Page& page);
  void LoadAhead();
  void StartReading(std::size_t page, bool withCopies);
  /// Reads again, with its copies, a whole page that was drawn small.
  void StartAddingCopies(std::size_t page);
  void StartSending(std::size_t page);
  /// Sends rows of the page until about `bytes` have gone, or all.
  void Send(Page& page, std::size_t bytes);
  void Finish(std::size_t page);
  void BindGlyphs();

  ArtCatalog& catalog;
  Font& font;
  std::vector<Page> pages;
  pageCopies::Held copies;
  /// The readings of pages released meanwhile, kept until they end, since ending one early would wait for it.
  std::vector<std::future<Picture>> abandoned;
  std::int64_t frame = 0;
  std::int64_t preparedAt = 0;
  unsigned plain = 0;
  unsigned glyphs = 0;
  int glyphRevision = 0;
};

}  // namespace pyre
