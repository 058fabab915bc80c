#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>
// After the core header, whose types it uses.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pyre {
namespace {

// Everything is drawn flat on the screen, so what varies over a triangle needs no correcting for depth, which the
// software renderer would otherwise pay for in each channel of every pixel.
constexpr const char* kShaderHead = R"(#version 300 es
#ifdef GL_NV_shader_noperspective_interpolation
#extension GL_NV_shader_noperspective_interpolation : require
#define along noperspective
#else
#define along
#endif
)";

constexpr const char* kVertexShader = R"(uniform vec4 view;
uniform vec2 uvScale;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerLight;
layout(location = 3) in vec4 cornerDark;
along out vec2 uv;
along out vec4 light;
along out vec4 dark;
void main() {
  gl_Position = vec4((position - view.xy) / view.zw, 0.0, 1.0);
  uv = cornerUv * uvScale;
  light = cornerLight;
  dark = cornerDark;
})";

constexpr const char* kFragmentHead = R"(precision highp float;
uniform sampler2D page;
along in vec2 uv;
along in vec4 light;
along in vec4 dark;
out vec4 pixel;
)";

constexpr const char* kColourShader = "void main() { pixel = light; }";

constexpr const char* kPictureShader = "void main() { pixel = texture(page, uv) * light; }";

// `range` is 2 where the colours are kept at half, to take light past white. A batch that greys ends with `kGreyEnd`,
// others with `kTintEnd`.
constexpr const char* kTinting = R"(
uniform float range;
void main() {
  vec4 texel = texture(page, uv);
  vec3 color = (texel.rgb * light.rgb + (texel.a - texel.rgb) * dark.rgb) * range;
)";

constexpr const char* kTintEnd = "  pixel = vec4(color, texel.a * light.a);\n}";

constexpr const char* kGreyEnd = R"(
  vec3 coolGrey = dot(color, vec3(0.3, 0.59, 0.11)) * vec3(0.96, 0.97, 1.17);
  pixel = vec4(mix(color, coolGrey, dark.a), texel.a * light.a);
})";

constexpr const char* kPlainTinting = R"(
uniform float range;
void main() {
  vec3 color = light.rgb * range;
)";

constexpr const char* kPlainTintEnd = "  pixel = vec4(color, light.a);\n}";

constexpr const char* kPlainGreyEnd = R"(
  vec3 coolGrey = dot(color, vec3(0.3, 0.59, 0.11)) * vec3(0.96, 0.97, 1.17);
  pixel = vec4(mix(color, coolGrey, dark.a), light.a);
})";

constexpr const char* kGlyphShader = R"(
void main() {
  float field = texture(page, uv).r;
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.004);
  pixel = light * clamp((field - dark.a) / perPixel + 0.5, 0.0, 1.0);
})";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                        reinterpret_cast<const void*>(offset));
}

void Scissor(const Rect& clip, const Rect& view, const Rect& viewport) {
  const auto toPixels = [&](Vec2 point) {
    return glm::ivec2(glm::round(viewport.min + (point - view.min) / view.Size() * viewport.Size()));
  };
  const glm::ivec2 corner = toPixels(clip.min);
  const glm::ivec2 size = glm::max(toPixels(clip.max) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint index = 0; index < count; ++index) {
    if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index))) return true;
  }
  return false;
}

enum Shader { kColour, kPicture, kTint, kGrey, kGlyph, kPlainTint, kPlainGrey };

/// What the driver keeps of a vertex for each shader: its place and each of the inputs that the shader reads, four
/// floats each.
constexpr std::array<std::size_t, 7> kVertexBytes{32, 48, 64, 64, 64, 32, 48};
/// The room that the driver gives the vertices of the triangles that it takes at once.
constexpr std::size_t kVertexRoom = 4096;
/// Below that room, as the driver may stop a few corners short of it.
constexpr std::size_t kCornersSpared = 4;

/// Most batches that recolour only tint, such as those under a veil folded into them: greying would cost each of
/// their pixels an eighth more.
bool Greys(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices) {
  return std::ranges::any_of(batch.indices, [&](std::uint32_t index) { return vertices[index].dark[3] != 0; });
}

