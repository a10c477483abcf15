// The scripted crossings of the worlds share one way of playing: the main window shown at the
// default display, a world's first level entered as the map enters it, keys held tick by tick
// as a player would hold them, each leg reaching its level's exit without losing a life, and
// the bonus stage played idle to its result and back to the map. The fixture holds that; each
// crossing keeps its own legs, key scripts and the checks of its world.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "Main.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"

namespace crossing {

struct Leg {
  const char* title;  // the level the leg is played in
  const char* keys;   // ends by acting on the level's exit and waiting for the next level
};

class WorldCrossing : public ::testing::Test {
 protected:
  // Shows the window at 1920 x 1080 at the easy difficulty, with three lives.
  void showWindow();
  // Enters `first` as the world map does, with `bonus` as its bonus stage ("" for none).
  void enterWorld(const std::string& first, const std::string& bonus);
  // Holds the script's keys tick by tick, then lets every key go.
  void play(const std::string& script);
  // Plays each leg in its level, checked by title, without the console yet or a life lost.
  void crossLegs(std::span<const Leg> legs);
  // The bonus stage, opened by the console caught in time, left idle until its minute is up.
  void playBonusStageToItsResult();
  // The result's button leads back to the map, and nothing was reported in a message box.
  void backToTheMap();

  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> window = std::make_unique<TfMain>();
};

}  // namespace crossing
