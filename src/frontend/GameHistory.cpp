/*
 * Plays the story screen as a chain of animations, where each finish handler starts the next step.
 * The constructor binds handlers by name, loads the "gamehistory" definition and then binds the
 * controls. initialiser resets every control the chain changes and starts the ring's turn. The
 * chain then runs from the ring turning, to the sky darkening, to the thief descending, to the
 * ring shrinking, to the thief climbing off. Layout7Resized is independent of the chain and refits
 * the drawing at every resize.
 */
#include "frontend/GameHistory.h"

#include <string>

#include "frontend/DesignFit.h"
#include "platform/scene/UiLoader.h"

using platform::Object;

namespace {

constexpr float kVolumeMusique = 0.7f;
// The thief waits above the screen, lands a little above the ring's centre and climbs off.
constexpr float kVoleurDepartX = 100, kVoleurDepartY = -256;
constexpr float kVoleurAuDessusDuPivot = 20;
constexpr float kVoleurRemonteY = -150;
// The hero's bubble stands this far above the ring's centre.
constexpr float kBulleAuDessusDuPivot = 138;

// The daylight sky, and the night it darkens to once the ring has turned.
constexpr platform::GradientColors kCielJour{0xFF00008B, 0xFF1E90FF};
constexpr platform::GradientColors kCielNuit{0xFF000000, 0xFF191970};

}  // namespace

TGameHistory::TGameHistory(Object* owner) : platform::Frame(owner) {
  platform::UiBinder b(*this);
  b.handler("aniConsolesProcess", &TGameHistory::aniConsolesProcess);
  b.handler("aniConsolesFinish", &TGameHistory::aniConsolesFinish);
  b.handler("aniGradientFinish", &TGameHistory::aniGradientFinish);
  b.handler("aniVoleurDescendFinish", &TGameHistory::aniVoleurDescendFinish);
  b.handler("aniVolProcess", &TGameHistory::aniVolProcess);
  b.handler("aniVolFinish", &TGameHistory::aniVolFinish);
  b.handler("aniVoleurRemonteFinish", &TGameHistory::aniVoleurRemonteFinish);
  b.handler("Layout7Resized", &TGameHistory::Layout7Resized);
  b.load("gamehistory");
  b.field(Rectangle1, "Rectangle1");
  b.field(aniGradient, "aniGradient");
  b.field(Layout7, "Layout7");
  b.field(layDessin, "layDessin");
  b.field(Layout1, "Layout1");
  // The seven consoles bind by index: consoles[0] to Image1, up to consoles[6] to Image7.
  for (std::size_t i = 0; i < consoles.size(); ++i)
    b.field(consoles[i], "Image" + std::to_string(i + 1));
  b.field(aniConsoles, "aniConsoles");
  b.field(aniVol, "aniVol");
  b.field(Layout3, "Layout3");
  b.field(CalloutRectangle1, "CalloutRectangle1");
  b.field(Image8, "Image8");
  b.field(lblHistory, "lblHistory");
  b.field(imgVoleur, "imgVoleur");
  b.field(aniVoleur, "aniVoleur");
  b.field(aniVoleurDescend, "aniVoleurDescend");
  b.field(aniVoleurRemonte, "aniVoleurRemonte");
  b.field(CalloutRectangle2, "CalloutRectangle2");
  b.field(btnPlay, "btnPlay");
  b.field(lblPlay, "lblPlay");
  b.field(glowEffectJoypad, "glowEffectJoypad");
  b.field(mpMusique, "mpMusique");
  b.field(mpClic, "mpClic");
  rapportLiaisons = b.report();
}

void TGameHistory::initialiser() {
  // Layout1's y is the ring's pivot, and the bubble and the thief's landing are placed from it.
  // For example, a pivot at 400 puts the bubble at 262 and the thief's stop at 380.
  const float pivotY = Layout1->y();
  Layout3->setY(pivotY - kBulleAuDessusDuPivot);
  imgVoleur->setVisible(false);
  imgVoleur->setPosition(kVoleurDepartX, kVoleurDepartY);
  // The descent starts from the y just set (-256), so it always begins above the screen.
  aniVoleurDescend->startValue = imgVoleur->y();
  aniVoleurDescend->stopValue = pivotY - kVoleurAuDessusDuPivot;
  aniVoleurRemonte->stopValue = kVoleurRemonteY;
  // Restores the size that aniVolProcess shrank on an earlier run of the chain.
  Layout1->setScale(1, 1);
  mpMusique->setVolume(kVolumeMusique);
  // The music plays only when the menu's music option is on.
  if (musiques) mpMusique->play();
  CalloutRectangle2->setVisible(false);
  // The sky is set back to day because aniGradient leaves it at night.
  Rectangle1->fill.gradient.start.color = kCielJour.start;
  Rectangle1->fill.gradient.stop.color = kCielJour.stop;
  aniGradient->startValue = kCielJour;
  aniGradient->stopValue = kCielNuit;
  aniConsoles->start();
  lblPlay->setText("Skip story");
  lblHistory->setText(
      "Hello !\nI'm Tarvik and I'm a retrogaming fan. I'm proud to show you my collection of "
      "video game consoles.");
}

// The pictures stay upright while the ring turns.
void TGameHistory::aniConsolesProcess(Object* /*Sender*/) {
  // Counter-rotates each picture: with the ring at 30 degrees, each console turns -30 degrees.
  for (platform::Image* console : consoles) console->setRotationAngle(-Layout1->rotationAngle());
}

void TGameHistory::aniConsolesFinish(Object* /*Sender*/) {
  aniGradient->start();
  lblHistory->setText("Hey ? What's happening ?");
}

void TGameHistory::aniGradientFinish(Object* /*Sender*/) {
  // The thief is shown only once the sky has turned to night.
  imgVoleur->setVisible(true);
  aniVoleur->start();
  aniVoleurDescend->start();
}

void TGameHistory::aniVoleurDescendFinish(Object* /*Sender*/) {
  lblHistory->setText("...");
  CalloutRectangle2->setVisible(true);
  aniVol->start();
}

// The ring shrinks evenly: its height follows its width.
void TGameHistory::aniVolProcess(Object* /*Sender*/) {
  // On each step, the y scale takes the current x scale.
  Layout1->setScale(Layout1->scaleX(), Layout1->scaleX());
}

void TGameHistory::aniVolFinish(Object* /*Sender*/) {
  // The thief's bubble closes before he climbs off.
  CalloutRectangle2->setVisible(false);
  aniVoleurRemonte->start();
}

void TGameHistory::aniVoleurRemonteFinish(Object* /*Sender*/) {
  lblHistory->setText(
      "Oh no !!!\nI need you to find my game consoles !\nPress the START button to begin the "
      "adventure.");
  lblPlay->setText("START");
  // The thief is hidden once he has climbed off, and the button turns from skipping the story to
  // starting the game.
  imgVoleur->setVisible(false);
}

void TGameHistory::Layout7Resized(Object* /*Sender*/) {
  // Layout7 is the zone and layDessin the drawing fitted inside it.
  ecrans::ajusterDessin(*layDessin, *Layout7);
}
