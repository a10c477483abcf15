/*
 * Wraps SDL_ttf to register font families from in-memory bytes and to open a font for each family,
 * bold face and pixel size on demand. It breaks text into lines at line feeds and by word wrap,
 * and rasterises the lines into white-on-transparent bitmaps. render looks up a cache keyed by the
 * text and its resolved settings before it calls layout, font and rasterize. The open fonts and
 * the cached pictures both record the frame they were last used. endFrame advances that counter
 * and frees entries unused for kUnusedFramesBeforeFree frames, so eviction depends on it being
 * called every frame.
 */
#include "platform/render/TextEngine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Resources.h"
#include "platform/core/Rtl.h"

namespace platform::render {

namespace {

// Glyph pictures not asked for during this many frames are freed.
constexpr std::uint64_t kUnusedFramesBeforeFree = 300;
constexpr int kLargestPixelSize = 400;

int pixelSizeOf(const TextSettings& style, float scale) {
  const long size = std::lround(style.size * scale);
  // Sizes are rounded and then clamped: size 12 at scale 2.5 gives 30, size 0.2 gives 1, and size
  // 200 at scale 3 gives 400.
  return static_cast<int>(std::clamp(size, 1L, static_cast<long>(kLargestPixelSize)));
}

int textWidth(TTF_Font* font, const std::string& text) {
  if (text.empty()) return 0;
  int width = 0;
  int height = 0;
  // A measuring failure counts as width 0.
  if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
  return width;
}

// Paragraphs of a text: every line feed (CR LF, LF or CR) starts one; a final break adds one.
std::vector<std::string> paragraphsOf(const std::string& text) {
  // Starting with one empty paragraph makes empty text yield one paragraph; "a\r\nb\n" yields "a",
  // "b" and "".
  std::vector<std::string> paragraphs(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // The LF of a CR LF pair is skipped so the pair starts only one paragraph.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      paragraphs.emplace_back();
    } else {
      paragraphs.back() += c;
    }
  }
  return paragraphs;
}

// Copies an ARGB8888 line picture into `target` at (left, top), clipped.
void blitLine(const SDL_Surface* line, Bitmap& target, int left, int top) {
  std::uint32_t* out = target.mutableData();
  for (int y = 0; y < line->h; ++y) {
    const int ty = top + y;
    if (ty < 0 || ty >= target.height()) continue;
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const Uint8*>(line->pixels) + static_cast<std::ptrdiff_t>(y) * line->pitch);
    for (int x = 0; x < line->w; ++x) {
      const int tx = left + x;
      if (tx < 0 || tx >= target.width()) continue;
      // Overlapping lines (tall glyphs) keep the stronger coverage.
      std::uint32_t& pixel = out[static_cast<std::size_t>(ty) * target.width() + tx];
      // Alpha bytes are compared, so a later line never erases glyph coverage an earlier, taller
      // line already put there.
      if ((row[x] >> 24) > (pixel >> 24)) pixel = row[x];
    }
  }
}

}  // namespace

TextEngine::TextEngine() {
  // ttfReady_ gates registration and the TTF_Quit in the destructor.
  ttfReady_ = TTF_Init() == 0;
}

TextEngine::~TextEngine() {
  // Fonts are closed before TTF_Quit shuts the library down.
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
  if (ttfReady_) TTF_Quit();
}

bool TextEngine::registerFamily(const std::string& family, std::vector<std::uint8_t> regularBytes,
                                std::vector<std::uint8_t> boldBytes) {
  if (!ttfReady_ || regularBytes.empty()) return false;
  // A font that SDL_ttf cannot open is refused now rather than at the first draw.
  SDL_RWops* probe = SDL_RWFromConstMem(regularBytes.data(), static_cast<int>(regularBytes.size()));
  TTF_Font* test = TTF_OpenFontRW(probe, 1, 12);
  if (test == nullptr) return false;
  TTF_CloseFont(test);

  Family entry;
  entry.regular = std::make_shared<std::vector<std::uint8_t>>(std::move(regularBytes));
  if (!boldBytes.empty()) {
    entry.bold = std::make_shared<std::vector<std::uint8_t>>(std::move(boldBytes));
  }
  // Keys are lower-cased here and in resolveFamily, so family lookup ignores case.
  const std::string key = lowerCase(family);
  // Fonts already open for this family read the bytes that the assignment below replaces, so they
  // are closed and dropped first.
  std::erase_if(fonts_, [&](auto& item) {
    if (std::get<0>(item.first) != key) return false;
    TTF_CloseFont(item.second.font);
    return true;
  });
  families_[key] = std::move(entry);
  if (defaultFamily_.empty()) defaultFamily_ = key;
  return true;
}

