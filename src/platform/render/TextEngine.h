// Text through SDL2_ttf: fonts registered by family name, line breaking, measuring, and glyph
// pictures (white on transparent, tinted when drawn) cached by text and settings.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Types.h"
#include "platform/scene/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

// The family the game's labels ask for; the embedded font is registered under it.
inline constexpr const char* kDefaultFamily = "Halden Future";
inline constexpr const char* kDefaultFontResource = "haldenfuture";
inline constexpr const char* kDefaultBoldFontResource = "haldenfuture-bold";

// A text broken into lines: each line's text, width and horizontal offset, in pixels.
struct TextLayout {
  struct Line {
    std::string text;
    int width = 0;
  };
  std::vector<Line> lines;
  int lineHeight = 0;
  int width = 0;  // the widest line
  int height() const { return lineHeight * static_cast<int>(lines.size()); }
};

// Reads family, size (in the control's units), bold and strike-out from the settings.
class TextEngine final : public ITextMeasurer {
 public:
  TextEngine();
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Registers a family from TTF bytes; `boldBytes` may be empty (bold is then synthesised).
  // Returns false when the bytes are not a usable font. The first family registered is the
  // fallback for unknown names.
  bool registerFamily(const std::string& family, std::vector<std::uint8_t> regularBytes,
                      std::vector<std::uint8_t> boldBytes = {});
  // Registers "Halden Future" from the embedded fonts "haldenfuture" and "haldenfuture-bold".
  // Returns false (text then draws nothing) when the resources are missing.
  bool registerEmbeddedFonts();
  bool hasFonts() const { return !families_.empty(); }

  // The size a text takes in units: lines broken at line feeds and, when maxWidth > 0, between
  // words so that no line is wider than maxWidth.
  // Without fonts, the approximate measure.
  SizeF measure(const std::string& text, const TextSettings& style, float maxWidth) override;

  // Lays out a text drawn `scale` output pixels per unit (font pixel size = size x scale).
  TextLayout layout(const std::string& text, const TextSettings& style, float maxWidth,
                    float scale);

  // The glyphs of a laid-out text in white, each line placed by `alignment` across the widest
  // line; cached. Empty for an empty text or without fonts.
  Bitmap render(const std::string& text, const TextSettings& style, float maxWidth, float scale,
                TextAlign alignment);

  // Frees cached glyph pictures and font sizes not asked for a while (called once per frame).
  void endFrame();
  // Font sizes open now.
  std::size_t openFontCount() const { return fonts_.size(); }

 private:
  struct Family {
    std::shared_ptr<std::vector<std::uint8_t>> regular;
    std::shared_ptr<std::vector<std::uint8_t>> bold;
  };
  using FontKey = std::tuple<std::string, bool, int>;
  using RenderKey = std::tuple<std::string, std::string, int, bool, bool, int, int>;
  struct Rendered {
    Bitmap bitmap;
    std::uint64_t lastFrame = 0;
  };
  struct OpenFont {
    TTF_Font* font = nullptr;
    std::uint64_t lastFrame = 0;
  };

  const std::string* resolveFamily(const std::string& family) const;
  TTF_Font* font(const TextSettings& style, int pixelSize);
  std::vector<std::string> wrapParagraph(TTF_Font* font, const std::string& paragraph,
                                         int maxWidth);
  Bitmap rasterize(TTF_Font* font, const TextLayout& layout, TextAlign alignment);

  std::map<std::string, Family> families_;  // by lower-cased name
  std::string defaultFamily_;
  std::map<FontKey, OpenFont> fonts_;
  std::map<RenderKey, Rendered> rendered_;
  std::uint64_t frame_ = 0;
  bool ttfReady_ = false;
};

// One engine with the embedded fonts registered, for snapshots and the window.
TextEngine& sharedTextEngine();

}  // namespace platform::render
