/*
 * Turns a level source text into a LevelSource. Parser walks the lines, sending each one either
 * into the grid that is open (until its "end" line) or to statement, which handles plane headers,
 * includes, definitions, layers, sprite overrides and header keys. An included file goes through
 * the same Parser into the same LevelSource, and a stack of the files being read refuses an
 * include cycle. After parsing, both grids are padded into rectangles of "." and a front grid is
 * required. Every fault is a std::runtime_error whose message starts with the file and line.
 */
#include "levelc/LevelSource.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace levelc {

namespace {

// Strips spaces, tabs and carriage returns at both ends; a line of blanks alone gives "".
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Splits at blanks; a double-quoted part keeps its blanks (the quotes are dropped).
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::string current;
  // `any` records that a word has begun even while it is still empty, so a pair of quotes gives an
  // empty word: `a "" b` gives three words, the middle one "".
  bool quoted = false, any = false;
  for (char c : line) {
    // A quote toggles quoting anywhere inside a word, so `message="go on"` gives the single word
    // `message=go on`.
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) out.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  // A quote left open at the end of the line is an error, not a word that runs to the end.
  if (quoted) throw std::runtime_error("unclosed quote");
  if (any) out.push_back(current);
  return out;
}

// The byte offset (from 1) of the first byte that breaks UTF-8 in `line`, or 0 when it is sound.
std::size_t firstNonUtf8(const std::string& line) {
  std::size_t i = 0;
  while (i < line.size()) {
    const auto lead = static_cast<unsigned char>(line[i]);
    std::size_t length = 0;
    unsigned min = 0;
    // The lead byte fixes the length and the smallest code point the length may encode; 0x80 to
    // 0xC1 and 0xF5 to 0xFF can never start a sequence.
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, min = 0x10000;
    } else {
      return i + 1;
    }
    // A sequence cut short by the end of the line is reported at its lead byte.
    if (i + length > line.size()) return i + 1;
    // `0x7F >> length` keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. Example: "é" is C3 A9, so code = (0xC3 & 0x1F) << 6 | 0x29 = 0xE9, which is
    // at least 0x80 and passes.
    unsigned code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(line[i + k]);
      // Each continuation byte must be 10xxxxxx; the offset reported is still that of the lead
      // byte.
      if ((next & 0xC0) != 0x80) return i + 1;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not UTF-8.
    if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return i + 1;
    i += length;
  }
  return 0;
}

// An included file: a plain file of the level folder (a device or a folder would never end).
std::string includedFile(const std::filesystem::path& path) {
  // The error_code overloads do not throw: a path that cannot be examined reports as missing, so
  // it gives "cannot read".
  std::error_code error;
  if (!std::filesystem::exists(path, error))
    throw std::runtime_error("cannot read " + path.string());
  if (!std::filesystem::is_regular_file(path, error))
    throw std::runtime_error("cannot include " + path.string() + ": not a plain file");
  return path.string();
}

