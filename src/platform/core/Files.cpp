/*
 * Provides POSIX file and path helpers. They find the home and executable folders, split and join
 * slash-separated paths, list and test files, read text files up to a size limit, and replace
 * files atomically. The executable folder comes from an injected provider if one is set, then from
 * /proc/self/exe, then from the resolved argument recorded by setProgramArgument0. writeFileAtomic
 * first sweeps away stale temporaries. It then writes and syncs a hidden temporary file beside the
 * target, renames it over the target and syncs the folder.
 */
#include "platform/core/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/Errors.h"
#include "platform/core/Rtl.h"

namespace platform {
namespace {

// Both settings live in function-local statics, built on first use, so reading them never depends
// on the order in which globals are initialised.
ExecutablePathProvider& injectedProvider() {
  static ExecutablePathProvider provider;
  return provider;
}

std::string& programArgument0() {
  static std::string argument0;
  return argument0;
}

std::optional<std::string> operatingSystemExecutablePath() {
  char buffer[PATH_MAX];
  // readlink adds no terminating null, so the string is built from the returned length. A failure
  // gives nullopt, which lets the caller fall back to argument 0.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) {
    return std::nullopt;
  }
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string argument0Path() {
  const std::string& argument0 = programArgument0();
  char resolved[PATH_MAX];
  // realpath resolves the argument against the current folder and follows links. If that fails,
  // the raw argument is returned, and an empty one leads to an empty folder.
  if (!argument0.empty() && realpath(argument0.c_str(), resolved) != nullptr) {
    return resolved;
  }
  return argument0;
}

std::string systemError(const std::string& action, const std::string& path, int error) {
  // For example: Cannot open file "a.txt". No such file or directory
  return action + " \"" + path + "\". " + std::strerror(error);
}

// Temporary files of a target are named ".<name>.tmp-<pid>-XXXXXX": hidden, never ending in the
// target's own extension (listings by extension do not see them), and telling which process
// writes them, so that two copies of the game saving the same file never take each other's.
std::string temporaryPrefix(const std::string& path) {
  return "." + extractFileName(path) + ".tmp-";
}

std::string ownTemporaryPrefix(const std::string& path) {
  return temporaryPrefix(path) + std::to_string(getpid()) + "-";
}

// A write lasts milliseconds: a temporary file this old was left by a crash, whoever wrote it.
constexpr time_t kForgottenTemporarySeconds = 10 * 60;

bool isStaleTemporary(const std::string& path, std::string_view name, const std::string& own) {
  // This process's own temporaries, found by pid, count as stale at any age. lstat reads a link's
  // own time, not its target's.
  if (name.starts_with(own)) return true;
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 &&
         time(nullptr) - info.st_mtime > kForgottenTemporarySeconds;
}

// Removes the temporary files beside the target that this process left, or that are so old that
// no write can still be using them; another process's write in progress is left alone.
void removeStaleTemporaries(const std::string& path) {
  const std::string folder = extractFolder(path);
  const std::string prefix = temporaryPrefix(path);
  const std::string own = ownTemporaryPrefix(path);
  // An empty folder means the target was a bare name, so the current folder is searched.
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return;
  }
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    const std::string full = joinPath(folder, name);
    if (name.starts_with(prefix) && isStaleTemporary(full, name, own)) {
      stale.push_back(full);
    }
  }
  closedir(dir);
  // Removal waits until the listing is closed, so the folder is not changed while readdir walks
  // it.
  for (const auto& name : stale) {
    unlink(name.c_str());
  }
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    // write may write only part of the content, so the loop resends the rest. An interrupted call
    // is retried, and a return of zero counts as failure so the loop cannot spin.
    const ssize_t written = write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void syncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    // Syncing the folder makes a rename within it durable; failures here are ignored.
    fsync(fd);
    close(fd);
  }
}

}  // namespace

std::string homeFolder() {
  // An empty HOME is treated as unset; the passwd entry is used next, and "" if neither is
  // available.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return home;
  }
  passwd entry{};
  passwd* result = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &result) == 0 && result != nullptr &&
      result->pw_dir != nullptr) {
    return result->pw_dir;
  }
  return "";
}

void setExecutablePathProvider(ExecutablePathProvider provider) {
  injectedProvider() = std::move(provider);
}

void setProgramArgument0(std::string argument0) {
  programArgument0() = std::move(argument0);
}

