#include "frontend/HighScores.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/core/Files.h"
#include "platform/core/Rtl.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS highscores(id INTEGER PRIMARY KEY, nom TEXT NOT NULL, "
    "score INTEGER NOT NULL, jour TEXT NOT NULL, difficulte INTEGER NOT NULL)";
constexpr const char* kLecture = "SELECT nom, score, jour, difficulte FROM highscores ORDER BY id";
constexpr const char* kAjout =
    "INSERT INTO highscores(nom, score, jour, difficulte) VALUES(?1, ?2, ?3, ?4)";
constexpr int kAttenteVerrouMs = 2000;

struct FermerBase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinirRequete {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Base = std::unique_ptr<sqlite3, FermerBase>;
using Requete = std::unique_ptr<sqlite3_stmt, FinirRequete>;

Base ouvrir(const std::string& fichier, int drapeaux) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(fichier.c_str(), &db, drapeaux, nullptr);
  Base base(db);
  if (rc != SQLITE_OK) return nullptr;
  sqlite3_busy_timeout(db, kAttenteVerrouMs);
  return base;
}

Requete preparer(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return nullptr;
  return Requete(s);
}

std::string jourEnTexte(platform::TDateTime jour) {
  return platform::formatDateTime("yyyy-mm-dd", jour);
}

// "yyyy-mm-dd" as a day; false for any other text or a day that does not exist.
bool texteEnJour(const std::string& texte, platform::TDateTime& jour) {
  int a = 0, m = 0, j = 0;
  char reste = 0;
  if (std::sscanf(texte.c_str(), "%4d-%2d-%2d%c", &a, &m, &j, &reste) != 3) return false;
  try {
    jour = platform::encodeDate(a, m, j);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// One row of the reading query; false when a column is not of its kind.
bool lireLigne(sqlite3_stmt* s, TLigneScore& ligne) {
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_INTEGER ||
      sqlite3_column_type(s, 3) != SQLITE_INTEGER || sqlite3_column_type(s, 2) != SQLITE_TEXT) {
    return false;
  }
  const auto* nom = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  const auto* jour = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
  const sqlite3_int64 score = sqlite3_column_int64(s, 1);
  const sqlite3_int64 difficulte = sqlite3_column_int64(s, 3);
  if (score < INT32_MIN || score > INT32_MAX || difficulte < INT32_MIN || difficulte > INT32_MAX)
    return false;
  ligne.nom = THighScores::couperNom(nom == nullptr ? "" : nom);
  ligne.score = static_cast<int>(score);
  ligne.difficulte = static_cast<int>(difficulte);
  return texteEnJour(jour == nullptr ? "" : jour, ligne.jour);
}

bool executer(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool inserer(sqlite3* db, const TLigneScore& ligne) {
  Requete s = preparer(db, kAjout);
  if (!s) return false;
  const std::string jour = jourEnTexte(ligne.jour);
  sqlite3_bind_text(s.get(), 1, ligne.nom.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s.get(), 2, ligne.score);
  sqlite3_bind_text(s.get(), 3, jour.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s.get(), 4, ligne.difficulte);
  return sqlite3_step(s.get()) == SQLITE_DONE;
}

}  // namespace

void THighScores::charger(const std::string& fichier) {
  fichier_ = fichier;
  lignes_.clear();
  enregistrees_ = 0;
  fichierEcarte_.clear();
  if (!platform::fileExists(fichier_)) return;
  if (lireFichier()) {
    enregistrees_ = lignes_.size();
    return;
  }
  // What could be read stays; it goes into a new file at the next write.
  ecarterFichier();
}

// Reads every row in the order added; false when the file is not our table or breaks off.
bool THighScores::lireFichier() {
  Base db = ouvrir(fichier_, SQLITE_OPEN_READONLY);
  if (!db) return false;
  Requete s = preparer(db.get(), kLecture);
  if (!s) return false;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    TLigneScore ligne;
    if (!lireLigne(s.get(), ligne)) return false;
    lignes_.push_back(std::move(ligne));
  }
  return rc == SQLITE_DONE;
}

void THighScores::ecarterFichier() {
  std::string cible = fichier_ + ".damaged";
  for (int n = 1; platform::fileExists(cible) || platform::folderExists(cible); ++n) {
    cible = fichier_ + ".damaged." + std::to_string(n);
  }
  if (std::rename(fichier_.c_str(), cible.c_str()) == 0) {
    fichierEcarte_ = cible;
    std::fprintf(stderr, "tarvik: the high-score file could not be read; kept as %s\n",
                 cible.c_str());
  } else {
    // The damaged file could not be moved: writing is refused so that it is never overwritten.
    fichierEcarte_.clear();
    std::fprintf(stderr, "tarvik: the high-score file %s could not be read nor moved aside\n",
                 fichier_.c_str());
    fichier_.clear();
  }
}

void THighScores::ajouter(TLigneScore ligne) {
  ligne.nom = couperNom(ligne.nom);
  lignes_.push_back(std::move(ligne));
  stockerNonEnregistrees();
}

void THighScores::enregistrer() {
  stockerNonEnregistrees();
}

// Stores the rows added since the last successful write, all in one transaction.
bool THighScores::stockerNonEnregistrees() {
  if (fichier_.empty()) return false;
  if (!platform::createFolders(platform::extractFolder(fichier_))) {
    std::fprintf(stderr, "tarvik: cannot create the folder of %s\n", fichier_.c_str());
    return false;
  }
  Base db = ouvrir(fichier_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  bool ok = db && executer(db.get(), kSchema) && executer(db.get(), "BEGIN IMMEDIATE");
  for (std::size_t i = enregistrees_; ok && i < lignes_.size(); ++i)
    ok = inserer(db.get(), lignes_[i]);
  ok = ok && executer(db.get(), "COMMIT");
  if (!ok) {
    std::fprintf(stderr, "tarvik: cannot write the high scores to %s: %s\n", fichier_.c_str(),
                 db ? sqlite3_errmsg(db.get()) : "cannot open the file");
    if (db) executer(db.get(), "ROLLBACK");
    return false;
  }
  enregistrees_ = lignes_.size();
  return true;
}

std::vector<TLigneScore> THighScores::meilleurs(std::size_t n) const {
  std::vector<TLigneScore> tries = lignes_;
  std::stable_sort(tries.begin(), tries.end(),
                   [](const TLigneScore& a, const TLigneScore& b) { return a.score > b.score; });
  if (tries.size() > n) tries.resize(n);
  return tries;
}

std::string THighScores::texteScore(int score) {
  return platform::intToStr(score) + " pts";
}

std::string THighScores::texteDifficulte(int difficulte) {
  switch (difficulte) {
    case 0:
      return "Easy";
    case 1:
      return "Normal";
    case 2:
      return "Hard";
    default:
      return "";
  }
}

std::string THighScores::texteDate(platform::TDateTime jour) {
  return platform::formatDateTime("dd/mm/yyyy", jour);
}

std::string THighScores::couperNom(const std::string& nom) {
  std::u16string unites = platform::utf8ToUtf16(nom);
  if (unites.size() <= kLongueurNom) return platform::sanitizeUtf8(nom);
  std::size_t fin = kLongueurNom;
  const char16_t derniere = unites[fin - 1];
  if (derniere >= 0xD800 && derniere <= 0xDBFF) --fin;  // keep a surrogate pair whole
  unites.resize(fin);
  return platform::utf16ToUtf8(unites);
}
