// A test's own home folder: HOME points at a fresh temporary folder for the test's lifetime.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class HomeFolder {
 public:
  HomeFolder() {
    const char* old = std::getenv("HOME");
    saved_ = old == nullptr ? "" : old;
    // mkdtemp replaces the trailing X's of the pattern in place. If it fails, path_ stays empty
    // and HOME is set to the empty string.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-front-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    setenv("HOME", path_.c_str(), 1);
  }
  ~HomeFolder() {
    setenv("HOME", saved_.c_str(), 1);
    std::error_code ignored;
    // Owner rights are added back so that remove_all can enter folders a test made unreadable.
    // Errors go into the error_code, so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would restore HOME and delete the same folder a second time.
  HomeFolder(const HomeFolder&) = delete;
  HomeFolder& operator=(const HomeFolder&) = delete;

  const std::string& path() const { return path_; }
  // For example, tarvik("config/config.dat") gives path_ + "/Kestrel/Tarvik/config/config.dat",
  // where the configuration tests look for the game's file.
  std::string tarvik(const std::string& rest) const { return path_ + "/Kestrel/Tarvik/" + rest; }

  // Writes bytes as they are, creating the folders on the way.
  static void write(const std::string& file, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  // A missing file reads as an empty string, because the failed stream yields no characters.
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::string path_;
  std::string saved_;
};
