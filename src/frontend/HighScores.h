// The high-score table: one row per game over (name, score, day, difficulty), kept in memory for
// the hall of fame and stored in the SQLite database "highscores.gdb" of the saves folder.
//
// Every row is committed to the file as soon as it is added, so a crash loses no score; the
// write at close only adds the rows that could not be stored before, so the file holds each row
// once. A file that cannot be read is moved aside (".damaged", then ".damaged.1", ...) and never
// overwritten; the rows read before the fault stay in the table. Values always travel as bound
// parameters, never inside the SQL text.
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

  // Opens the table of `fichier`: its rows are read when the file exists. Nothing is created.
  void charger(const std::string& fichier);
  // Appends a row (the name cut to 32 UTF-16 units) and commits it to the file at once. A file
  // that cannot be written keeps the row in memory; the failure goes to stderr.
  void ajouter(TLigneScore ligne);
  // The write at close: stores the rows not yet in the file, creating the saves folder.
  void enregistrer();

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
  bool lireFichier();
  void ecarterFichier();
  bool stockerNonEnregistrees();

  std::string fichier_;
  std::string fichierEcarte_;
  std::vector<TLigneScore> lignes_;
  std::size_t enregistrees_ = 0;  // rows [0, enregistrees_) are in the file
};
