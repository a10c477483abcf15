// The configuration file "config.dat": the player's options as 17 positional "key=value" lines.
//
// The file is a plain unit of values, tested without a window: the menu copies its option fields
// and the selections of its option controls into a TOptionsConfig, and back. Lines are taken by
// position and keys are never compared; every value that does not convert falls back on its own
// line, and a missing line leaves its option as it was, so a damaged file never stops the menu.
// Numbers are brought into the range the options offer (lives 1 to 5, opacity 0 to 1); a line
// too long to be one of ours, or a screen mode smaller than the smallest offered, is damaged.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelTypes.h"

// The options the file holds, as the menu shows them: fields, selected labels and label texts.
struct TOptionsConfig {
  // The six key actions, in the order of the file's lines 3 to 8.
  enum Touche { haut, bas, gauche, droite, saut, action };

  TDifficulte difficulte = TDifficulte::normal;
  int nbVie = 3;
  float opacity = 1.0f;
  // The label selected in each key list; empty when the list has no selection.
  std::array<std::string, 6> touches{"Up arrow",    "Down arrow", "Left arrow",
                                     "Right arrow", "Space",      "a"};
  int typeControle = 0;  // position in the control-type list: 0 keyboard, 1 joypad
  std::string btnJump, btnAction, btnPause;
  std::string libelleMusique = "ON";
  std::string libelleSon = "ON";
  std::string libelleResolution = "1920X1080";
  std::string libelleFPS = "OFF";
  bool showFPS = false;

  friend bool operator==(const TOptionsConfig&, const TOptionsConfig&) = default;
};

namespace config {

// The 34 key labels of the key lists, in list order.
const std::vector<std::string>& libellesTouches();
// The key code each action takes when its list has no selection.
int codeParDefaut(TOptionsConfig::Touche touche);

// The configuration folder: home/Kestrel/Tarvik/config, without a trailing separator.
std::string getCheminConfig();
// The file in that folder.
std::string getFichierConfig();

// A key label's code: the eight named keys by name in any case, else the character code of the
// first character after lower-casing; 0 for an empty label.
int getCodeTouche(std::string_view libelle);
// A code's label: the eight named keys, else the one-character text of that code.
std::string getLibelleTouche(int code);

// The file's 17 lines, in order, without line breaks.
std::vector<std::string> ecrireLignes(const TOptionsConfig& options);
// Applies the lines read from a file over `options`, line by line.
void lireLignes(const std::vector<std::string>& lignes, TOptionsConfig& options);

// Reads the file over `options`; a missing file changes nothing. Throws when the file exists
// but cannot be read.
void charger(TOptionsConfig& options);
// Writes the file, creating its folder; the old file is replaced at once or left whole. Throws
// platform::Exception when the folder or the file cannot be written.
void enregistrer(const TOptionsConfig& options);

}  // namespace config
