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
constexpr const char* kVerification = "PRAGMA quick_check";
constexpr int kAttenteVerrouMs = 2000;

struct FermerBase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinirRequete {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Base = std::unique_ptr<sqlite3, FermerBase>;
using Requete = std::unique_ptr<sqlite3_stmt, FinirRequete>;

// What a failure says about the file: only a file that is not our table, or that cannot take a
// row, is damaged. A lock, a permission, a full disk or a failing device say nothing about it.
THighScores::TEtat etatApres(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      return THighScores::TEtat::sain;
    case SQLITE_ERROR:  // no such table or column, a view in the table's place
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CONSTRAINT:  // an extra column, a unique index or a trigger refusing rows
    case SQLITE_MISMATCH:
    case SQLITE_FORMAT:
    case SQLITE_TOOBIG:
      return THighScores::TEtat::endommage;
    default:
      return THighScores::TEtat::indisponible;
  }
}

// Opens the file for writing even to read it: SQLite rolls back a journal left by a killed
// writer only on a connection that may write. A file the account may only read opens read-only.
int ouvrir(const std::string& fichier, int drapeaux, Base& base) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(fichier.c_str(), &db, drapeaux, nullptr);
  base.reset(db);
  if (rc == SQLITE_OK) sqlite3_busy_timeout(db, kAttenteVerrouMs);
  return rc;
}

