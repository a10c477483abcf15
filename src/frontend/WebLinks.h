// The menu's web links: the eight pages of the credits, in one table, and the opener that hands
// an address to the system without a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace liens {

// The eight pages the link labels open.
enum class Page {
  siteCreateur,   // the credits' first line, "Follow me on :", the address line, the signature
  pageArtiste,    // the pictures and music line
  pageAuteur,     // the font line
  depotManettes,  // the gamepad line
  pageOutil,      // the development tool line
  chaineVideo,    // the first link of the follow row
  profilCode,     // the second link of the follow row
  pageMerci,      // the thanks line
};

// The address of a page; every one is https.
const std::string& adresse(Page page);

// Which page each label handler opens ("Label7Click" -> siteCreateur).
struct LienLabel {
  std::string_view gestionnaire;
  Page page;
};
const std::vector<LienLabel>& gestionnaires();

}  // namespace liens

// Opens the credits' pages in the player's browser: the one place an address reaches the
// system, so only the eight addresses of the table are handed over.
class tUrlOpen {
 public:
  tUrlOpen() = delete;
  // Through the running application's host when there is one, else the system's opener.
  static void Open(const std::string& URL);
};