bool TextEngine::registerEmbeddedFonts() {
  const auto bytesOf = [](const char* name) {
    // A missing regular resource makes registerFamily return false; a missing bold one leads to
    // synthesised bold.
    if (!resourceExists(name)) return std::vector<std::uint8_t>{};
    const std::span<const std::uint8_t> bytes = openResource(name);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  };
  return registerFamily(kDefaultFamily, bytesOf(kDefaultFontResource),
                        bytesOf(kDefaultBoldFontResource));
}

TextEngine& sharedTextEngine() {
  static TextEngine engine;
  // A static local initialiser runs the registration once, on the first call.
  static const bool registered = engine.registerEmbeddedFonts();
  (void)registered;
  return engine;
}

const std::string* TextEngine::resolveFamily(const std::string& family) const {
  auto found = families_.find(lowerCase(family));
  if (found == families_.end()) found = families_.find(defaultFamily_);
  // The returned pointer is to the map's key, which stays valid while that family stays
  // registered.
  return found == families_.end() ? nullptr : &found->first;
}

TTF_Font* TextEngine::font(const TextSettings& style, int pixelSize) {
  const std::string* family = resolveFamily(style.family);
  if (family == nullptr) return nullptr;
  const Family& faces = families_.at(*family);
  // A real bold face is used only when the family has bold bytes; otherwise bold is synthesised
  // through the style bits below.
  const bool boldFace = style.bold && faces.bold != nullptr;
  // Keying on boldFace rather than style.bold lets a family without bold bytes share one open font
  // between plain and bold requests.
  const FontKey key{*family, boldFace, pixelSize};
  auto found = fonts_.find(key);
  TTF_Font* font = nullptr;
  if (found != fonts_.end()) {
    font = found->second.font;
    // Refreshing lastFrame keeps this size from being closed by endFrame.
    found->second.lastFrame = frame_;
  } else {
    const auto& bytes = boldFace ? *faces.bold : *faces.regular;
    // With freesrc 1 the RWops is freed when the font closes; the bytes stay owned by families_.
    font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                          pixelSize);
    if (font == nullptr) return nullptr;
    fonts_[key] = OpenFont{font, frame_};
  }
  int styleBits = TTF_STYLE_NORMAL;
  if (style.bold && !boldFace) styleBits |= TTF_STYLE_BOLD;
  if (style.strikeOut) styleBits |= TTF_STYLE_STRIKETHROUGH;
  // Plain, bold and strike-out requests can share one TTF_Font, so its style is reset on every
  // call, but only when it differs.
  if (TTF_GetFontStyle(font) != styleBits) TTF_SetFontStyle(font, styleBits);
  return font;
}

std::vector<std::string> TextEngine::wrapParagraph(TTF_Font* font, const std::string& paragraph,
                                                   int maxWidth) {
  // A non-positive width means no wrapping.
  if (maxWidth <= 0) return {paragraph};
  std::vector<std::string> lines;
  // The paragraph's leading blanks are part of its first line; blanks where a line breaks are not
  // carried over to the next one.
  const std::size_t firstWord = std::min(paragraph.find_first_not_of(' '), paragraph.size());
  std::string line = paragraph.substr(0, firstWord);
  bool lineStarted = false;
  for (const std::string& word : split(paragraph.substr(firstWord), ' ')) {
    const std::string candidate = lineStarted ? line + ' ' + word : line + word;
    // The first word is placed even when too wide: with maxWidth 50 and "aa bb" measuring 60, "aa"
    // fills the first line and "bb" starts the second.
    if (!lineStarted || textWidth(font, candidate) <= maxWidth) {
      line = candidate;
      lineStarted = !line.empty();
    } else {
      lines.push_back(line);
      line = word;
      lineStarted = !word.empty();
    }
  }
  // The last line is always pushed, so an empty paragraph still yields one empty line and keeps
  // its height.
  lines.push_back(line);
  return lines;
}

