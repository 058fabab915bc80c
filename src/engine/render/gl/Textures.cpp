#include "engine/render/gl/Textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/ArtCatalog.h"
#include "engine/render/DrawList.h"
#include "engine/render/PageCopies.h"
#include "engine/render/text/Font.h"

namespace pyre {
namespace {

/// One at a time: each read ahead holds a page's picture on top of the budget until it is sent.
constexpr int kMostReadAhead = 1;
/// A page that was drawn this recently does not give way to one that is only expected.
constexpr int kFramesUntilStale = 600;
/// What a page read ahead sends in a frame: a whole large page at once would cost a frame of its own in software.
constexpr std::size_t kSliceBytes = 4 << 20;

GLuint NewTexture(GLint wrap) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return name;
}

/// Left to itself, the allocator keeps the memory of pages that came and went: over 100 MB after a tour of the lobby.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

Picture ReadPage(const ArtPage& page, bool withCopies) {
  if (page.picture) {
    Picture picture = *page.picture;
    picture.PremultiplyAlpha();
    return page.repeats ? std::move(picture) : pageCopies::Compose(picture, withCopies);
  }
  if (!page.repeats) return pageCopies::Load(page.file, {page.width, page.height}, withCopies);
  Picture picture = Picture::Load(page.file);
  picture.PremultiplyAlpha();
  return picture;
}

}  // namespace

Textures::Textures(ArtCatalog& catalog, Font& font) : catalog(catalog), font(font) {
  ReturnLargeBlocksToTheSystem();
  constexpr GLuint kWhite = 0xFFFFFFFF;
  plain = NewTexture(GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhite);
  glyphs = NewTexture(GL_CLAMP_TO_EDGE);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Font::kAtlasSize, Font::kAtlasSize);
}

Textures::~Textures() {
  for (Page& page : pages) Release(page);
  glDeleteTextures(1, &plain);
  glDeleteTextures(1, &glyphs);
}

template <class Visit>
void Textures::ForEachPage(const DrawList& list, const Visit& visit) {
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.texture >= 0) visit(batch.texture);
  }
  for (const int texture : list.UnseenPages()) visit(texture);
}

void Textures::Prepare(const DrawList& list, SceneChange change) {
  ++frame;
  pages.resize(catalog.Pages().size());
  NoteExpected();
  NoteWantedCopies(list);
  std::vector<int> missing;
  ForEachPage(list, [&](int texture) {
    Page& page = pages.at(texture);
    page.lastUse = page.lastDrawn = frame;
    if (!page.IsWhole() && std::ranges::count(missing, texture) == 0) missing.push_back(texture);
  });
  ReleaseFor(change);

  for (const int page : missing) {
    if (pages[page].IsHeld()) continue;
    const bool withCopies = pages[page].wantsCopies || list.copies != &copies;
    MakeRoom(BytesOf(page, withCopies), frame, frame + 1);
    StartReading(page, withCopies);
  }
  for (const int page : missing) Finish(page);
  if (missing.empty()) LoadAhead();
}

Vec2 Textures::Bind(int texture) {
  if (texture == DrawList::kGlyphTexture) {
    BindGlyphs();
    return {1, 1};
  }
  if (texture == DrawList::kPlainTexture) {
    glBindTexture(GL_TEXTURE_2D, plain);
    return {1, 1};
  }
  const Page& page = pages.at(texture);
  glBindTexture(GL_TEXTURE_2D, page.name);
  const ArtPage& file = catalog.Pages()[texture];
  if (file.repeats || page.hasCopies) return {1, 1};
  const glm::ivec2 size(file.width, file.height);
  return {1, static_cast<float>(pageCopies::TextureSize(size).y) / pageCopies::TextureSize(size, false).y};
}

void Textures::BindGlyphs() {
  glBindTexture(GL_TEXTURE_2D, glyphs);
  if (glyphRevision == font.AtlasRevision()) return;
  // Only the rows that changed, down to one blank row more, since filtering looks just past a glyph's last.
  const int first = font.FirstRowChangedSince(std::exchange(glyphRevision, font.AtlasRevision()));
  const int rows = std::min(font.AtlasRowsInUse() + 1, Font::kAtlasSize) - first;
  const std::uint8_t* from = font.Atlas().data() + std::size_t{Font::kAtlasSize} * first;
  if (rows > 0) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Font::kAtlasSize, rows, GL_RED, GL_UNSIGNED_BYTE, from);
}

