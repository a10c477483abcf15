// Files and folders: well-known folders, existence checks, listing, whole-file text reads and
// atomic writes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The user's home folder: $HOME, else the account's home, else "".
std::string homeFolder();

// The full path of the running program, from the operating system (/proc/self/exe). Tests may
// inject another provider; nullptr restores the operating system's.
using ExecutablePathProvider = std::function<std::optional<std::string>()>;
void setExecutablePathProvider(ExecutablePathProvider provider);
// The program's argument 0, used only when the operating system cannot tell the path.
void setProgramArgument0(std::string argument0);
// The folder of the running program, without a trailing separator.
std::string executableFolder();

// Path helpers on "/" separated paths.
std::string joinPath(std::string_view folder, std::string_view name);
std::string extractFileName(std::string_view path);           // "a/b/c.txt" -> "c.txt"
std::string extractFolder(std::string_view path);             // "a/b/c.txt" -> "a/b"; "c.txt" -> ""
std::string fileNameWithoutExtension(std::string_view path);  // "a/b.c.save" -> "b.c"

// A file (not a folder) exists at the path, following symbolic links.
bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
// Creates the folder and its missing parents; true when the folder exists afterwards.
bool createFolders(const std::string& path);

// Names (without folder) of the files directly inside `folder` that match a shell pattern
// such as "*.save", sorted. A missing folder gives an empty list.
std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern);

// A regular file (or a link to one) exists at the path: no folder, FIFO, device or socket.
bool isRegularFile(const std::string& path);

// The largest text file read: far above any file the game keeps (a save is about 1 kB), far
// below what would cost time or memory.
inline constexpr long long kMaxTextFileBytes = 1 << 20;

// The whole file as UTF-8 text, a leading byte-order mark skipped. Throws Exception naming the
// file when it cannot be read, and when it is not a regular file (a FIFO, a device, a socket) or
// holds more than kMaxTextFileBytes: such a file is never waited for nor read whole.
std::string readTextFile(const std::string& path);
// The file's lines: CR LF, LF or CR each end a line; a final break adds no empty line.
std::vector<std::string> readLines(const std::string& path);

// Replaces the file's content all at once: the text goes to a temporary file of the same
// folder, which is flushed to disk and renamed over the target. On failure the old file is
// untouched, no temporary file is left, and Exception names the file. Temporary files carry the
// writing process's id: another process writing the same target at the same time is never
// disturbed, and only this process's leftovers, or forgotten ones, are removed.
void writeFileAtomic(const std::string& path, std::string_view content);

}  // namespace platform