int preparer(sqlite3* db, const char* sql, Requete& requete) {
  sqlite3_stmt* s = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  requete.reset(s);
  return rc;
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

int executer(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int inserer(sqlite3* db, const TLigneScore& ligne) {
  Requete s;
  if (const int rc = preparer(db, kAjout, s); rc != SQLITE_OK) return rc;
  const std::string jour = jourEnTexte(ligne.jour);
  sqlite3_bind_text(s.get(), 1, ligne.nom.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s.get(), 2, ligne.score);
  sqlite3_bind_text(s.get(), 3, jour.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s.get(), 4, ligne.difficulte);
  return sqlite3_step(s.get());
}

// The file's own check of its pages: a damaged page a read does not reach shows here.
int verifierPages(sqlite3* db) {
  Requete s;
  if (const int rc = preparer(db, kVerification, s); rc != SQLITE_OK) return rc;
  const int rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) return rc;
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
  return verdict != nullptr && std::string(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// Whether the table takes rows: the same row added twice (a unique index would refuse the
// second), inside a transaction that is always rolled back.
int sonder(sqlite3* db) {
  int rc = executer(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  const TLigneScore essai{"", 0, platform::date(), 0};
  rc = inserer(db, essai);
  if (rc == SQLITE_DONE) rc = inserer(db, essai);
  executer(db, "ROLLBACK");
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The message of a failure: the connection's own while it still tells it, else the code's.
const char* raison(sqlite3* db, int rc) {
  return db != nullptr && sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errmsg(db)
                                                           : sqlite3_errstr(rc);
}

// Something other than a file or a folder at the path: a FIFO (it would block the opening), a
// device, a socket.
bool fichierSpecial(const std::string& chemin) {
  return platform::fileExists(chemin) && !platform::isRegularFile(chemin);
}

}  // namespace

void THighScores::charger(const std::string& fichier) {
  fichier_ = fichier;
  lignes_.clear();
  enregistrees_ = 0;
  fichierEcarte_.clear();
  relireFichier(true);
}

// Reads the file's rows ahead of the rows of this run. A file that is not our table is kept
// aside with the rows read before the fault, which go into a new file at the next write; a
// file that cannot be reached now is left alone, to be read at the next write.
bool THighScores::relireFichier(bool sonderEcriture) {
  lu_ = !platform::fileExists(fichier_);  // no file (or none any more): nothing to read
  if (lu_) return true;
  std::vector<TLigneScore> lues;
  const TEtat etat =
      fichierSpecial(fichier_) ? TEtat::endommage : lireFichier(lues, sonderEcriture);
  if (etat == TEtat::indisponible) return false;
  lignes_.insert(lignes_.begin(), lues.begin(), lues.end());
  lu_ = true;
  if (etat == TEtat::sain) {
    enregistrees_ += lues.size();
    return true;
  }
  enregistrees_ = 0;
  ecarterFichier();
  return !fichier_.empty();
}

// Reads every row in the order added, then checks the pages and, when asked, that the table
// takes a row.
THighScores::TEtat THighScores::lireFichier(std::vector<TLigneScore>& lues, bool sonderEcriture) {
  Base db;
  int rc = ouvrir(fichier_, SQLITE_OPEN_READWRITE, db);
  Requete s;
  if (rc == SQLITE_OK) rc = preparer(db.get(), kLecture, s);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(s.get());
    TLigneScore ligne;
    if (rc == SQLITE_ROW && !lireLigne(s.get(), ligne)) rc = SQLITE_MISMATCH;
    if (rc == SQLITE_ROW) lues.push_back(std::move(ligne));
  }
  s.reset();
  if (rc == SQLITE_DONE) rc = verifierPages(db.get());
  // A table that cannot be written now (locked, or read only to this account) is not judged:
  // its rows were read, and the next write tells.
  if (rc == SQLITE_OK && sonderEcriture) {
    const int sonde = sonder(db.get());
    if (etatApres(sonde) == TEtat::endommage) rc = sonde;
  }
  const TEtat etat = etatApres(rc);
  if (etat != TEtat::sain) {
    std::fprintf(stderr, "tarvik: the high-score file %s cannot be read: %s\n", fichier_.c_str(),
                 raison(db.get(), rc));
  }
  return etat;
}

void THighScores::ecarterFichier() {
  std::string cible = fichier_ + ".damaged";
  for (int n = 1; platform::fileExists(cible) || platform::folderExists(cible); ++n) {
    cible = fichier_ + ".damaged." + std::to_string(n);
  }
  if (std::rename(fichier_.c_str(), cible.c_str()) == 0) {
    fichierEcarte_ = cible;
    std::fprintf(stderr, "tarvik: the high-score file is not a table of scores; kept as %s\n",
                 cible.c_str());
  } else {
    // The damaged file could not be moved: writing is refused so that it is never overwritten.
    fichierEcarte_.clear();
    std::fprintf(stderr, "tarvik: the high-score file %s could not be read nor moved aside\n",
                 fichier_.c_str());
    fichier_.clear();
  }
}

bool THighScores::ajouter(TLigneScore ligne) {
  ligne.nom = couperNom(ligne.nom);
  lignes_.push_back(std::move(ligne));
  return stockerNonEnregistrees();
}

bool THighScores::enregistrer() {
  return stockerNonEnregistrees();
}

// Stores the rows added since the last successful write, all in one transaction. A file that
// refuses them as a damaged file does is kept aside, and the rows go into a new one.
bool THighScores::stockerNonEnregistrees() {
  if (fichier_.empty()) return false;
  if ((!lu_ || fichierSpecial(fichier_)) && !relireFichier(false)) return false;
  if (!platform::createFolders(platform::extractFolder(fichier_))) {
    std::fprintf(stderr, "tarvik: cannot create the folder of %s\n", fichier_.c_str());
    return false;
  }
  TEtat etat = ecrireNonEnregistrees();
  if (etat == TEtat::endommage) {
    enregistrees_ = 0;
    ecarterFichier();
    if (fichier_.empty()) return false;
    etat = ecrireNonEnregistrees();
  }
  return etat == TEtat::sain;
}

THighScores::TEtat THighScores::ecrireNonEnregistrees() {
  Base db;
  int rc = ouvrir(fichier_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db);
  if (rc == SQLITE_OK) rc = executer(db.get(), kSchema);
  if (rc == SQLITE_OK) rc = executer(db.get(), "BEGIN IMMEDIATE");
  for (std::size_t i = enregistrees_; rc == SQLITE_OK && i < lignes_.size(); ++i) {
    rc = inserer(db.get(), lignes_[i]);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc == SQLITE_OK) rc = executer(db.get(), "COMMIT");
  if (rc != SQLITE_OK) {
    std::fprintf(stderr, "tarvik: cannot write the high scores to %s: %s\n", fichier_.c_str(),
                 raison(db.get(), rc));
    if (db) executer(db.get(), "ROLLBACK");
    return etatApres(rc);
  }
  enregistrees_ = lignes_.size();
  return TEtat::sain;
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
