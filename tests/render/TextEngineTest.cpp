// Text measuring and layout with the embedded font.
#include <gtest/gtest.h>

#include "platform/render/TextEngine.h"

using namespace platform;
using platform::render::TextEngine;

namespace {

// Only the family and size are set, so every test here measures and draws with the same family at
// the size it asks for.
TextSettings sized(float size) {
  TextSettings settings;
  settings.family = "Halden Future";
  settings.size = size;
  return settings;
}

}  // namespace

TEST(TextEngineTest, MeasuresLinesWrapsAndFallsBackToTheDefaultFamily) {
  TextEngine engine;
  ASSERT_TRUE(engine.registerEmbeddedFonts()) << "the embedded font is missing";
  const TextSettings regular = sized(20);

  // A width limit of 0 is how these tests measure or draw text without wrapping; the 150 below is
  // what makes the story wrap.
  const SizeF one = engine.measure("00:30", regular, 0);
  EXPECT_GT(one.width, 20);
  EXPECT_GT(one.height, 15);
  EXPECT_GT(engine.measure("00:30 00:30", regular, 0).width, one.width);
  EXPECT_EQ(engine.measure("", regular, 0).width, 0);

  const SizeF twoLines = engine.measure("00:30\n00:30", regular, 0);
  // Exactly twice one line's height and the same width: line heights add with no extra gap, and
  // the width is that of the widest line.
  EXPECT_FLOAT_EQ(twoLines.height, 2 * one.height);
  EXPECT_FLOAT_EQ(twoLines.width, one.width);

  const std::string story = "You need to get the console before the end of the level";
  const SizeF wrapped = engine.measure(story, regular, 150);
  EXPECT_LE(wrapped.width, 150);
  // At least three lines' height means the story has to break at least twice to fit in 150 units.
  EXPECT_GE(wrapped.height, 3 * one.height);

  TextSettings unknown = regular;
  unknown.family = "No Such Family";
  // An unregistered family gives exactly the regular measure, so the engine falls back to the
  // default family.
  EXPECT_EQ(engine.measure(story, unknown, 0), engine.measure(story, regular, 0));

  TextSettings bold = regular;
  bold.bold = true;
  EXPECT_GT(engine.measure(story, bold, 0).width, engine.measure(story, regular, 0).width);
  // Doubling the size from 20 to 40 must give more than 1.8 times the line height, leaving room
  // for rounding instead of asking for exactly 2.
  EXPECT_GT(engine.measure(story, sized(40), 0).height, 1.8f * one.height);
}

TEST(TextEngineTest, RenderedTextIsWhiteGlyphsAlignedPerLine) {
  TextEngine engine;
  ASSERT_TRUE(engine.registerEmbeddedFonts());
  const TextSettings settings = sized(16);
  // Scale 1 with no width limit; the wide "WWWWWW" line sets the bitmap's width, so the short "I"
  // line shows where trailing alignment puts it.
  const Bitmap glyphs = engine.render("WWWWWW\nI", settings, 0, 1, TextAlign::Trailing);
  ASSERT_FALSE(glyphs.isEmpty());
  const render::TextLayout layout = engine.layout("WWWWWW\nI", settings, 0, 1);
  ASSERT_EQ(layout.lines.size(), 2u);
  // The short second line sits at the right: nothing drawn in its left half.
  int leftInk = 0;
  int rightInk = 0;
  // Starting at layout.lineHeight skips the first line, so only the "I" line is scanned.
  for (int y = layout.lineHeight; y < glyphs.height(); ++y) {
    for (int x = 0; x < glyphs.width(); ++x) {
      const AlphaColor c = glyphs.pixel(x, y);
      // Pixels under half alpha are skipped, so faint antialiased edges do not count as ink.
      if (alphaOf(c) < 128) continue;
      EXPECT_EQ(c & 0x00FFFFFFu, 0x00FFFFFFu) << "glyphs are white, tinted when drawn";
      (x < glyphs.width() / 2 ? leftInk : rightInk)++;
    }
  }
  EXPECT_EQ(leftInk, 0);
  EXPECT_GT(rightInk, 0);
}

