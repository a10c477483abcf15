// The save file "<name>.save": a player's progress as 47 positional text lines, scrambled into
// one line of digits and noise.
//
// A plain unit of values, tested without a window: the main window is a TProgression
// (frontend/Progression.h), and this unit turns a progression into the file's lines
// and the lines back into a progression. Reading is all or nothing: any line that does not convert
// throws TSauvegardeEndommagee before a single field is handed back, so a damaged file never
// leaves a game half loaded. The player's name reaches the file system only through an
// injective escape that always gives one file name inside the saves folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/Progression.h"
#include "platform/core/Errors.h"

namespace sauvegarde {

// The scrambler's offset parameters and its four noise characters. Changing any of them orphans
// every existing save: files written with other values can no longer be read.
inline constexpr std::uint16_t kParametreBrouillage1 = 173;
inline constexpr std::int32_t kParametreBrouillage2 = 1207;
inline constexpr std::string_view kAlphabetBruit = "#&*~";

inline constexpr std::size_t kNombreLignes = 47;
inline constexpr std::size_t kNombreLignesAncien = 43;  // an older file stops after line 42
inline constexpr const char* kExtension = ".save";
inline constexpr const char* kMessageEndommage = "This save file is damaged.";

// A save that cannot be read whole: too short, a number that does not convert, garbage digits.
class TSauvegardeEndommagee : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

// The world run being saved: the world word the map chose, its time, its one-life flag and
// whether the level just left gave up its console.
struct TVisite {
  std::string niveau;
  double tempsEcouleTotal = 0;  // date-time
  bool oneLife = false;
  bool consoleAttrapee = false;
};

// ---- Scrambler

// The offset every number of the scrambled text carries, from the two parameters.
int decalage(std::uint16_t parametre1, std::int32_t parametre2);
// Each UTF-16 code unit (in reverse order when `inverse`) as the decimal of unit + offset, then
// one to three noise characters. One line: no line break, no digit in the noise.
std::string brouiller(std::string_view texte, std::uint16_t parametre1, std::int32_t parametre2,
                      bool inverse);
// The inverse: runs of digits closed by any other character; a run still open at the end is
// dropped. A run too long for a code unit, or a unit outside 0..0xFFFF, throws
// TSauvegardeEndommagee.
std::string debrouiller(std::string_view texte, std::uint16_t parametre1, std::int32_t parametre2,
                        bool inverse);
// `longueur` characters drawn from `alphabet` by the save file's own generator, reseeded from
// the clock at each call.
std::string chaineAleatoire(int longueur, std::string_view alphabet);

// ---- File names

// The player's name as one file name without extension: "/", "\", ":", "%", control characters
// and DEL as %XX of their bytes, a leading "." (and every "." of "." and "..") as %2E, so the
// file is never hidden from the list; beyond 200 bytes, cut and ended by "~" and a hash of the
// whole name. Distinct names give distinct files, and a name always gives the same file.
std::string nomFichier(std::string_view playerName);
// The name a file name shows in the load list: every %XX turned back into its byte.
std::string nomAffiche(std::string_view nomDeFichier);
// The player's file in the saves folder.
std::string cheminSauvegarde(std::string_view playerName);
// The file names ("<x>.save") directly in the saves folder, in the listing's order.
std::vector<std::string> listerSauvegardes();

// ---- Lines

// "<OS name> (Version a.b.c)".
std::string getOS();
// Opens the worlds the console of the visited world opens (not Cave and Mountains in the demo
// edition), then the Castle exactly when the five other worlds are open.
void appliquerOuvertures(TProgression& p, const TVisite& visite, bool demo);
// The 47 lines of a save over `base` (an older file's lines, padded or cut to 47): every line
// of this save rewritten, the world lines of the other worlds kept. `date` is "yyyymmdd".
std::vector<std::string> ecrireLignes(std::vector<std::string> base, const TProgression& p,
                                      const TVisite& visite, const std::string& date,
                                      const std::string& os);
// The progression a file's lines give, starting from `actuelle` for what the file leaves alone
// (an unknown difficulty, the lines an older file lacks). The demo edition keeps Cave, Desert,
// Mountains and Castle closed. Every number is brought into the range the game can use (at
// least one life, a maximum energy of 1 to 200, an endurance of 0 to 1, ...), so whatever this
// accepts, ecrireLignes writes in a form it accepts again, giving the same progression. Throws
// TSauvegardeEndommagee, changing nothing.
TProgression lireLignes(const std::vector<std::string>& lignes, const TProgression& actuelle,
                        bool demo);
// The text the file holds: the lines joined, each ended by a line feed, scrambled, then a line
// feed.
std::string texteFichier(const std::vector<std::string>& lignes);
// A file's plain lines. Throws platform::Exception when it cannot be read, and
// TSauvegardeEndommagee when it does not unscramble.
std::vector<std::string> lireFichier(const std::string& chemin);
// The load panel's information, from the date (line 1) and the difficulty (line 3) alone: the
// difficulty, then the date as dd/mm/yyyy; empty for lines too few to hold both.
std::string infos(const std::vector<std::string>& lignes);

}  // namespace sauvegarde
