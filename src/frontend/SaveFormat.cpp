/*
 * Turns a progression into the save file's fixed numbered lines, scrambles them into text, and
 * reads them back; it also turns a player's name into a file name and back. Writing goes through
 * ecrireLignes, which starts from the old file's lines, then texteFichier. Reading goes through
 * lireFichier, then lireLignes, which starts from the current progression. Every number read is
 * clamped to a range. A file too short, without a name or with a required field that is not a
 * number throws TSauvegardeEndommagee. The scrambling's noise comes from a generator of its own.
 */
#include "frontend/SaveFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frontend/GameFolders.h"
#include "frontend/Worlds.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Os.h"
#include "platform/core/Random.h"
#include "platform/core/Rtl.h"

namespace sauvegarde {

namespace {

// A longer name is cut and gets "~" plus 16 hexadecimal digits, so a file name has at most 200 + 1
// + 16 = 217 bytes before its extension.
constexpr std::size_t kLongueurNomMax = 200;  // bytes of an escaped name before it is capped
constexpr std::size_t kLigneNom = 0, kLigneDate = 1, kLigneOS = 2, kLigneDifficulte = 3,
                      kLigneEnergie = 4, kLigneEpee = 5, kLigneBottes = 6, kLigneVies = 7,
                      kLigneAcces = 8, kLigneMondes = 14, kLignePuissance = 28, kLigneDiamants = 29,
                      kLigneConsoles = 30, kLigneEnergieMax = 43, kLigneEndurance = 44,
                      kLignePoints = 45, kLigneDelais = 46;
constexpr int kDelaisParDefaut = 1000;

// The range the game can use for each number a save carries. The upper bounds lie beyond what
// any play reaches (the store's potions stop at 175 energy, the best sword strikes 4) and far
// enough below an int's end that the next life, diamond or kill never overflows.
template <typename T>
struct TPlage {
  // Both bounds are inclusive and are applied with std::clamp.
  T min, max;
};
constexpr TPlage<int> kPlageVies{1, 999};  // a save is written between worlds, never at 0 lives
// A value out of range is brought to the nearer bound, not refused: a diamond line of "-5" loads
// as 0.
constexpr TPlage<int> kPlageDiamants{0, 999'999};
constexpr TPlage<int> kPlagePoints{0, 999'999'999};
constexpr TPlage<int> kPlagePuissance{0, 4};
constexpr TPlage<int> kPlageDelais{1, 3'600'000};  // ms an enemy stays frozen
constexpr TPlage<double> kPlageEnergieMax{1, 200};
constexpr TPlage<double> kPlageEndurance{0, 1};  // the running cost; stamina potions lower it

// Pairs a line's key with the field it holds, so writing and reading loop over the same table;
// each table's order is its lines' order.
struct TDrapeau {
  const char* cle;
  bool TProgression::*champ;
};
// Lines 8 to 13.
constexpr TDrapeau kAcces[] = {
    {"jungle=", &TProgression::accesJungle},       {"village=", &TProgression::accesVillage},
    {"grotte=", &TProgression::accesGrotte},       {"desert=", &TProgression::accesDesert},
    {"montagnes=", &TProgression::accesMontagnes}, {"chateau=", &TProgression::accesChateau},
};
// Lines 30 to 42.
constexpr TDrapeau kConsoles[] = {
    {"nes=", &TProgression::aNes},
    {"ms=", &TProgression::aMS},
    {"pc=", &TProgression::aPC},
    {"md=", &TProgression::aMD},
    {"snes=", &TProgression::aSNES},
    {"super=", &TProgression::aSuper},
    {"neo=", &TProgression::aNeo},
    {"nesbonus=", &TProgression::aNesBonus},
    {"msbonus=", &TProgression::aMSBonus},
    {"pcbonus=", &TProgression::aPCBonus},
    {"mdbonus=", &TProgression::aMDBonus},
    {"snesbonus=", &TProgression::aSNESBonus},
    {"superbonus=", &TProgression::aSuperBonus},
};
// The access flags the demo edition's loader keeps closed.
constexpr bool TProgression::*kFermesEnDemo[] = {
    &TProgression::accesChateau, &TProgression::accesGrotte, &TProgression::accesDesert,
    &TProgression::accesMontagnes};

// The save file's own generator, apart from the game's, so saving never shifts play's draws.
platform::RandomGenerator& generateurBruit() {
  // Built on the first call and shared by chaineAleatoire and brouiller, so play's own draws are
  // never touched.
  static platform::RandomGenerator generateur;
  return generateur;
}

// The reader takes only "1" as true, so any other text loads as false.
std::string drapeau(bool valeur) {
  return valeur ? "1" : "0";
}

// The text between a line's first "=" and the next "=" or the end; empty without "=".
std::string valeur(const std::string& ligne) {
  const auto egal = ligne.find('=');
  if (egal == std::string::npos) return {};
  const auto fin = ligne.find('=', egal + 1);
  // "nes=1" gives "1", and "a=b=c" gives "b".
  return ligne.substr(egal + 1, fin == std::string::npos ? std::string::npos : fin - egal - 1);
}

// The player's name: everything after the first "=", so a name holding "=" loads back whole.
std::string valeurNom(const std::string& ligne) {
  const auto egal = ligne.find('=');
  // "name=a=b" gives "a=b".
  return egal == std::string::npos ? std::string() : ligne.substr(egal + 1);
}

// Used for fields a save must hold: text that is not a whole number marks the file damaged.
int entier(const std::string& texte) {
  int n = 0;
  if (!platform::tryStrToInt(texte, n)) throw TSauvegardeEndommagee(kMessageEndommage);
  return n;
}

int entier(const std::string& texte, TPlage<int> plage) {
  return std::clamp(entier(texte), plage.min, plage.max);
}

// Brought into range before it is narrowed to a float, which then never overflows.
float decimal(const std::string& texte, TPlage<double> plage) {
  double x = 0;
  if (!platform::tryStrToFloat(texte, x)) throw TSauvegardeEndommagee(kMessageEndommage);
  return static_cast<float>(std::clamp(x, plage.min, plage.max));
}

// The best sword owned decides the number, whatever the lower flags say.
int epee(const TProgression& p) {
  if (p.aEpee3) return 3;
  if (p.aEpee2) return 2;
  return p.aEpee ? 1 : 0;
}

// Inverse of epee: 3 sets all three flags and 2 sets the first two. A value outside 1 to 3, such
// as 5, clears all three.
void lireEpee(int niveauEpee, TProgression& p) {
  p.aEpee = niveauEpee >= 1 && niveauEpee <= 3;
  p.aEpee2 = niveauEpee == 2 || niveauEpee == 3;
  p.aEpee3 = niveauEpee == 3;
}

// Any other text leaves the difficulty the starting progression had.
void lireDifficulte(const std::string& texte, TProgression& p) {
  if (texte == "0") p.difficulte = TDifficulte::facile;
  if (texte == "1") p.difficulte = TDifficulte::normal;
  if (texte == "2") p.difficulte = TDifficulte::difficile;
}

// The world's pair of lines, at its place in the file (the world table's order differs).
void ecrireMonde(std::vector<std::string>& l, const mondes::TMondeJeu& monde,
                 const TVisite& visite) {
  const std::string mot = monde.mot;
  const auto k = static_cast<std::size_t>(monde.rangSauvegarde);
  // The world's key word starts both keys, and the total time spent is written as hours, minutes
  // and seconds.
  l[kLigneMondes + 2 * k] =
      mot + "temps=" + platform::formatDateTime("hh:nn:ss", visite.tempsEcouleTotal);
  // A oneLife visit is written as "-1".
  l[kLigneMondes + 2 * k + 1] = mot + "OneLife=" + (visite.oneLife ? "-1" : "0");
}

// The lines an older file carries beyond line 42, each only when the file has it.
void lireLignesRecentes(const std::vector<std::string>& l, TProgression& p) {
  if (l.size() > kLigneEnergieMax) p.maxEnergie = decimal(l[kLigneEnergieMax], kPlageEnergieMax);
  if (l.size() > kLigneEndurance) p.endurance = decimal(l[kLigneEndurance], kPlageEndurance);
  if (l.size() > kLignePoints) p.nbPoints = entier(l[kLignePoints], kPlagePoints);
  if (l.size() > kLigneDelais) {
    // Not a number gives 1000, and the result is still clamped to 1 to 3600000 ms.
    p.tEnnemiToucheDelais = std::clamp(platform::strToIntDef(l[kLigneDelais], kDelaisParDefaut),
                                       kPlageDelais.min, kPlageDelais.max);
  }
}

// Splits at line feeds only; the final line feed ends the last line and adds none.
std::vector<std::string> decouperLignes(const std::string& texte) {
  std::vector<std::string> lignes = platform::split(texte, '\n');
  // "a\nb\n" splits into "a", "b" and "", and the empty last piece is dropped, giving two lines.
  if (!texte.empty() && texte.back() == '\n') lignes.pop_back();
  // Empty text gives no line at all, rather than whatever a split of nothing returns.
  if (texte.empty()) lignes.clear();
  return lignes;
}

// The name without control characters: a line break in it would shift every line below.
std::string sansControle(const std::string& nom) {
  std::string propre;
  for (const char c : nom) {
    // Only bytes below 0x20 go: DEL and the bytes of UTF-8 characters (0x80 and up) stay.
    if (static_cast<unsigned char>(c) >= 0x20) propre += c;
  }
  return propre;
}

bool aEchapper(unsigned char c) {
  // '%' itself is escaped too, so every '%' in a file name starts an escape and nomAffiche reads
  // the name back unchanged.
  return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '%';
}

std::string pourcent(unsigned char c) {
  char code[4];
  // Gives "%" and two uppercase hexadecimal digits: '/' (0x2F) becomes "%2F". Four bytes hold the
  // three characters and the terminator.
  std::snprintf(code, sizeof code, "%%%02X", c);
  return code;
}

// FNV-1a over the name's bytes, as 16 hexadecimal digits.
std::string empreinte(std::string_view texte) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : texte) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  char hex[17];
  // Sixteen digits and the terminator.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

// Cuts an escaped name to at most `limite` bytes without splitting a %XX or a UTF-8 character.
std::size_t coupure(const std::string& echappe, std::size_t limite) {
  // Called only with a name longer than limite, so echappe[limite] exists.
  std::size_t fin = limite;
  while (fin > 0 && (static_cast<unsigned char>(echappe[fin]) & 0xC0) == 0x80) --fin;
  // A '%' one or two bytes before the cut starts an escape the cut would split, so the cut moves
  // before it. With '%' at 199 the cut is 199; with '%' at 198 it is 198.
  if (fin >= 1 && echappe[fin - 1] == '%') return fin - 1;
  if (fin >= 2 && echappe[fin - 2] == '%') return fin - 2;
  return fin;
}

// Either case of letter is taken; -1 marks a character that is no digit.
int chiffreHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scrambler

int decalage(std::uint16_t parametre1, std::int32_t parametre2) {
  // The offset lies between parametre1 and parametre1 + 999 whatever the sign of parametre2: 500
  // with -1234 gives 500 + 234 = 734.
  return parametre1 + std::abs(parametre2 % 1000);
}

std::string chaineAleatoire(int longueur, std::string_view alphabet) {
  platform::RandomGenerator& g = generateurBruit();
  g.randomize();
  std::string resultat;
  for (int i = 0; i < longueur; ++i) {
    // Each character is drawn from the alphabet with the file's own generator.
    resultat += alphabet[static_cast<std::size_t>(g.random(static_cast<int>(alphabet.size())))];
  }
  return resultat;
}

std::string brouiller(std::string_view texte, std::uint16_t parametre1, std::int32_t parametre2,
                      bool inverse) {
  // Works on UTF-16 units, so any character survives the round trip through debrouiller.
  std::u16string unites = platform::utf8ToUtf16(texte);
  if (inverse) std::reverse(unites.begin(), unites.end());
  const int offset = decalage(parametre1, parametre2);
  std::string resultat;
  for (const char16_t c : unites) {
    // Each unit is written as its value plus the offset in decimal: 'A' (65) with an offset of 734
    // gives "799". The noise that follows is all that separates it from the next number.
    resultat += std::to_string(static_cast<int>(c) + offset);
    resultat += chaineAleatoire(1 + generateurBruit().random(3), kAlphabetBruit);
  }
  return resultat;
}

std::string debrouiller(std::string_view texte, std::uint16_t parametre1, std::int32_t parametre2,
                        bool inverse) {
  const int offset = decalage(parametre1, parametre2);
  // No valid number has more digits than 0xFFFF plus the offset; with 734 that is 66269, five
  // digits. A longer run is damage, and the check also keeps stoi from overflowing.
  const std::size_t chiffresMax = std::to_string(0xFFFF + offset).size();
  std::u16string resultat;
  std::string run;
  for (const char c : texte) {
    if (c >= '0' && c <= '9') {
      run += c;
      if (run.size() > chiffresMax) throw TSauvegardeEndommagee(kMessageEndommage);
      continue;
    }
    // Noise characters with no number before them are skipped. A digit run is decoded only once a
    // non-digit follows it.
    if (run.empty()) continue;
    const int unite = std::stoi(run) - offset;
    // A number below the offset or beyond one UTF-16 unit cannot come from brouiller.
    if (unite < 0 || unite > 0xFFFF) throw TSauvegardeEndommagee(kMessageEndommage);
    resultat += static_cast<char16_t>(unite);
    run.clear();
  }
  if (inverse) std::reverse(resultat.begin(), resultat.end());
  return platform::utf16ToUtf8(resultat);
}

// ---------------------------------------------------------------------------------------------
// File names

std::string nomFichier(std::string_view playerName) {
  // A name made of one or two dots is escaped whole, so the file name is never "." or "..".
  const bool queDesPoints = !playerName.empty() && playerName.size() <= 2 &&
                            playerName.find_first_not_of('.') == std::string_view::npos;
  std::string echappe;
  for (std::size_t i = 0; i < playerName.size(); ++i) {
    const auto c = static_cast<unsigned char>(playerName[i]);
    // A leading dot is always escaped: ".a" becomes "%2Ea", while "a.b" stays as it is.
    const bool pointCache = c == '.' && (i == 0 || queDesPoints);
    echappe += aEchapper(c) || pointCache ? pourcent(c) : std::string(1, static_cast<char>(c));
  }
  if (echappe.size() <= kLongueurNomMax) return echappe;
  // The hash is taken over the unescaped name, so long names that share their first 200 escaped
  // bytes still get different file names as long as their hashes differ.
  return echappe.substr(0, coupure(echappe, kLongueurNomMax)) + "~" + empreinte(playerName);
}

std::string nomAffiche(std::string_view nomDeFichier) {
  std::string nom;
  for (std::size_t i = 0; i < nomDeFichier.size(); ++i) {
    // Only a '%' followed by two hexadecimal digits is decoded: "%2F" gives '/', while a '%'
    // without them stays as it is.
    if (nomDeFichier[i] == '%' && i + 2 < nomDeFichier.size() &&
        chiffreHexa(nomDeFichier[i + 1]) >= 0 && chiffreHexa(nomDeFichier[i + 2]) >= 0) {
      nom += static_cast<char>(chiffreHexa(nomDeFichier[i + 1]) * 16 +
                               chiffreHexa(nomDeFichier[i + 2]));
      i += 2;
    } else {
      nom += nomDeFichier[i];
    }
  }
  return nom;
}

std::string cheminSauvegarde(std::string_view playerName) {
  return platform::joinPath(dossiers::getCheminSauvegardes(), nomFichier(playerName) + kExtension);
}

std::vector<std::string> listerSauvegardes() {
  return platform::listFiles(dossiers::getCheminSauvegardes(), std::string("*") + kExtension);
}

// ---------------------------------------------------------------------------------------------
// Lines

std::string getOS() {
  return platform::osDescription();
}

// Opens the worlds that the world just visited unlocks, and only when its console was caught. In
// the demo a world's first opening is skipped when it is marked ouvre1HorsDemo.
void appliquerOuvertures(TProgression& p, const TVisite& visite, bool demo) {
  for (const mondes::TMondeJeu& monde : mondes::kMondes) {
    if (visite.niveau != monde.mot || !visite.consoleAttrapee) continue;
    if (monde.ouvre1 != nullptr && !(demo && monde.ouvre1HorsDemo)) p.*monde.ouvre1 = true;
    if (monde.ouvre2 != nullptr) p.*monde.ouvre2 = true;
  }
  // The castle opens exactly when every other world that can be closed is open.
  bool autresOuverts = true;
  // Worlds without an access flag take no part. accesChateau is overwritten on every call,
  // whatever it held.
  for (const mondes::TMondeJeu& monde : mondes::kMondes) {
    if (monde.monde != TMonde::chateau && monde.acces != nullptr)
      autresOuverts = autresOuverts && p.*monde.acces;
  }
  p.accesChateau = autresOuverts;
}

std::vector<std::string> ecrireLignes(std::vector<std::string> l, const TProgression& p,
                                      const TVisite& visite, const std::string& date,
                                      const std::string& os) {
  // Starting from the old file's lines keeps the other worlds' time lines; resize pads a new or
  // short file with empty lines.
  l.resize(kNombreLignes);
  l[kLigneNom] = "name=" + sansControle(p.playerName);
  l[kLigneDate] = "date=" + date;
  l[kLigneOS] = "OS=" + os;
  l[kLigneDifficulte] = "difficulty=" + platform::intToStr(static_cast<int>(p.difficulte));
  // Line 4 is read as a whole number: a fraction of the maximum energy lives on line 43 only.
  l[kLigneEnergie] = "nbMaxEnergy=" + platform::intToStr(std::lround(p.maxEnergie));
  l[kLigneEpee] = "sword=" + platform::intToStr(epee(p));
  l[kLigneBottes] = "boot=" + drapeau(p.aSuperBottes);
  l[kLigneVies] = "nbVie=" + platform::intToStr(p.nbVie);
  for (const mondes::TMondeJeu& monde : mondes::kMondes) {
    // Only the world being left rewrites its pair of lines.
    if (visite.niveau == monde.mot) ecrireMonde(l, monde, visite);
  }
  for (std::size_t i = 0; i < std::size(kAcces); ++i) {
    l[kLigneAcces + i] = kAcces[i].cle + drapeau(p.*kAcces[i].champ);
  }
  l[kLignePuissance] = "puissanceEpee=" + platform::intToStr(p.puissanceEpee);
  l[kLigneDiamants] = "nbBonus=" + platform::intToStr(p.nbBonus);
  for (std::size_t i = 0; i < std::size(kConsoles); ++i) {
    l[kLigneConsoles + i] = kConsoles[i].cle + drapeau(p.*kConsoles[i].champ);
  }
  l[kLigneEnergieMax] = platform::floatToStr(p.maxEnergie);
  l[kLigneEndurance] = platform::floatToStr(p.endurance);
  l[kLignePoints] = platform::intToStr(p.nbPoints);
  l[kLigneDelais] = platform::intToStr(p.tEnnemiToucheDelais);
  return l;
}

TProgression lireLignes(const std::vector<std::string>& l, const TProgression& actuelle,
                        bool demo) {
  // The oldest format's line count is the least a file may have; fewer lines mean damage.
  if (l.size() < kNombreLignesAncien) throw TSauvegardeEndommagee(kMessageEndommage);
  // Starting from the current progression keeps every field that the file does not carry.
  TProgression p = actuelle;
  p.playerName = valeurNom(l[kLigneNom]);
  if (p.playerName.empty()) throw TSauvegardeEndommagee(kMessageEndommage);
  lireDifficulte(valeur(l[kLigneDifficulte]), p);
  for (std::size_t i = 0; i < std::size(kAcces); ++i) {
    p.*kAcces[i].champ = valeur(l[kLigneAcces + i]) == "1";
  }
  // The closing comes after the flags are read, so the demo closes these four worlds whatever the
  // file says.
  if (demo) {
    for (bool TProgression::*ferme : kFermesEnDemo) p.*ferme = false;
  }
  lireEpee(entier(valeur(l[kLigneEpee])), p);
  p.aSuperBottes = valeur(l[kLigneBottes]) == "1";
  p.nbVie = entier(valeur(l[kLigneVies]), kPlageVies);
  p.nbBonus = entier(valeur(l[kLigneDiamants]), kPlageDiamants);
  p.puissanceEpee = entier(valeur(l[kLignePuissance]), kPlagePuissance);
  p.maxEnergie = static_cast<float>(std::clamp<double>(entier(valeur(l[kLigneEnergie])),
                                                       kPlageEnergieMax.min, kPlageEnergieMax.max));
  for (std::size_t i = 0; i < std::size(kConsoles); ++i) {
    p.*kConsoles[i].champ = valeur(l[kLigneConsoles + i]) == "1";
  }
  lireLignesRecentes(l, p);
  return p;
}

std::string texteFichier(const std::vector<std::string>& lignes) {
  std::string clair;
  for (const std::string& ligne : lignes) clair += ligne + "\n";
  // The whole text is reversed and scrambled. The final line feed lies outside the scramble, and
  // being no digit, it is skipped on reading.
  return brouiller(clair, kParametreBrouillage1, kParametreBrouillage2, true) + "\n";
}

std::vector<std::string> lireFichier(const std::string& chemin) {
  const std::string texte = platform::readTextFile(chemin);
  return decouperLignes(debrouiller(texte, kParametreBrouillage1, kParametreBrouillage2, true));
}

std::string infos(const std::vector<std::string>& lignes) {
  static const char* const kDifficultes[] = {"easy", "normal", "hard"};
  // A file too short to hold a difficulty gives no text; the date line comes before the
  // difficulty, so it exists too.
  if (lignes.size() <= kLigneDifficulte) return {};
  std::string texte;
  const std::string difficulte = valeur(lignes[kLigneDifficulte]);
  for (int d = 0; d < 3; ++d) {
    // Only "0", "1" and "2" name a difficulty; any other value leaves the difficulty part empty.
    if (difficulte == platform::intToStr(d))
      texte = std::string("Difficulty:\n   ") + kDifficultes[d];
  }
  const std::string date = valeur(lignes[kLigneDate]);
  // Day, month, year from "yyyymmdd"; a short date shows only the characters it has.
  const auto partie = [&](std::size_t debut, std::size_t longueur) {
    // Characters 6 and 7 give the day, 4 and 5 the month, and 0 to 3 the year; a part that starts
    // past the date's end is empty.
    return debut < date.size() ? date.substr(debut, longueur) : std::string();
  };
  return texte + "\n\nDate: \n   " + partie(6, 2) + "/" + partie(4, 2) + "/" + partie(0, 4);
}

}  // namespace sauvegarde
