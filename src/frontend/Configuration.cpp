#include "frontend/Configuration.h"

#include <algorithm>

#include "frontend/GameFolders.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Rtl.h"

namespace config {

namespace {

struct ToucheNommee {
  const char* libelle;
  int code;
};

// The named keys carry their virtual-key codes; letters carry their character codes.
constexpr ToucheNommee kTouchesNommees[] = {
    {"Up arrow", 38}, {"Down arrow", 40}, {"Left arrow", 37}, {"Right arrow", 39},
    {"Space", 32},    {"CTRL", 17},       {"SHIFT", 16},      {"ENTER", 13},
};

constexpr int kCodesParDefaut[] = {38, 40, 37, 39, 32, 'a'};

constexpr const char* kClesTouches[] = {"up=", "down=", "left=", "right=", "jump=", "action="};

constexpr std::size_t kLignesAnciennes = 15;  // the oldest form stops before the resolution
constexpr std::size_t kLigneResolution = 15;
constexpr std::size_t kLigneFPS = 16;

// The longest line read: ten times the longest the game writes. A longer line is damaged.
constexpr std::size_t kLongueurLigneMax = 256;
// The numbers the options offer: lives, the front plane's opacity, and the smallest screen mode.
constexpr int kViesMin = 1, kViesMax = 5;
constexpr double kOpaciteMin = 0, kOpaciteMax = 1;
constexpr int kLargeurMin = 800, kHauteurMin = 600;

// The value of a line: the text between its first "=" and the next "=" or the end; a line
// without "=" has an empty value, and so has a damaged line too long to be one of ours, so
// that each option falls back as for a value that does not convert.
std::string valeur(const std::string& ligne) {
  if (ligne.size() > kLongueurLigneMax) return {};
  const auto egal = ligne.find('=');
  if (egal == std::string::npos) return {};
  const auto fin = ligne.find('=', egal + 1);
  return ligne.substr(egal + 1, fin == std::string::npos ? std::string::npos : fin - egal - 1);
}

// "ON" when the value reads as true; a number is true unless zero, anything unreadable is true.
std::string libelleOnOff(const std::string& texte) {
  return platform::strToBoolDef(texte, true) ? "ON" : "OFF";
}

std::string unOuZero(const std::string& libelle) {
  return platform::containsText(platform::upperCase(libelle), "ON") ? "1" : "0";
}

std::string codeDeListe(const TOptionsConfig& options, int touche) {
  const std::string& libelle = options.touches[static_cast<std::size_t>(touche)];
  if (libelle.empty()) return platform::intToStr(kCodesParDefaut[touche]);
  return platform::intToStr(getCodeTouche(libelle));
}

// The list entry equal to the code's label, or no selection.
std::string selectionPourCode(int code) {
  const std::string libelle = getLibelleTouche(code);
  for (const std::string& entree : libellesTouches()) {
    if (entree == libelle) return entree;
  }
  return {};
}

void lireDifficulte(const std::string& texte, TOptionsConfig& options) {
  const int n = platform::strToIntDef(texte, 0);
  if (n >= 0 && n <= 2) options.difficulte = static_cast<TDifficulte>(n);
}

// A screen mode "<width>x<height>" smaller than the smallest the options offer.
bool resolutionTropPetite(const std::string& texte) {
  const auto x = texte.find('x');
  int largeur = 0, hauteur = 0;
  return x != std::string::npos && platform::tryStrToInt(texte.substr(0, x), largeur) &&
         platform::tryStrToInt(texte.substr(x + 1), hauteur) &&
         (largeur < kLargeurMin || hauteur < kHauteurMin);
}

// "on" or "off" is the older form of the option; a mode too small for the game is a damaged
// line, which leaves the option as it was.
void lireResolution(const std::string& texte, TOptionsConfig& options) {
  if (resolutionTropPetite(texte)) return;
  const bool onOff = platform::sameText(texte, "on") || platform::sameText(texte, "off");
  options.libelleResolution = onOff ? "1280x720" : texte;
}

void lireFPS(const std::string& texte, TOptionsConfig& options) {
  options.showFPS = platform::strToBoolDef(texte, true);
  options.libelleFPS = options.showFPS ? "ON" : "OFF";
}

}  // namespace

const std::vector<std::string>& libellesTouches() {
  static const std::vector<std::string> libelles = [] {
    std::vector<std::string> l;
    for (const auto& t : kTouchesNommees) l.emplace_back(t.libelle);
    for (char c = 'a'; c <= 'z'; ++c) l.emplace_back(1, c);
    return l;
  }();
  return libelles;
}

int codeParDefaut(TOptionsConfig::Touche touche) {
  return kCodesParDefaut[touche];
}

std::string getCheminConfig() {
  return platform::joinPath(dossiers::getCheminTarvik(), "config");
}

std::string getFichierConfig() {
  return platform::joinPath(getCheminConfig(), "config.dat");
}

int getCodeTouche(std::string_view libelle) {
  const std::string minuscule = platform::lowerCase(libelle);
  if (minuscule.empty()) return 0;
  for (const auto& t : kTouchesNommees) {
    if (minuscule == platform::lowerCase(t.libelle)) return t.code;
  }
  return static_cast<unsigned char>(minuscule.front());
}

std::string getLibelleTouche(int code) {
  for (const auto& t : kTouchesNommees) {
    if (t.code == code) return t.libelle;
  }
  if (code <= 0 || code > 0x7F) return {};
  return std::string(1, static_cast<char>(code));
}

std::vector<std::string> ecrireLignes(const TOptionsConfig& o) {
  std::vector<std::string> l;
  l.push_back("difficulty=" + platform::intToStr(static_cast<int>(o.difficulte)));
  l.push_back("life=" + platform::intToStr(o.nbVie));
  l.push_back("opacity=" + platform::floatToStr(o.opacity));
  for (int t = 0; t < 6; ++t) l.push_back(kClesTouches[t] + codeDeListe(o, t));
  l.push_back("useJoypad=" + platform::intToStr(o.typeControle));
  l.push_back("btnJump=" + o.btnJump);
  l.push_back("btnAction=" + o.btnAction);
  l.push_back("btnPause=" + o.btnPause);
  l.push_back("musics=" + unOuZero(o.libelleMusique));
  l.push_back("sounds=" + unOuZero(o.libelleSon));
  l.push_back("fullscreen=" + platform::lowerCase(o.libelleResolution));
  l.push_back("showFPS=" + unOuZero(o.libelleFPS));
  return l;
}

void lireLignes(const std::vector<std::string>& lignes, TOptionsConfig& o) {
  // A line the file does not have leaves its option as it was.
  auto ligne = [&](std::size_t n) -> const std::string* {
    return n < lignes.size() ? &lignes[n] : nullptr;
  };
  if (auto* l = ligne(0)) lireDifficulte(valeur(*l), o);
  if (auto* l = ligne(1))
    o.nbVie = std::clamp(platform::strToIntDef(valeur(*l), 3), kViesMin, kViesMax);
  if (auto* l = ligne(2))
    o.opacity = static_cast<float>(
        std::clamp(platform::strToFloatDef(valeur(*l), 0.4), kOpaciteMin, kOpaciteMax));
  for (std::size_t t = 0; t < 6; ++t) {
    if (auto* l = ligne(3 + t))
      o.touches[t] = selectionPourCode(platform::strToIntDef(valeur(*l), 0));
  }
  if (auto* l = ligne(9)) o.typeControle = valeur(*l) == "1" ? 1 : 0;
  if (auto* l = ligne(10)) o.btnJump = valeur(*l);
  if (auto* l = ligne(11)) o.btnAction = valeur(*l);
  if (auto* l = ligne(12)) o.btnPause = valeur(*l);
  if (auto* l = ligne(13)) o.libelleMusique = libelleOnOff(valeur(*l));
  if (auto* l = ligne(14)) o.libelleSon = libelleOnOff(valeur(*l));
  if (lignes.size() > kLignesAnciennes) lireResolution(valeur(lignes[kLigneResolution]), o);
  if (lignes.size() > kLigneFPS) lireFPS(valeur(lignes[kLigneFPS]), o);
}

void charger(TOptionsConfig& options) {
  const std::string fichier = getFichierConfig();
  if (!platform::fileExists(fichier)) return;
  lireLignes(platform::readLines(fichier), options);
}

void enregistrer(const TOptionsConfig& options) {
  const std::string dossier = getCheminConfig();
  if (!platform::createFolders(dossier)) {
    throw platform::Exception("Cannot create the folder " + dossier);
  }
  std::string texte;
  for (const std::string& l : ecrireLignes(options)) texte += l + "\n";
  platform::writeFileAtomic(getFichierConfig(), texte);
}

}  // namespace config