std::set<Textures::Kind> Textures::KindsOfPages() const {
  const auto inTwos = [](int side) { return (side & (side - 1)) == 0; };
  const auto kindOf = [&](bool repeats, glm::ivec2 size) { return Kind{repeats, inTwos(size.x), inTwos(size.y)}; };
  std::set<Kind> kinds{kindOf(false, {1, 1}), kindOf(false, {3, 3})};
  for (const ArtPage& file : catalog.Pages()) {
    const glm::ivec2 size(file.width, file.height);
    if (file.repeats) {
      kinds.insert(kindOf(true, size));
      continue;
    }
    for (const bool withCopies : {false, true}) kinds.insert(kindOf(false, pageCopies::TextureSize(size, withCopies)));
  }
  return kinds;
}

std::size_t Textures::Bytes() const {
  std::size_t bytes = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const Page& held = pages[page];
    if (held.name != 0) bytes += BytesOf(page, held.hasCopies);
    if (held.reading.valid() || held.filling != 0) bytes += BytesOf(page, held.readsCopies);
  }
  return bytes;
}

std::size_t Textures::BytesOf(std::size_t page, bool withCopies) const {
  const ArtPage& file = catalog.Pages()[page];
  const glm::ivec2 pageSize(file.width, file.height);
  const glm::ivec2 size = file.repeats ? pageSize : pageCopies::TextureSize(pageSize, withCopies);
  return std::size_t{Picture::kChannels} * size.x * size.y;
}

void Textures::NoteWantedCopies(const DrawList& list) {
  for (const int page : copies.TakeWanted()) {
    if (page < std::ssize(pages)) pages[page].wantsCopies = true;
  }
  if (list.copies == &copies) return;
  // A list that was not painted for this GPU, such as a picture taken offscreen, may use the copies of any page.
  ForEachPage(list, [&](int texture) {
    Page& page = pages.at(texture);
    if (!catalog.Pages().at(texture).repeats && page.IsHeld() && !page.hasCopies) Release(page);
  });
}

void Textures::NoteExpected() {
  const std::vector<ArtPage>& files = catalog.Pages();
  for (const int wanted : catalog.TakeExpected()) {
    for (int index = 0; wanted < std::ssize(pages) && index < std::ssize(pages); ++index) {
      // A repeating texture stands alone, whatever folder it shares.
      const bool sameAtlas =
          files[index].group == files[wanted].group && !files[index].repeats && !files[wanted].repeats;
      if (!sameAtlas && index != wanted) continue;
      pages[index].lastUse = pages[index].lastExpected = frame;
      pages[index].isExpected = !pages[index].IsHeld();
    }
  }
}

void Textures::ReleaseFor(SceneChange change) {
  if (change == SceneChange::None) return;
  if (change == SceneChange::Preparing) preparedAt = frame;
  for (Page& page : pages) {
    // What the old scene drew while the new one was prepared, such as the loading screen, goes with it.
    const bool isWanted = page.lastUse == frame || (change == SceneChange::Placed && page.lastExpected >= preparedAt);
    if (!isWanted) Release(page);
  }
}

bool Textures::MakeRoom(std::size_t bytes, std::int64_t drawnSince, std::int64_t expectedSince) {
  const auto isSpared = [&](const Page& page) {
    return page.name == 0 || page.lastDrawn >= drawnSince || page.lastExpected >= expectedSince;
  };
  while (Bytes() + bytes > kBudgetBytes) {
    Page* oldest = nullptr;
    for (Page& page : pages) {
      if (!isSpared(page) && (!oldest || page.lastUse < oldest->lastUse)) oldest = &page;
    }
    if (!oldest) return false;
    Release(*oldest);
  }
  return true;
}

void Textures::Release(Page& page) {
  if (page.name != 0) glDeleteTextures(1, &page.name);
  if (page.filling != 0) glDeleteTextures(1, &page.filling);
  if (page.reading.valid()) abandoned.push_back(std::move(page.reading));
  const bool wantsCopies = page.wantsCopies;
  page = {};
  page.wantsCopies = wantsCopies;
  copies.Set(static_cast<int>(&page - pages.data()), pageCopies::Held::State::Missing);
}

