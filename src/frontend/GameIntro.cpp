/*
 * Plays the intro. Initialiser fits the black mask over recKestrel, starts the intro music and
 * runs aniScroll to 0. Each scroll frame repaints the mask, and the scroll's end starts
 * aniLibelle. FrameResize fits the mask again when the frame changes size.
 */
#include "frontend/GameIntro.h"

#include "platform/scene/UiLoader.h"
#include "play/Sounds.h"

TGameIntro::TGameIntro(platform::Object* owner) : platform::Frame(owner) {
  platform::UiBinder b(*this);
  b.handler("FrameResize", &TGameIntro::FrameResize);
  b.handler("aniScrollProcess", &TGameIntro::aniScrollProcess);
  b.handler("aniScrollFinish", &TGameIntro::aniScrollFinish);
  b.load("gameintro");
  b.field(recFond, "recFond");
  b.field(recKestrel, "recKestrel");
  b.field(Layout1, "Layout1");
  b.field(Label1, "Label1");
  b.field(aniLibelle, "aniLibelle");
  b.field(recMasqueNoir, "recMasqueNoir");
  b.field(aniScroll, "aniScroll");
  b.field(MediaPlayerMusique, "MediaPlayerMusique");
  rapportLiaisons = b.report();
}

void TGameIntro::Initialiser() {
  ResizeIntro();
  chargerSon(MediaPlayerMusique, "Intro_Theme");
  MediaPlayerMusique->setVolume(0.7f);
  MediaPlayerMusique->play();
  aniScroll->stopValue = 0;
  aniScroll->start();
}

void TGameIntro::ResizeIntro() {
  recMasqueNoir->setPosition(recKestrel->x(), recKestrel->y());
  recMasqueNoir->setHeight(300);
  // Example: a logo 400 wide with a stroke 2 thick gives a mask 404 wide, the stroke counted on
  // both sides.
  recMasqueNoir->setWidth(recKestrel->width() + 2 * recMasqueNoir->stroke.thickness);
}

void TGameIntro::FrameResize(platform::Object* /*Sender*/) {
  ResizeIntro();
}

void TGameIntro::aniScrollProcess(platform::Object* /*Sender*/) {
  recMasqueNoir->repaint();
}

void TGameIntro::aniScrollFinish(platform::Object* /*Sender*/) {
  aniLibelle->start();
}
