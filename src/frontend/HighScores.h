// The high-score table: one row per game over (name, score, day, difficulty), kept in memory for
// the hall of fame and stored in the SQLite database "highscores.gdb" of the saves folder.
//
// Every row is committed to the file as soon as it is added, so a crash loses no score; the
// write at close only adds the rows that could not be stored before, so the file holds each row
// once. Only a file that is not a table of scores, or whose table refuses rows, is moved aside
// (".damaged", then ".damaged.1", ...) and never overwritten; the rows read before the fault stay
// in the table. A file that is locked by another program, or that this account may not write,
// is left where it is: its rows are read, and this run's rows written, at the next chance. A
// journal left by a writer killed mid-way is rolled back on opening, as SQLite does for any
// connection that may write. Values always travel as bound parameters, never inside the SQL
// text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

struct TLigneScore {
  std::string nom;  // at most 32 UTF-16 units
  int score = 0;
  platform::TDateTime jour = 0;  // the day, without time of day
  int difficulte = 0;            // 0 easy, 1 normal, 2 hard
  friend bool operator==(const TLigneScore&, const TLigneScore&) = default;
};

class THighScores {
 public:
  static constexpr std::size_t kLongueurNom = 32;

  // What a file is worth: sound, damaged (kept aside), or out of reach for now (left alone).
  enum class TEtat { sain, endommage, indisponible };

  // Opens the table of `fichier`: its rows are read when the file exists, and the table is
  // checked to take a row (in a transaction rolled back). Nothing is created.
  void charger(const std::string& fichier);
  // Appends a row (the name cut to 32 UTF-16 units) and commits it to the file at once; false
  // when it could not be stored: the row stays in memory for the next write, and the failure
  // goes to stderr.
  bool ajouter(TLigneScore ligne);
  // The write at close: stores the rows not yet in the file, creating the saves folder; false
  // when some could not be stored.
  bool enregistrer();

  const std::vector<TLigneScore>& lignes() const { return lignes_; }
  // The `n` best rows, highest score first; equal scores keep the order they were added in.
  std::vector<TLigneScore> meilleurs(std::size_t n) const;
  // Where a damaged file was moved, or "" when none was.
  const std::string& fichierEcarte() const { return fichierEcarte_; }

  // Texts of a hall-of-fame line.
  static std::string texteScore(int score);                // "1200 pts"
  static std::string texteDifficulte(int difficulte);      // "Easy", "Normal", "Hard" or ""
  static std::string texteDate(platform::TDateTime jour);  // "dd/mm/yyyy", locale separator
  // A name cut to 32 UTF-16 units, never inside a surrogate pair.
  static std::string couperNom(const std::string& nom);

 private:
  bool relireFichier(bool sonderEcriture);
  TEtat lireFichier(std::vector<TLigneScore>& lues, bool sonderEcriture);
  void ecarterFichier();
  bool stockerNonEnregistrees();
  TEtat ecrireNonEnregistrees();

  std::string fichier_;
  std::string fichierEcarte_;
  std::vector<TLigneScore> lignes_;
  std::size_t enregistrees_ = 0;  // rows [0, enregistrees_) are in the file
  bool lu_ = true;                // the file's rows are in the table (or there is no file)
};
