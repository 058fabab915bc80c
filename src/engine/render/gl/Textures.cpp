#include "engine/render/gl/Textures.h"

#include <GLES3/gl3.h>

#include "engine/render/ArtCatalog.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

namespace pyre {
namespace {

/// Any smaller copy of a page would bleed across the gaps between its sprites.
constexpr int kSmallestMipLevel = 2;

GLuint NewTexture(GLint shrinkFilter, GLint wrap) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return name;
}

Picture ReadPage(const ArtPage& page) {
  Picture picture = page.picture ? *page.picture : Picture::Load(page.file);
  picture.PremultiplyAlpha();
  return picture;
}

}  // namespace

Textures::Textures(ArtCatalog& catalog, Font& font) : catalog(catalog), font(font), pages(catalog.Pages().size()) {
  constexpr GLuint kWhite = 0xFFFFFFFF;
  plain = NewTexture(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhite);
  glyphs = NewTexture(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Font::kAtlasSize, Font::kAtlasSize);
}

Textures::~Textures() {
  for (const Page& page : pages) glDeleteTextures(1, &page.name);
  glDeleteTextures(1, &plain);
  glDeleteTextures(1, &glyphs);
}

void Textures::Bind(int texture) {
  if (texture == DrawList::kPlainTexture) return glBindTexture(GL_TEXTURE_2D, plain);
  if (texture == DrawList::kGlyphTexture) return BindGlyphs();

  pages.resize(catalog.Pages().size());
  Page& page = pages.at(texture);
  if (page.name == 0) {
    ReadGroupOf(texture);
    Upload(texture);
  }
  page.used = true;
  glBindTexture(GL_TEXTURE_2D, page.name);
}

void Textures::BindGlyphs() {
  glBindTexture(GL_TEXTURE_2D, glyphs);
  if (std::exchange(glyphRevision, font.AtlasRevision()) == font.AtlasRevision()) return;
  // One blank row more, since filtering looks just past a glyph's last.
  const int rows = std::min(font.AtlasRowsInUse() + 1, Font::kAtlasSize);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSize, rows, GL_RED, GL_UNSIGNED_BYTE, font.Atlas().data());
}

void Textures::ReadGroupOf(int wanted) {
  const std::vector<ArtPage>& files = catalog.Pages();
  for (std::size_t index = 0; index < pages.size(); ++index) {
    // A repeating texture stands alone, whatever folder it shares.
    const bool sameAtlas = files[index].group == files[wanted].group && !files[index].repeats && !files[wanted].repeats;
    if (!sameAtlas && static_cast<int>(index) != wanted) continue;
    Page& page = pages[index];
    page.used = true;
    if (page.name == 0 && !page.reading.valid()) page.reading = std::async(std::launch::async, ReadPage, files[index]);
  }
}

void Textures::Upload(int index) {
  const Picture picture = pages[index].reading.get();
  const bool repeats = catalog.Pages()[index].repeats;
  pages[index].name =
      repeats ? NewTexture(GL_LINEAR, GL_REPEAT) : NewTexture(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.bytes.data());
  if (!repeats) glGenerateMipmap(GL_TEXTURE_2D);
}

void Textures::LoadAhead() {
  for (const int page : catalog.TakeExpected()) {
    if (page < std::ssize(pages)) ReadGroupOf(page);
  }
  for (int index = 0; index < std::ssize(pages); ++index) {
    const std::future<Picture>& reading = pages[index].reading;
    if (reading.valid() && reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return Upload(index);
  }
}

void Textures::BeginCensus() {
  for (Page& page : pages) page.used = false;
}

void Textures::ReleaseUnused() {
  for (Page& page : pages) {
    if (page.used) continue;
    glDeleteTextures(1, &page.name);
    page = {};
  }
}

}  // namespace pyre