std::string readFile(const std::string& path) {
  // Binary mode keeps "\r\n" as it is; lines() strips the trailing "\r" itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each kind of definition and the attributes and flags it takes.
const std::map<std::string, std::string> kKinds{
    {"bonus", " image count duration point type "},
    {"enemy", " image back count duration move hitbox pv path pathtime opacity blocks level "},
    {"special", " image count rows duration opacity to message end music mask "},
    {"platform", " tiles width height style move "},
    {"decor", " image count rows duration opacity blocks front "},
    {"paint", " image dx dy "},
};

// One Parser fills one LevelSource for the level file and all its includes; folder_ stays the
// level's folder throughout.
class Parser {
 public:
  Parser(LevelSource& level, std::string folder) : level_(level), folder_(std::move(folder)) {}

  // Reads the file `file` of the level folder, given as `text`.
  void parse(const std::string& file, const std::string& text) {
    // weakly_canonical makes two spellings of one file ("kit/../a.kit" and "a.kit") compare equal
    // on the stack.
    const std::filesystem::path path =
        std::filesystem::weakly_canonical(std::filesystem::path(folder_) / file);
    // Only files still being read count, so one kit included twice in a row is read twice; only a
    // cycle is refused, the top file included.
    if (std::find(reading_.begin(), reading_.end(), path) != reading_.end())
      throw std::runtime_error("include " + file + ": the file includes itself");
    reading_.push_back(path);
    lines(file, text);
    reading_.pop_back();
  }

 private:
  void lines(const std::string& file, const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Points at level_.plan1 or level_.plan2 while a grid is open, null otherwise; it is local to
    // this call, so a grid cannot run on across an include.
    std::vector<std::string>* grid = nullptr;
    while (std::getline(lines, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::string where = file + ":" + std::to_string(number);
      // Every line is checked, grid rows too; this throw sits outside the try, so its message does
      // not get the location twice.
      if (const std::size_t column = firstNonUtf8(line))
        throw std::runtime_error(where + ": not UTF-8 text (byte " + std::to_string(column) + ")");
      try {
        // Grid rows are kept untrimmed because leading blanks are empty cells, and "#" is ground
        // there; only a row that trims to "end" closes the grid.
        if (grid != nullptr) {
          if (trimmed(line) == "end") {
            grid = nullptr;
          } else {
            grid->push_back(line);
          }
          continue;
        }
        grid = statement(trimmed(line), where);
      } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
      }
    }
    if (grid != nullptr) throw std::runtime_error(file + ": a grid has no \"end\" line");
  }

  // Reads one line outside the grids; returns the grid that starts there, if any.
  std::vector<std::string>* statement(const std::string& line, const std::string& where) {
    // "#" starts a comment only as the first non-blank character of the line.
    if (line.empty() || line[0] == '#') return nullptr;
    // A second "plan1:" points at the same rows, so its rows are appended to the first grid's.
    if (line == "plan1:") return &level_.plan1;
    if (line == "plan2:") return &level_.plan2;
    // rfind at position 0 is a starts-with test.
    if (line.rfind("include ", 0) == 0) {
      const std::string name = trimmed(line.substr(8));
      // The name is taken relative to the level's folder, not to the folder of the file that
      // includes it.
      parse(name, readFile(includedFile(std::filesystem::path(folder_) / name)));
      return nullptr;
    }
    if (line.rfind("def ", 0) == 0) {
      definition(words(line.substr(4)), where);
      return nullptr;
    }
    // Only the first "=" splits, so a value may itself contain "=".
    const auto equals = line.find('=');
    if (equals == std::string::npos) throw std::runtime_error("unknown line \"" + line + "\"");
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (key == "layer") {
      layer(words(value));
    } else if (key.rfind("sprite ", 0) == 0) {
      level_.sprites[trimmed(key.substr(7))] = value;
    } else {
      // Header keys are not checked against a list here; any key is stored.
      level_.header[key] = value;
    }
    return nullptr;
  }

  void layer(const std::vector<std::string>& w) {
    if (w.size() < 3) throw std::runtime_error("a layer needs a picture, a speed and a posY");
    // std::stod and std::stoi throw on text that does not start with a number, and lines() adds
    // the location to the message.
    Layer layer{w[0], std::stod(w[1]), std::stoi(w[2])};
    for (std::size_t i = 3; i < w.size(); ++i) {
      if (w[i] == "foreground")
        layer.foreground = true;
      else if (w[i] == "continueY")
        layer.continueY = true;
      else
        throw std::runtime_error("unknown layer flag \"" + w[i] + "\"");
    }
    level_.layers.push_back(layer);
  }

  void definition(const std::vector<std::string>& w, const std::string& where) {
    // The symbol must be exactly one byte, so a character that takes more than one UTF-8 byte is
    // refused.
    if (w.size() < 2 || w[0].size() != 1)
      throw std::runtime_error("a definition is \"def <character> <kind> ...\"");
    Definition d;
    d.symbol = w[0][0];
    d.kind = w[1];
    d.where = where;
    if (std::string(".# S/\\=@").find(d.symbol) != std::string::npos)
      throw std::runtime_error(std::string("\"") + d.symbol + "\" is a cell of the ground");
    const auto kind = kKinds.find(d.kind);
    if (kind == kKinds.end()) throw std::runtime_error("unknown kind \"" + d.kind + "\"");
    // Each remaining word is either a flag ("front") or "name=value", and its name must be one the
    // kind takes.
    for (std::size_t i = 2; i < w.size(); ++i) {
      const auto equals = w[i].find('=');
      const std::string name = w[i].substr(0, equals);
      // The list is padded with spaces so only whole names match: "path" is found for an enemy,
      // but not as the front of "pathtime".
      if (kind->second.find(" " + name + " ") == std::string::npos)
        throw std::runtime_error("a " + d.kind + " has no \"" + name + "\"");
      // A repeated "name=value" keeps the last value, while a repeated flag is stored twice.
      if (equals == std::string::npos)
        d.flags.push_back(name);
      else
        d.attributes[name] = w[i].substr(equals + 1);
    }
    // A later definition of the same character replaces the earlier one (a level over its kit).
    auto same = std::find_if(level_.definitions.begin(), level_.definitions.end(),
                             [&](const Definition& o) { return o.symbol == d.symbol; });
    // The replaced definition keeps the place of the first one in `definitions`.
    if (same != level_.definitions.end())
      *same = d;
    else
      level_.definitions.push_back(d);
  }

  LevelSource& level_;
  std::string folder_;
  std::vector<std::filesystem::path> reading_;  // the files being read, outermost first
};

// Turns blanks into "." and pads each row with "." to the widest row: rows "#" and "  ##" become
// "#..." and "..##". Tabs are left as they are.
void padRows(std::vector<std::string>& grid) {
  std::size_t width = 0;
  for (const std::string& row : grid) width = std::max(width, row.size());
  for (std::string& row : grid) {
    std::replace(row.begin(), row.end(), ' ', '.');
    row.resize(width, '.');
  }
}

}  // namespace

