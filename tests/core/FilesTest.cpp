/*
 * Tests file helpers against real files in a fresh temporary folder: reading lines and whole text,
 * atomic replacement through temporary sibling files, bounded reads of regular files only, pattern
 * listing, folder creation and path helpers. The atomic-write fixture lists the folder after each
 * write so leftover temporary files show up.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/TempFolder.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

// Covers CRLF, LF and lone CR breaks, a UTF-8 byte-order mark that is dropped, an empty line in
// the middle that is kept, and an empty file that gives no lines. Non-ASCII bytes pass through
// unchanged.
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

// A final line feed ends the last line and adds no empty one, so 47 terminated lines give exactly
// 47 entries.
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
    // Only the path is checked, not the whole message.
    EXPECT_NE(std::string(error.what()).find("/nonexistent/config.txt"), std::string::npos);
  }
}

class AtomicWrite : public ::testing::Test {
 protected:
  TempFolder folder;
  // Returns the names sorted, so comparisons do not depend on directory order; dot-files are
  // listed too, which is what exposes leftover temporary files.
  Lines filesInFolder() {
    Lines names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A temporary file counts as left by a crash when this process wrote it or when it is older
// than any write lasts; a fresh one of another process is that process's write in progress.
TEST_F(AtomicWrite, ReplacesTheTargetAndLeavesOnlyOtherWritesInProgress) {
  const std::string target = folder.write("slot.save", "old");
  // Temporary names follow the pattern .<target>.tmp-<pid>-<suffix>; this one carries the test's
  // own process id, so it counts as left behind.
  const std::string own = ".slot.save.tmp-" + std::to_string(getpid()) + "-ABC123";
  folder.write(own, "left by this process");
  const std::string forgotten = folder.write(".slot.save.tmp-1-OLD123", "left by a crash");
  // Sets both access and modification times an hour back, making the file look older than any
  // write in progress.
  const timeval anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimes(forgotten.c_str(), anHourAgo), 0);
  // Process id 999999 stands for another writer, and its fresh file must survive the cleanup.
  folder.write(".slot.save.tmp-999999-NEW123", "another copy of the game writing now");
  writeFileAtomic(target, "new content\n");
  EXPECT_EQ(readTextFile(target), "new content\n");
  // Both stale temporaries are gone and only the other writer's file and the target remain.
  EXPECT_EQ(filesInFolder(), (Lines{".slot.save.tmp-999999-NEW123", "slot.save"}));
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IRGRP, 0u);  // an ordinary file, not a private temporary one
}

TEST_F(AtomicWrite, AFailedRenameKeepsTheOldTargetAndCleansUp) {
  // The target is a non-empty directory, so renaming the new file onto it fails; the directory
  // must survive and no temporary file may stay.
  const std::string target = folder.file("taken");
  std::filesystem::create_directory(target);
  folder.write("taken/inside", "keeps the folder non-empty");
  EXPECT_THROW(writeFileAtomic(target, "text"), Exception);
  EXPECT_TRUE(folderExists(target));
  EXPECT_EQ(filesInFolder(), Lines{"taken"});
}

TEST_F(AtomicWrite, AnUnwritableFolderKeepsTheOldFile) {
  const std::string target = folder.write("slot.save", "old");
  // Removing write permission makes creating the temporary file fail; TempFolder's destructor
  // restores owner permissions before removing the folder.
  chmod(folder.path().c_str(), 0555);
  if (access(folder.path().c_str(), W_OK) == 0) {
    GTEST_SKIP() << "this account writes into read-only folders (root)";
  }
  EXPECT_THROW(writeFileAtomic(target, "new"), Exception);
  EXPECT_EQ(readTextFile(target), "old");
  EXPECT_EQ(filesInFolder(), Lines{"slot.save"});
}

// Two processes replacing the same file again and again: every write of each succeeds, and the
// file is always one whole write of one of them.
TEST_F(AtomicWrite, TwoProcessesWritingTheSameFileBothSucceed) {
  const std::string target = folder.file("shared.save");
  // The child writes 'b' lines and the parent writes 'a' lines; _exit keeps the child from running
  // the test framework's exit handling and reports failures through the exit code.
  constexpr int kWrites = 400;
  const auto writeMany = [&](char mark) {
    int failures = 0;
    for (int i = 0; i < kWrites; ++i) {
      try {
        writeFileAtomic(target, std::string(2000, mark) + std::to_string(i) + "\n");
      } catch (const Exception&) {
        ++failures;
      }
    }
    return failures;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(writeMany('b') == 0 ? 0 : 1);
  EXPECT_EQ(writeMany('a'), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process failed";
  const std::string last = readTextFile(target);
  // Whichever process finishes last made its final write with i = 399, so the file holds 2000
  // marks, three digits and a line feed: 2004 bytes.
  EXPECT_EQ(last.size(), 2000 + std::to_string(kWrites - 1).size() + 1);
  EXPECT_EQ(filesInFolder(), Lines{"shared.save"});
}

// Only regular files are read, and only up to a size far above any save: a FIFO would block
// the game, a link to /dev/zero would never end.
TEST(ReadTextFile, OnlyRegularFilesOfABoundedSize) {
  TempFolder folder;
  // A FIFO, a link to /dev/zero, a directory and a file one byte over kMaxTextFileBytes each must
  // fail naming the path, while a file of exactly the limit is read. resize_file extends the empty
  // files to these sizes.
  ASSERT_EQ(mkfifo(folder.file("fifo.save").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", folder.file("zero.save").c_str()), 0);
  std::filesystem::create_directory(folder.file("dir.save"));
  const std::string big = folder.write("big.save", "");
  std::filesystem::resize_file(big, kMaxTextFileBytes + 1);
  const std::string largest = folder.write("largest.save", "");
  std::filesystem::resize_file(largest, kMaxTextFileBytes);
  for (const char* name : {"fifo.save", "zero.save", "dir.save", "big.save"}) {
    SCOPED_TRACE(name);
    try {
      readTextFile(folder.file(name));
      ADD_FAILURE() << "read";
    } catch (const Exception& error) {
      EXPECT_NE(std::string(error.what()).find(folder.file(name)), std::string::npos);
    }
  }
  EXPECT_EQ(readTextFile(largest).size(), static_cast<std::size_t>(kMaxTextFileBytes));
  EXPECT_TRUE(isRegularFile(largest));
  EXPECT_FALSE(isRegularFile(folder.file("fifo.save")));
  // The link is followed, and its target is a device, so it is not a regular file.
  EXPECT_FALSE(isRegularFile(folder.file("zero.save")));
}

// Only top-level regular files matching the pattern are listed, sorted; a.save.tmp, the dot-file,
// the directory and the nested file are all left out. A missing folder gives an empty list rather
// than a failure.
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
  // createFolders makes every missing parent, and it returns false when a path component is a
  // file.
  EXPECT_TRUE(createFolders(deep));
  EXPECT_TRUE(folderExists(deep));
  EXPECT_FALSE(fileExists(deep));
  const std::string file = folder.write("a/file.txt", "x");
  EXPECT_TRUE(fileExists(file));
  EXPECT_FALSE(folderExists(file));
  ASSERT_EQ(symlink(file.c_str(), folder.file("link").c_str()), 0);
  // fileExists follows links, so a link to a file counts as existing and a dangling link does not.
  EXPECT_TRUE(fileExists(folder.file("link")));
  ASSERT_EQ(symlink("nowhere", folder.file("dangling").c_str()), 0);
  EXPECT_FALSE(fileExists(folder.file("dangling")));
  EXPECT_FALSE(createFolders(file + "/under-a-file"));
}

TEST(ExecutableFolder, ComesFromTheOperatingSystemNotArgumentZero) {
  // With no provider set, the folder comes from the operating system even though argument zero is
  // a bare name; it is absolute with no trailing slash.
  setProgramArgument0("tarvik");
  const std::string real = executableFolder();
  EXPECT_FALSE(real.empty());
  EXPECT_EQ(real.front(), '/');
  EXPECT_NE(real.back(), '/');

  setExecutablePathProvider([] { return std::optional<std::string>("/opt/t/tarvik"); });
  EXPECT_EQ(executableFolder(), "/opt/t");
  // A provider that yields nothing falls back to the folder of argument zero. Both settings are
  // reset afterwards so later tests see the defaults.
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
  // A top-level file keeps "/" as its folder, while a bare name has an empty folder.
  EXPECT_EQ(extractFolder("/tarvik"), "/");
  EXPECT_EQ(extractFolder("tarvik"), "");
  // A trailing slash on the folder is not doubled.
  EXPECT_EQ(joinPath("/home/p/", "x"), "/home/p/x");
}

TEST(HomeFolder, FollowsHomeAndFallsBackToTheAccount) {
  // HOME is saved and restored so the rest of the process keeps its environment; without HOME the
  // folder still comes back non-empty.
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