std::string executableFolder() {
  const auto& provider = injectedProvider();
  std::optional<std::string> path = provider ? provider() : operatingSystemExecutablePath();
  // A provider that returns nullopt or an empty path falls back to argument 0, just as /proc does.
  return extractFolder(path && !path->empty() ? *path : argument0Path());
}

std::string joinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) {
    return std::string(name);
  }
  std::string path(folder);
  // A slash is added only when missing: ("a/", "b") and ("a", "b") both give "a/b".
  if (path.back() != '/') {
    path += '/';
  }
  return path.append(name);
}

std::string extractFileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string extractFolder(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    return "";
  }
  // The root is kept: "/x" gives "/", "a/b/c" gives "a/b", and "x" gives "".
  return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

std::string fileNameWithoutExtension(std::string_view path) {
  // The file name is taken first, so dots in folder names are ignored; "d.v2/a.tar.gz" gives
  // "a.tar".
  std::string name = extractFileName(path);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    name.erase(dot);
  }
  return name;
}

bool fileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool folderExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool createFolders(const std::string& path) {
  std::error_code error;
  // Errors are not reported. The result is whether the folder exists afterwards, so a folder that
  // already exists gives true.
  std::filesystem::create_directories(path, error);
  return folderExists(path);
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    return names;
  }
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // With FNM_PERIOD, a leading dot must be matched literally, so "*" skips hidden entries, the
    // write temporaries among them. fileExists leaves out folders.
    if (fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0 &&
        fileExists(joinPath(folder, name))) {
      names.push_back(name);
    }
  }
  closedir(dir);
  // Names are sorted because readdir returns them in no set order.
  std::sort(names.begin(), names.end());
  return names;
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Opened without waiting (a FIFO would block the open until a writer came), then checked on the
// open descriptor, so what is read is what was checked.
std::string readTextFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    throw Exception(systemError("Cannot open file", path, errno));
  }
  struct stat info {};
  // The first reason that applies is kept; an empty string means the file may be read.
  const std::string refused = fstat(fd, &info) != 0              ? std::strerror(errno)
                              : S_ISDIR(info.st_mode)            ? std::strerror(EISDIR)
                              : !S_ISREG(info.st_mode)           ? "Not a regular file"
                              : info.st_size > kMaxTextFileBytes ? "File too large"
                                                                 : "";
  if (!refused.empty()) {
    close(fd);
    throw Exception("Cannot read file \"" + path + "\". " + refused);
  }
  std::string content;
  char buffer[16384];
  ssize_t count = 0;
  while ((count = read(fd, buffer, sizeof buffer)) != 0) {
    if (count < 0 && errno == EINTR) continue;
    // The limit is checked again while reading, because the file can grow after fstat.
    if (count < 0 || content.size() + static_cast<std::size_t>(count) >
                         static_cast<std::size_t>(kMaxTextFileBytes)) {
      const std::string failure = count < 0 ? std::strerror(errno) : "File too large";
      close(fd);
      throw Exception("Cannot read file \"" + path + "\". " + failure);
    }
    content.append(buffer, static_cast<std::size_t>(count));
  }
  close(fd);
  return std::string(skipUtf8Bom(content));
}

std::vector<std::string> readLines(const std::string& path) {
  return splitLines(readTextFile(path));
}

void writeFileAtomic(const std::string& path, std::string_view content) {
  removeStaleTemporaries(path);
  // The temporary sits in the target's folder, so the rename stays within one filesystem. mkstemp
  // fills in the XXXXXX in place, which is why the string's own buffer is passed.
  std::string temporary = joinPath(extractFolder(path), ownTemporaryPrefix(path) + "XXXXXX");
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    throw Exception(systemError("Cannot create file", path, errno));
  }
  // mkstemp makes the file private; give it the permissions a plain new file would have.
  const mode_t mask = umask(0);
  // umask can be read only by setting it, so the old mask is restored at once; a mask of 022 gives
  // 0644.
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  const bool written = writeAll(fd, content) && fsync(fd) == 0;
  // errno is saved before close, which could overwrite it.
  const int writeError = errno;
  const bool closed = close(fd) == 0;
  // On any failure the temporary is removed and the target is left as it was.
  if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = !written ? writeError : errno;
    unlink(temporary.c_str());
    throw Exception(systemError("Cannot write file", path, error));
  }
  // The folder is synced only after the rename, so the new name is on disk as well.
  syncFolder(extractFolder(path));
}

}  // namespace platform
