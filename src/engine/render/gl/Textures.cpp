#include "engine/render/gl/Textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/ArtCatalog.h"
#include "engine/render/DrawList.h"
#include "engine/render/PageCopies.h"
#include "engine/render/text/Font.h"

namespace pyre {
namespace {

constexpr int kMostReadAhead = 2;
/// A page that was drawn or expected this recently does not give way to one that is only expected.
constexpr int kFramesUntilStale = 600;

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

Picture ReadPage(const ArtPage& page) {
  Picture picture = page.picture ? *page.picture : Picture::Load(page.file);
  picture.PremultiplyAlpha();
  return page.repeats ? std::move(picture) : pageCopies::Compose(std::move(picture));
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

void Textures::Prepare(const DrawList& list, bool isNewScene) {
  ++frame;
  pages.resize(catalog.Pages().size());
  NoteExpected();
  std::vector<int> missing;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.texture < 0) continue;
    Page& page = pages.at(batch.texture);
    page.lastUse = frame;
    if (page.name == 0 && std::ranges::count(missing, batch.texture) == 0) missing.push_back(batch.texture);
  }
  if (isNewScene) ReleaseUnused();

  for (const int page : missing) {
    if (pages[page].IsHeld()) continue;
    MakeRoom(BytesOf(page), 1);
    StartReading(page);
  }
  for (const int page : missing) Upload(page);
  if (missing.empty()) LoadAhead();
}

void Textures::Bind(int texture) {
  if (texture == DrawList::kGlyphTexture) return BindGlyphs();
  glBindTexture(GL_TEXTURE_2D, texture == DrawList::kPlainTexture ? plain : pages.at(texture).name);
}

void Textures::BindGlyphs() {
  glBindTexture(GL_TEXTURE_2D, glyphs);
  if (std::exchange(glyphRevision, font.AtlasRevision()) == font.AtlasRevision()) return;
  // One blank row more, since filtering looks just past a glyph's last.
  const int rows = std::min(font.AtlasRowsInUse() + 1, Font::kAtlasSize);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSize, rows, GL_RED, GL_UNSIGNED_BYTE, font.Atlas().data());
}

std::size_t Textures::Bytes() const {
  std::size_t bytes = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (pages[page].IsHeld()) bytes += BytesOf(page);
  }
  return bytes;
}

std::size_t Textures::BytesOf(std::size_t page) const {
  const ArtPage& file = catalog.Pages()[page];
  const glm::ivec2 pageSize(file.width, file.height);
  const glm::ivec2 size = file.repeats ? pageSize : pageCopies::TextureSize(pageSize);
  return std::size_t{Picture::kChannels} * size.x * size.y;
}

void Textures::NoteExpected() {
  const std::vector<ArtPage>& files = catalog.Pages();
  for (const int wanted : catalog.TakeExpected()) {
    for (int index = 0; wanted < std::ssize(pages) && index < std::ssize(pages); ++index) {
      // A repeating texture stands alone, whatever folder it shares.
      const bool sameAtlas =
          files[index].group == files[wanted].group && !files[index].repeats && !files[wanted].repeats;
      if (!sameAtlas && index != wanted) continue;
      pages[index].lastUse = frame;
      pages[index].isExpected = !pages[index].IsHeld();
    }
  }
}

void Textures::ReleaseUnused() {
  for (Page& page : pages) {
    if (page.lastUse < frame) Release(page);
  }
}

bool Textures::MakeRoom(std::size_t bytes, int framesUnused) {
  const auto age = [this](const Page& page) { return page.name != 0 ? frame - page.lastUse : 0; };
  while (Bytes() + bytes > kBudgetBytes) {
    Page& oldest = *std::ranges::max_element(pages, {}, age);
    if (age(oldest) < framesUnused) return false;
    Release(oldest);
  }
  return true;
}

void Textures::Release(Page& page) {
  if (page.name != 0) glDeleteTextures(1, &page.name);
  page = {};
}

void Textures::LoadAhead() {
  int beingRead = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const std::future<Picture>& reading = pages[page].reading;
    if (!reading.valid()) continue;
    // One a frame is too little work to be seen.
    if (reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return Upload(page);
    ++beingRead;
  }
  for (std::size_t page = 0; page < pages.size() && beingRead < kMostReadAhead; ++page) {
    if (!std::exchange(pages[page].isExpected, false) || !MakeRoom(BytesOf(page), kFramesUntilStale)) continue;
    StartReading(page);
    ++beingRead;
  }
}

void Textures::StartReading(std::size_t page) {
  pages[page].isExpected = false;
  pages[page].reading = std::async(std::launch::async, ReadPage, catalog.Pages()[page]);
}

void Textures::Upload(std::size_t page) {
  const Picture picture = pages[page].reading.get();
  pages[page].name = NewTexture(catalog.Pages()[page].repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.bytes.data());
}

}  // namespace pyre