// Leading blanks of a line are part of its text, wrapped or not: "   hard" is drawn three blanks
// in from "Difficulty:". Blanks where a long line breaks do not start the next line.
TEST(TextEngineTest, LeadingBlanksOfALineAreKeptWhenWrapping) {
  TextEngine engine;
  ASSERT_TRUE(engine.registerEmbeddedFonts());
  const TextSettings settings = sized(14);
  const std::string infos = "Difficulty:\n   hard\n\nDate: \n   15/03/2024";
  // The same text is laid out with no limit and with a limit of 150; its leading blanks must
  // survive both ways.
  for (const float largeur : {0.0f, 150.0f}) {
    SCOPED_TRACE(largeur);
    const render::TextLayout layout = engine.layout(infos, settings, largeur, 1);
    // Five lines: the empty line between "   hard" and "Date: " counts as one.
    ASSERT_EQ(layout.lines.size(), 5u);
    EXPECT_EQ(layout.lines[1].text, "   hard");
    EXPECT_EQ(layout.lines[4].text, "   15/03/2024");
    EXPECT_GT(layout.lines[1].width, engine.layout("hard", settings, 0, 1).width);
    // The glyphs of the indented line start right of the unindented one's.
    const auto premiereEncre = [&](const std::string& texte) {
      const Bitmap b = engine.render(texte, settings, largeur, 1, TextAlign::Leading);
      for (int x = 0; x < b.width(); ++x)
        for (int y = 0; y < b.height(); ++y)
          if (alphaOf(b.pixel(x, y)) >= 128) return x;
      return -1;
    };
    // More than 5 pixels to the right, so the three blanks move the glyphs by more than rounding
    // could.
    EXPECT_GT(premiereEncre("   hard"), premiereEncre("hard") + 5);
  }
  const render::TextLayout coupe =
      engine.layout("  Run when you have  a super boots", settings, 60, 1);
  ASSERT_GT(coupe.lines.size(), 2u);
  // rfind at position 0 checks that the first line still starts with the two leading blanks.
  EXPECT_EQ(coupe.lines[0].text.rfind("  ", 0), 0u);
  for (std::size_t i = 1; i < coupe.lines.size(); ++i)
    EXPECT_NE(coupe.lines[i].text.front(), ' ') << coupe.lines[i].text;
}

TEST(TextEngineTest, WithoutAUsableFontMeasuresApproximatelyAndDrawsNothing) {
  TextEngine engine;
  // Four bytes are not a font, so registration fails and the engine is left with no font at all.
  EXPECT_FALSE(engine.registerFamily("Broken", {1, 2, 3, 4}));
  EXPECT_FALSE(engine.hasFonts());
  const TextSettings settings = sized(10);
  EXPECT_EQ(engine.measure("abcd", settings, 0),
            ApproximateTextMeasurer().measure("abcd", settings, 0));
  EXPECT_TRUE(engine.render("abcd", settings, 0, 1, TextAlign::Leading).isEmpty());
}

TEST(TextEngineTest, FontSizesOfAScaleAnimationAreClosedWhenNoLongerUsed) {
  TextEngine engine;
  ASSERT_TRUE(engine.registerEmbeddedFonts());
  const TextSettings settings = sized(16);
  // The scales run 0.05, 0.10 … 2.0, each rendered once and followed by endFrame, so each one
  // opens a font at its own size.
  for (int step = 1; step <= 40; ++step) {  // a label growing from scale 0.05 to 2
    engine.render("Store", settings, 0, 0.05f * static_cast<float>(step), TextAlign::Leading);
    engine.endFrame();
  }
  EXPECT_GT(engine.openFontCount(), 30u);
  // After 400 frames with nothing rendered, every size is closed; rendering at scale 1 afterwards
  // still draws, so a closed size is opened again when it is needed.
  for (int frame = 0; frame < 400; ++frame) engine.endFrame();
  EXPECT_EQ(engine.openFontCount(), 0u);
  EXPECT_FALSE(engine.render("Store", settings, 0, 1, TextAlign::Leading).isEmpty());
}