TextLayout TextEngine::layout(const std::string& text, const TextSettings& style, float maxWidth,
                              float scale) {
  TextLayout result;
  TTF_Font* face = font(style, pixelSizeOf(style, scale));
  if (face == nullptr || text.empty()) return result;
  result.lineHeight = TTF_FontLineSkip(face);
  // The wrap width is in font pixels: maxWidth 100 at scale 1.5 gives 150.
  const int wrapWidth = maxWidth > 0 ? static_cast<int>(std::floor(maxWidth * scale)) : 0;
  for (const std::string& paragraph : paragraphsOf(text)) {
    for (std::string& line : wrapParagraph(face, paragraph, wrapWidth)) {
      const int width = textWidth(face, line);
      result.width = std::max(result.width, width);
      result.lines.push_back({std::move(line), width});
    }
  }
  return result;
}

SizeF TextEngine::measure(const std::string& text, const TextSettings& style, float maxWidth) {
  // Without a registered family, the approximate measurer stands in.
  if (!hasFonts()) return ApproximateTextMeasurer().measure(text, style, maxWidth);
  // At scale 1 a pixel equals a unit.
  const TextLayout laidOut = layout(text, style, maxWidth, 1);
  return {static_cast<float>(laidOut.width), static_cast<float>(laidOut.height())};
}

Bitmap TextEngine::rasterize(TTF_Font* font, const TextLayout& layout, TextAlign alignment) {
  // The bitmap is at least 1x1 even when every line is empty.
  Bitmap result(std::max(layout.width, 1), std::max(layout.height(), 1));
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLayout::Line& line = layout.lines[i];
    // An empty line draws nothing but still takes its row, since each line is placed at i x
    // lineHeight.
    if (line.text.empty()) continue;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.text.c_str(), white);
    if (rendered == nullptr) continue;
    // Converting to ARGB8888 gives blitLine the layout it reads.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) continue;
    int left = 0;
    // With a widest line of 120 and this line at 80, Center places it at 20 and Trailing at 40.
    if (alignment == TextAlign::Center) left = (layout.width - line.width) / 2;
    if (alignment == TextAlign::Trailing) left = layout.width - line.width;
    blitLine(argb, result, left, static_cast<int>(i) * layout.lineHeight);
    SDL_FreeSurface(argb);
  }
  return result;
}

Bitmap TextEngine::render(const std::string& text, const TextSettings& style, float maxWidth,
                          float scale, TextAlign alignment) {
  if (text.empty()) return {};
  const int pixelSize = pixelSizeOf(style, scale);
  const std::string* family = resolveFamily(style.family);
  if (family == nullptr) return {};
  const int wrapWidth = maxWidth > 0 ? static_cast<int>(std::floor(maxWidth * scale)) : 0;
  // The key holds the resolved family, so unknown names that fall back share entries with the
  // default, and it holds the wrap width in pixels.
  const RenderKey key{text,
                      *family,
                      pixelSize,
                      style.bold,
                      style.strikeOut,
                      wrapWidth,
                      static_cast<int>(alignment)};
  auto found = rendered_.find(key);
  if (found != rendered_.end()) {
    found->second.lastFrame = frame_;
    return found->second.bitmap;
  }
  const TextLayout laidOut = layout(text, style, maxWidth, scale);
  // layout already opened this font at the same size, so this lookup finds it in fonts_.
  TTF_Font* face = font(style, pixelSize);
  if (face == nullptr || laidOut.lines.empty()) return {};
  Bitmap bitmap = rasterize(face, laidOut, alignment);
  // Only successful renders are cached, so a failure is tried again on the next call.
  rendered_[key] = Rendered{bitmap, frame_};
  return bitmap;
}

void TextEngine::endFrame() {
  // A picture last used at frame 10 is freed by the endFrame that brings frame_ to 310.
  ++frame_;
  std::erase_if(rendered_, [this](const auto& item) {
    return frame_ - item.second.lastFrame >= kUnusedFramesBeforeFree;
  });
  // A label under a scale animation asks for a new pixel size nearly every frame: sizes not
  // used for a while are closed again.
  std::erase_if(fonts_, [this](auto& item) {
    // Fonts use the same threshold as the picture cache.
    if (frame_ - item.second.lastFrame < kUnusedFramesBeforeFree) return false;
    TTF_CloseFont(item.second.font);
    return true;
  });
}

}  // namespace platform::render
