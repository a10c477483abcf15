// A "sons" folder beside a stand-in executable, in a temporary folder of this process: while it
// exists the sound routines look for their files there.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/Files.h"

class DossierSons {
 public:
  DossierSons()
      : racine_(std::filesystem::temp_directory_path() /
                ("tarvik-sons-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(racine_ / "sons");
    const std::string executable = (racine_ / "tarvik").string();
    platform::setExecutablePathProvider([executable] { return executable; });
  }
  ~DossierSons() {
    platform::setExecutablePathProvider(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(racine_, ignored);
  }
  DossierSons(const DossierSons&) = delete;
  DossierSons& operator=(const DossierSons&) = delete;

  // The folder that holds the stand-in executable and "sons".
  const std::filesystem::path& racine() const { return racine_; }
  // The path of the sound `nom` ("sons/<nom>.mp3").
  std::string fichier(const std::string& nom) const {
    return (racine_ / "sons" / (nom + ".mp3")).string();
  }
  // Writes a stand-in file for the sound `nom`.
  void poserFichier(const std::string& nom) const { std::ofstream(fichier(nom)) << "mp3"; }

 private:
  std::filesystem::path racine_;
};