Shader ShaderFor(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices) {
  if (batch.texture == DrawList::kGlyphTexture) return kGlyph;
  const bool recolours = batch.recolours || batch.bright;
  // Plain colour reads white, which leaves a tint only its light: the texture need not be read.
  if (batch.texture == DrawList::kPlainTexture) {
    if (recolours && Greys(batch, vertices)) return kPlainGrey;
    return batch.bright ? kPlainTint : kColour;
  }
  if (recolours) return Greys(batch, vertices) ? kGrey : kTint;
  return kPicture;
}

}  // namespace

Gpu::Gpu(ArtCatalog& catalog, Font& font)
    : textures(catalog, font),
      programs{Link(kColourShader),
               Link(kPictureShader),
               Link(kTinting, kTintEnd),
               Link(kTinting, kGreyEnd),
               Link(kGlyphShader),
               Link(kPlainTinting, kPlainTintEnd),
               Link(kPlainTinting, kPlainGreyEnd)} {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, light));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, dark));

  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
  for (const Program& program : programs) glDeleteProgram(program.name);
  glDeleteFramebuffers(1, &captureTarget);
  glDeleteTextures(1, &captureTexture);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void Gpu::WarmUp(std::optional<glm::ivec2> offscreenSize) {
  if (offscreenSize) BindCaptureTarget(*offscreenSize);
  // Three corners on one point: a triangle that the driver makes ready for and then finds empty.
  const std::array<DrawList::Vertex, 3> corners{};
  const std::array<std::uint32_t, 3> nothing{0, 1, 2};
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(nothing), nothing.data(), GL_STREAM_DRAW);
  glDisable(GL_SCISSOR_TEST);
  for (const Program& program : programs) {
    glUseProgram(program.name);
    glUniform4f(program.view, 0, 0, 1, 1);
  }
  struct Blending {
    bool blends;
    GLenum equation;
  };
  constexpr Blending kOpaque{false, GL_FUNC_ADD}, kBlended{true, GL_FUNC_ADD}, kCapped{true, GL_MIN};
  const auto draw = [&](std::initializer_list<Shader> shaders, std::initializer_list<Blending> blendings) {
    for (const Shader shader : shaders) {
      glUseProgram(programs[shader].name);
      for (const Blending& blending : blendings) {
        blending.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glBlendEquation(blending.equation);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(nothing.size()), GL_UNSIGNED_INT, nullptr);
      }
    }
  };
  // The driver's code hangs on the shader, the blending and what the texture is: its format, how it wraps and which
  // of its sides are powers of two. Only plain colour caps.
  textures.Bind(DrawList::kGlyphTexture);
  draw({kGlyph}, {kBlended});
  textures.Bind(DrawList::kPlainTexture);
  draw({kColour, kPlainTint, kPlainGrey}, {kOpaque, kBlended, kCapped});
  GLuint page = 0;
  glGenTextures(1, &page);
  glBindTexture(GL_TEXTURE_2D, page);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const Textures::Kind& kind : textures.KindsOfPages()) {
    const GLint wrap = kind.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kind.wideInTwos ? 4 : 3, kind.tallInTwos ? 4 : 3, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    draw({kPicture, kTint, kGrey}, {kOpaque, kBlended});
  }
  glFinish();
  glDeleteTextures(1, &page);
  if (offscreenSize) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Gpu::Program Gpu::Link(std::string_view fragmentBody, std::string_view fragmentEnd) {
  const GLuint name = glCreateProgram();
  Attach(name, GL_VERTEX_SHADER, std::string(kShaderHead).append(kVertexShader));
  std::string fragment = std::string(kShaderHead).append(kFragmentHead);
  Attach(name, GL_FRAGMENT_SHADER, fragment.append(fragmentBody).append(fragmentEnd));
  glLinkProgram(name);

  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("the graphics driver refused the game's shaders: ") + reason.data());
  }
  return {name, glGetUniformLocation(name, "view"), glGetUniformLocation(name, "uvScale"),
          glGetUniformLocation(name, "range")};
}

void Gpu::Clear(const Rect& viewport, const Color& background) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  const glm::ivec2 corner(viewport.min);
  const glm::ivec2 size(viewport.Size());
  glViewport(corner.x, corner.y, size.x, size.y);
}

