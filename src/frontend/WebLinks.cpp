/*
 * Keeps the credits' eight page addresses in one array indexed by Page, maps each label handler's
 * name to its page, and lets the opener hand over only an address found in that array.
 */
#include "frontend/WebLinks.h"

#include <algorithm>
#include <array>

#include "platform/core/UrlOpener.h"
#include "platform/scene/Application.h"

namespace liens {

namespace {

// The pages of what the game is built with, in the order of the Page values.
const std::array<std::string, 8> kAdresses = {
    "https://www.libsdl.org/",
    "https://lame.sourceforge.io/",
    "https://github.com/andrew-paglinawan/QuicksandFamily",
    "https://github.com/libsdl-org/SDL",
    "https://github.com/google/googletest",
    "https://www.sqlite.org/",
    "https://github.com/nlohmann/json",
    "https://www.debian.org/",
};

}  // namespace

const std::string& adresse(Page page) {
  // page must be one of Page's eight values: the array is read at that index, so its order must
  // follow Page's.
  return kAdresses[static_cast<std::size_t>(page)];
}

const std::vector<LienLabel>& gestionnaires() {
  // Built on the first call; several handlers share siteCreateur.
  static const std::vector<LienLabel> table = {
      {"Label7Click", Page::siteCreateur}, {"Label8Click", Page::pageArtiste},
      {"Label9Click", Page::pageAuteur},   {"Label29Click", Page::depotManettes},
      {"Label10Click", Page::pageOutil},   {"Label11Click", Page::chaineVideo},
      {"Label15Click", Page::profilCode},  {"Label12Click", Page::siteCreateur},
      {"Label33Click", Page::pageMerci},   {"Label13Click", Page::siteCreateur},
  };
  return table;
}

}  // namespace liens

void tUrlOpen::Open(const std::string& URL) {
  const auto& pages = liens::kAdresses;
  // The match is exact, so any other string, even one differing only in case, is dropped silently.
  if (std::find(pages.begin(), pages.end(), URL) == pages.end()) return;
  if (auto* app = platform::Application::current()) {
    app->host().openUrl(URL);
  } else {
    platform::openUrl(URL);
  }
}
