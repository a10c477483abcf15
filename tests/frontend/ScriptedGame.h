// One run of the game for the scripted flows: its window shown over a headless host, as the
// program starts it, driven by the development tool's step scripts; a snapshot of the window
// on demand. The pads a script connected are disconnected when the run ends, since the gamepad
// model keeps them for the whole process.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Application.h"
#include "playgame/GameScript.h"

struct Partie {
  Partie() {
    app.show(*fenetre);
    driver = {[this](double ms) { host.advance(app, ms); },
              [this]() -> const std::vector<std::string>& { return host.messages(); }};
  }
  ~Partie() {
    if (!app.closed()) app.close();
    const std::vector<int> pads = platform::Gamepad::connectedIds();
    for (int id : pads) platform::Gamepad::setConnected(id, false);
  }
  Partie(const Partie&) = delete;
  Partie& operator=(const Partie&) = delete;

  // Runs the steps, writing their snapshots into `dossierPhotos` when it is named.
  bool jouer(const std::string& script, const std::string& dossierPhotos = "") {
    playgame::ScriptRunner runner(app, *fenetre, driver, dossierPhotos);
    return runner.run(playgame::parseSteps(script));
  }
  platform::Bitmap photo() {
    auto image = platform::render::snapshotBitmap(*fenetre, static_cast<int>(fenetre->width()),
                                                  static_cast<int>(fenetre->height()));
    EXPECT_TRUE(image.has_value());
    return image ? *image : platform::Bitmap();
  }

  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> fenetre = std::make_unique<TfMain>();
  playgame::Driver driver;
};