void Textures::LoadAhead() {
  std::erase_if(abandoned, [](const std::future<Picture>& reading) {
    return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  for (Page& page : pages) {
    if (page.name != 0 && !page.unsent.bytes.empty()) return Send(page, kSliceBytes);
  }
  int beingRead = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const std::future<Picture>& reading = pages[page].reading;
    if (!reading.valid()) continue;
    if (reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      StartSending(page);
      return Send(pages[page], kSliceBytes);
    }
    ++beingRead;
  }
  // A page that was drawn small is on show, so its copies come before what is only expected.
  for (std::size_t page = 0; page < pages.size() && beingRead < kMostReadAhead; ++page) {
    const Page& held = pages[page];
    const bool isOnShow = held.lastDrawn == frame && held.IsWhole();
    if (isOnShow && held.wantsCopies && !held.hasCopies && !held.IsReplacing()) {
      StartAddingCopies(page);
      ++beingRead;
    }
  }
  // What was expected last is likeliest to be wanted next. One that does not fit stays expected, for when the pages
  // that were drawn have gone stale.
  std::vector<std::size_t> expected;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (pages[page].isExpected) expected.push_back(page);
  }
  std::ranges::stable_sort(expected, std::greater{}, [this](std::size_t page) { return pages[page].lastExpected; });
  for (const std::size_t page : expected) {
    if (beingRead == kMostReadAhead) break;
    const bool withCopies = pages[page].wantsCopies;
    if (!MakeRoom(BytesOf(page, withCopies), frame - kFramesUntilStale, pages[page].lastExpected)) continue;
    StartReading(page, withCopies);
    ++beingRead;
  }
}

void Textures::StartReading(std::size_t page, bool withCopies) {
  Page& held = pages[page];
  held.isExpected = false;
  held.readsCopies = withCopies;
  held.reading = std::async(std::launch::async, ReadPage, catalog.Pages()[page], held.readsCopies);
  // What is drawn from it until it comes waits for it, so it may use the copies that it will have.
  copies.Set(static_cast<int>(page),
             withCopies ? pageCopies::Held::State::WithCopies : pageCopies::Held::State::WithoutCopies);
}

void Textures::StartAddingCopies(std::size_t page) {
  // As for a page that is missing: what it shows matters more than what has not been drawn this frame.
  MakeRoom(BytesOf(page, true), frame, frame + 1);
  Page& held = pages[page];
  held.readsCopies = true;
  held.reading = std::async(std::launch::async, ReadPage, catalog.Pages()[page], true);
}

void Textures::StartSending(std::size_t page) {
  Page& held = pages[page];
  held.unsent = held.reading.get();
  held.sentRows = 0;
  const unsigned name = NewTexture(catalog.Pages()[page].repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, held.unsent.width, held.unsent.height);
  if (held.name != 0) {
    held.filling = name;
    return;
  }
  held.name = name;
  held.hasCopies = held.readsCopies;
}

void Textures::Send(Page& page, std::size_t bytes) {
  const Picture& picture = page.unsent;
  const std::size_t rowBytes = std::max<std::size_t>(std::size_t{Picture::kChannels} * picture.width, 1);
  const int rows = std::clamp(static_cast<int>(bytes / rowBytes), 1, picture.height - page.sentRows);
  glBindTexture(GL_TEXTURE_2D, page.filling != 0 ? page.filling : page.name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.sentRows, picture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.At(0, page.sentRows));
  page.sentRows += rows;
  if (page.sentRows < picture.height) return;
  page.unsent = {};
  if (page.filling == 0) return;
  // The page lies where it did, so what was drawn from the old texture is drawn alike from the new.
  glDeleteTextures(1, &page.name);
  page.name = std::exchange(page.filling, 0);
  page.hasCopies = true;
  copies.Set(static_cast<int>(&page - pages.data()), pageCopies::Held::State::WithCopies);
}

void Textures::Finish(std::size_t page) {
  if (pages[page].reading.valid()) StartSending(page);
  Send(pages[page], BytesOf(page, true));
}

}  // namespace pyre