void Gpu::Draw(const DrawList& list, const Rect& viewport, const Color& background) {
  Clear(viewport, background);
  SetView(list);
  Upload(list);
  for (std::size_t call = 0; call < calls.size(); ++call) {
    DrawBatch(list, list.Batches()[call], calls[call], viewport);
    // The software renderer works out where each triangle falls on this thread alone, and hands that to its threads
    // to fill only when it is told to draw: told after the first call, most often the land under all, they fill that
    // while the rest is handed over.
    if (call == 0) glFlush();
  }
}

void Gpu::SetView(const DrawList& list) {
  const Vec2 centre = list.view.Centre();
  const Vec2 halfSize = list.view.Size() / 2.0f;
  for (const Program& program : programs) {
    glUseProgram(program.name);
    glUniform4f(program.view, centre.x, centre.y, halfSize.x, halfSize.y);
  }
}

void Gpu::DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Call& call, const Rect& viewport) {
  const Program& program = programs[call.shader];
  glUseProgram(program.name);
  const Vec2 uvScale = textures.Bind(batch.texture);
  glUniform2f(program.uvScale, uvScale.x, uvScale.y);
  if (program.range >= 0) glUniform1f(program.range, batch.bright ? 2 : 1);
  batch.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  glBlendEquation(batch.caps ? GL_MIN : GL_FUNC_ADD);
  Scissor(batch.clip, list.view, viewport);
  for (std::size_t range = call.first; range < call.first + call.count; ++range) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ranges[range].count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(ranges[range].first * sizeof(std::uint32_t)));
  }
}

std::vector<Gpu::CallTime> Gpu::TimeCalls(const DrawList& list, glm::ivec2 size, const Color& background, int rounds) {
  constexpr std::array<std::string_view, 7> kNames{"colour", "picture",    "tint",      "grey",
                                                   "glyph",  "plain tint", "plain grey"};
  const std::span<const DrawList::Batch> batches = list.Batches();
  std::vector<CallTime> times(batches.size() + 1);
  BindCaptureTarget(size);
  const Rect viewport{{0, 0}, size};
  for (int round = 0; round < rounds; ++round) {
    SetView(list);
    Upload(list);
    glFinish();
    const auto timed = [&](CallTime& time, auto&& draw) {
      const auto start = std::chrono::steady_clock::now();
      draw();
      glFinish();
      const double taken = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      time.milliseconds = round == 0 ? taken : std::min(time.milliseconds, taken);
    };
    timed(times[0], [&] { Clear(viewport, background); });
    for (std::size_t call = 0; call < batches.size(); ++call) {
      timed(times[call + 1], [&] { DrawBatch(list, batches[call], calls[call], viewport); });
    }
  }
  // The whole frame as it is drawn, all its calls handed over before waiting for any: what that takes, and how long
  // handing them over takes, which the driver does on this thread alone.
  CallTime frame{"frame"}, handing{"handing"};
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    Draw(list, viewport, background);
    const auto handed = std::chrono::steady_clock::now();
    glFinish();
    const auto end = std::chrono::steady_clock::now();
    const auto least = [&](CallTime& time, auto from, auto to) {
      const double taken = std::chrono::duration<double, std::milli>(to - from).count();
      time.milliseconds = round == 0 ? taken : std::min(time.milliseconds, taken);
    };
    least(frame, start, end);
    least(handing, start, handed);
  }
  times.push_back(frame);
  times.push_back(handing);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  times[0].shader = "clear";
  for (std::size_t call = 0; call < batches.size(); ++call) times[call + 1].shader = kNames[calls[call].shader];
  return times;
}

