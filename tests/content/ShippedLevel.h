// Reading the levels and pictures the game ships, for the tests of each world: a level as the
// game embeds it, the fields of its placement lists, where its exits stand, the checks every
// bonus stage passes, and how abruptly two columns of a repeating picture differ. The worlds'
// tests share these so each states only what its world adds.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "artlib/Canvas.h"

namespace shipped {

using nlohmann::json;

// The level `name` as the game embeds it.
json embeddedLevel(const std::string& name);

// `text` cut at each `separator`, empty fields kept.
std::vector<std::string> split(const std::string& text, char separator);

// The row (the grid line its bottom rests on) of the front-plane special leading to `target`;
// a failure and -1 where there is none.
int exitRow(const json& level, const std::string& target);

// A bonus stage asks thirty-five gold of a narrow shaft and shows its console, `prize`.
void expectBonusStage(const std::string& name, const std::string& prize);

// 1 where two pixels differ in opacity or clearly in colour, else 0.
int differ(art::Rgba p, art::Rgba q);

// How many pixels differ between columns `a` and `b` of a picture.
int columnsDiffer(const art::Canvas& c, int a, int b);

}  // namespace shipped