bool Definition::has(const std::string& flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::string Definition::text(const std::string& key, const std::string& fallback) const {
  const auto it = attributes.find(key);
  return it == attributes.end() ? fallback : it->second;
}

// Returns the first match; since a repeated symbol replaces the earlier definition, each symbol
// appears at most once.
const Definition* LevelSource::definition(char symbol) const {
  for (const Definition& d : definitions)
    if (d.symbol == symbol) return &d;
  return nullptr;
}

std::string LevelSource::value(const std::string& key, const std::string& fallback) const {
  const auto it = header.find(key);
  return it == header.end() ? fallback : it->second;
}

// The resource name is lower-cased, but the top file keeps its given spelling, joined with
// `folder`, on the include stack, which is how an include of the top file itself is caught; the
// text comes from the caller, not from disk.
LevelSource parseLevelSource(const std::string& name, const std::string& text,
                             const std::string& folder) {
  LevelSource level;
  level.name = lowered(name);
  Parser(level, folder).parse(name + ".lvl", text);
  padRows(level.plan1);
  padRows(level.plan2);
  // Checked after padding; an empty back grid is allowed.
  if (level.plan1.empty()) throw std::runtime_error(name + ".lvl: no \"plan1:\" grid");
  return level;
}

LevelSource readLevelSource(const std::string& path) {
  const std::filesystem::path file(path);
  // "levels/forest.lvl" gives the name "forest" and the folder "levels"; a bare file name gives
  // the folder "", so includes are looked for relative to the working directory.
  return parseLevelSource(file.stem().string(), readFile(path), file.parent_path().string());
}

}  // namespace levelc
