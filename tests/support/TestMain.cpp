// The main of every test suite: the run gets a fresh home folder under the system's temporary
// folder, so no test reads or writes the real home; the folder goes when the run ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Under LeakSanitizer: the system's D-Bus library, which SDL's joystick and video start-up load,
// keeps a buffer until the process ends; that is not ours to free, so it is not reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
  std::string home = (std::filesystem::temp_directory_path() / "tarvik-home-XXXXXX").string();
  if (mkdtemp(home.data()) == nullptr) return 2;
  setenv("HOME", home.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return result;
}