void Gpu::DrawOffscreen(const DrawList& list, glm::ivec2 size, const Color& background) {
  BindCaptureTarget(size);
  Draw(list, {{0, 0}, size}, background);
  glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture Gpu::ReadOffscreen() {
  BindCaptureTarget(captureSize);
  Picture picture(captureSize.x, captureSize.y);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  picture.FlipVertically();
  return picture;
}

bool Gpu::MakeRectangle(std::span<const DrawList::Vertex> vertices, const std::uint32_t* corners) {
  std::array<Vec2, 6> at;
  for (int corner = 0; corner < 6; ++corner) at[corner] = vertices[corners[corner]].position;
  int shared = 0;
  for (int first = 0; first < 3; ++first) {
    for (int second = 3; second < 6; ++second) shared += at[first] == at[second];
  }
  if (shared != 2) return false;
  // Four places with two xs and two ys between them.
  const auto two = [&](auto along) {
    const float one = along(at[0]);
    std::optional<float> other;
    for (const Vec2& place : at) {
      if (along(place) == one) continue;
      if (other && *other != along(place)) return false;
      other = along(place);
    }
    return other.has_value();
  };
  return two([](Vec2 place) { return place.x; }) && two([](Vec2 place) { return place.y; });
}

void Gpu::Upload(const DrawList& list) {
  indices.clear();
  calls.clear();
  ranges.clear();
  const std::span<const DrawList::Vertex> vertices = list.Vertices();
  if (seenIn.size() < vertices.size()) seenIn.resize(vertices.size(), 0);
  for (const DrawList::Batch& batch : list.Batches()) {
    const Shader shader = ShaderFor(batch, vertices);
    const std::size_t firstRange = ranges.size();
    const std::uint32_t* corners = batch.indices.data();
    const std::size_t count = batch.indices.size();
    // A picture goes whole: the software renderer fills the rectangles of a page's texels that it draws as one a step
    // off here and there, and they would spare little, as reading the texture is most of a pixel's cost.
    if (shader != kColour && shader != kPlainTint && shader != kPlainGrey) {
      ranges.push_back({indices.size(), count});
      indices.insert(indices.end(), corners, corners + count);
      calls.push_back({firstRange, 1, shader});
      continue;
    }
    // What the driver takes at once must hold the rectangles whole: the corners of those that it takes at a time.
    const std::size_t mostCorners = kVertexRoom / kVertexBytes[shader] - kCornersSpared;
    std::size_t start = indices.size();
    std::size_t cornersIn = 0;
    ++stamp;
    const auto close = [&] {
      if (indices.size() > start) ranges.push_back({start, indices.size() - start});
      start = indices.size();
      cornersIn = 0;
      ++stamp;
    };
    const auto fresh = [&](const std::uint32_t* triangle, std::size_t count) {
      std::size_t added = 0;
      for (std::size_t corner = 0; corner < count; ++corner) added += seenIn[triangle[corner]] != stamp;
      return added;
    };
    const auto take = [&](const std::uint32_t* triangle, std::size_t count) {
      for (std::size_t corner = 0; corner < count; ++corner) seenIn[triangle[corner]] = stamp;
      indices.insert(indices.end(), triangle, triangle + count);
    };
    for (std::size_t first = 0; first < count;) {
      const bool pair = first + 6 <= count && MakeRectangle(vertices, corners + first);
      const std::size_t taken = pair ? 6 : 3;
      const bool odd = (indices.size() - start) % 6 != 0;
      if (cornersIn + fresh(corners + first, taken) + (pair && odd) > mostCorners) close();
      if (pair && (indices.size() - start) % 6 != 0) {
        // The software renderer draws two triangles that make an upright rectangle as one, without shading the
        // blocks along their seam twice, when they come at an even place among a call's triangles.
        const std::uint32_t any = corners[first];
        indices.insert(indices.end(), {any, any, any});
      }
      cornersIn += fresh(corners + first, taken);
      take(corners + first, taken);
      first += taken;
    }
    close();
    calls.push_back({firstRange, ranges.size() - firstRange, shader});
  }
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void Gpu::BindCaptureTarget(glm::ivec2 size) {
  if (captureTarget == 0) {
    glGenFramebuffers(1, &captureTarget);
    glGenTextures(1, &captureTexture);
    capturesInBlueFirst = HasExtension("GL_EXT_texture_format_BGRA8888");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, captureTarget);
  if (std::exchange(captureSize, size) == size) return;
  glBindTexture(GL_TEXTURE_2D, captureTexture);
  if (capturesInBlueFirst) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, captureTexture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    capturesInBlueFirst = false;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, captureTexture, 0);
}

}  // namespace pyre
