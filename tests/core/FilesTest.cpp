#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/TempFolder.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

TEST(ReadLines, EveryBreakConventionAndABom) {
  TempFolder folder;
  struct Case {
    const char* bytes;
    Lines expected;
  };
  const Case cases[] = {
      {"name=Zo\xC3\xA9\r\n4\r\n", {"name=Zo\xC3\xA9", "4"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"\xEF\xBB\xBF"
       "first\nsecond",
       {"first", "second"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readLines(folder.write("lines.txt", c.bytes)), c.expected) << c.bytes;
  }
}

TEST(ReadLines, FortySevenLinesEndingInLineFeedsGiveFortySeven) {
  TempFolder folder;
  std::string text;
  for (int i = 0; i < 47; ++i) {
    text += std::to_string(i) + "\n";
  }
  const Lines lines = readLines(folder.write("game.save", text));
  ASSERT_EQ(lines.size(), 47u);
  EXPECT_EQ(lines.back(), "46");
  EXPECT_EQ(readTextFile(folder.file("game.save")), text);  // the whole text, final LF kept
}

TEST(ReadTextFile, AMissingFileFailsNamingIt) {
  try {
    readTextFile("/nonexistent/config.txt");
    FAIL() << "no failure";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/config.txt"), std::string::npos);
  }
}

class AtomicWrite : public ::testing::Test {
 protected:
  TempFolder folder;
  Lines filesInFolder() {
    Lines names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(AtomicWrite, ReplacesTheTargetAndLeavesNoTemporaryFile) {
  const std::string target = folder.write("slot.save", "old");
  folder.write(".slot.save.tmp-ABC123", "left by a crash");
  writeFileAtomic(target, "new content\n");
  EXPECT_EQ(readTextFile(target), "new content\n");
  EXPECT_EQ(filesInFolder(), Lines{"slot.save"});
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IRGRP, 0u);  // an ordinary file, not a private temporary one
}

TEST_F(AtomicWrite, AFailedRenameKeepsTheOldTargetAndCleansUp) {
  const std::string target = folder.file("taken");
  std::filesystem::create_directory(target);
  folder.write("taken/inside", "keeps the folder non-empty");
  EXPECT_THROW(writeFileAtomic(target, "text"), Exception);
  EXPECT_TRUE(folderExists(target));
  EXPECT_EQ(filesInFolder(), Lines{"taken"});
}

TEST_F(AtomicWrite, AnUnwritableFolderKeepsTheOldFile) {
  const std::string target = folder.write("slot.save", "old");
  chmod(folder.path().c_str(), 0555);
  if (access(folder.path().c_str(), W_OK) == 0) {
    GTEST_SKIP() << "this account writes into read-only folders (root)";
  }
  EXPECT_THROW(writeFileAtomic(target, "new"), Exception);
  EXPECT_EQ(readTextFile(target), "old");
  EXPECT_EQ(filesInFolder(), Lines{"slot.save"});
}

TEST(ListFiles, MatchesThePatternAtTopLevelOnly) {
  TempFolder folder;
  folder.write("b.save", "");
  folder.write("a.save", "");
  folder.write("a.save.tmp", "");
  folder.write("notes.txt", "");
  folder.write(".hidden.save", "");
  std::filesystem::create_directory(folder.file("dir.save"));
  std::filesystem::create_directory(folder.file("sub"));
  folder.write("sub/deep.save", "");
  EXPECT_EQ(listFiles(folder.path(), "*.save"), (Lines{"a.save", "b.save"}));
  EXPECT_EQ(listFiles(folder.file("missing"), "*.save"), Lines{});
}

TEST(Folders, CreationWithParentsAndExistence) {
  TempFolder folder;
  const std::string deep = folder.file("a/b/c");
  EXPECT_TRUE(createFolders(deep));
  EXPECT_TRUE(folderExists(deep));
  EXPECT_FALSE(fileExists(deep));
  const std::string file = folder.write("a/file.txt", "x");
  EXPECT_TRUE(fileExists(file));
  EXPECT_FALSE(folderExists(file));
  ASSERT_EQ(symlink(file.c_str(), folder.file("link").c_str()), 0);
  EXPECT_TRUE(fileExists(folder.file("link")));
  ASSERT_EQ(symlink("nowhere", folder.file("dangling").c_str()), 0);
  EXPECT_FALSE(fileExists(folder.file("dangling")));
  EXPECT_FALSE(createFolders(file + "/under-a-file"));
}

TEST(ExecutableFolder, ComesFromTheOperatingSystemNotArgumentZero) {
  setProgramArgument0("tarvik");
  const std::string real = executableFolder();
  EXPECT_FALSE(real.empty());
  EXPECT_EQ(real.front(), '/');
  EXPECT_NE(real.back(), '/');

  setExecutablePathProvider([] { return std::optional<std::string>("/opt/t/tarvik"); });
  EXPECT_EQ(executableFolder(), "/opt/t");
  setExecutablePathProvider([] { return std::optional<std::string>(); });
  setProgramArgument0("/usr/games/tarvik");
  EXPECT_EQ(executableFolder(), "/usr/games");
  setExecutablePathProvider(nullptr);
  setProgramArgument0("");
}

TEST(PathHelpers, NamesAndFolders) {
  EXPECT_EQ(extractFileName("/home/p/Zoe.save"), "Zoe.save");
  EXPECT_EQ(fileNameWithoutExtension("/home/p/a.b.save"), "a.b");
  EXPECT_EQ(extractFolder("/home/p/Zoe.save"), "/home/p");
  EXPECT_EQ(extractFolder("/tarvik"), "/");
  EXPECT_EQ(extractFolder("tarvik"), "");
  EXPECT_EQ(joinPath("/home/p/", "x"), "/home/p/x");
}

TEST(HomeFolder, FollowsHomeAndFallsBackToTheAccount) {
  const char* saved = std::getenv("HOME");
  const std::string savedHome = saved != nullptr ? saved : "";
  setenv("HOME", "/home/tester", 1);
  EXPECT_EQ(homeFolder(), "/home/tester");
  unsetenv("HOME");
  EXPECT_FALSE(homeFolder().empty());
  if (saved != nullptr) {
    setenv("HOME", savedHome.c_str(), 1);
  }
}

}  // namespace
