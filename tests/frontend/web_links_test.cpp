// The link table and the opener: eleven labels, ten handlers, eight https pages; only those
// pages are handed over, each as one argument, without a shell.
#include <gtest/gtest.h>

#include <set>

#include "frontend/WebLinks.h"
#include "platform/core/UrlOpener.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"

namespace {

TEST(WebLinks, TenHandlersReachEightHttpsPages) {
  std::set<std::string> adresses, noms;
  for (const auto& l : liens::gestionnaires()) {
    noms.insert(std::string(l.gestionnaire));
    adresses.insert(liens::adresse(l.page));
  }
  EXPECT_EQ(noms.size(), 10u);
  EXPECT_EQ(adresses.size(), 8u);
  for (const std::string& a : adresses) EXPECT_EQ(a.rfind("https://", 0), 0u) << a;
}

// Only the eight pages of the table reach the system: any other address, https or not, and any
// near copy of a page, is refused.
TEST(WebLinks, OpenGoesThroughTheHostForThePagesOfTheTableOnly) {
  platform::HeadlessHost host;
  platform::Application app(host);
  tUrlOpen::Open(liens::adresse(liens::Page::pageMerci));
  tUrlOpen::Open(liens::adresse(liens::Page::pageMerci));  // every click opens it again
  for (const char* autre :
       {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/",
        "http://www.debian.org/", "https://www.debian.org", "https://www.debian.org/ ",
        "HTTPS://WWW.DEBIAN.ORG/", "https://www.debian.org/;rm -rf ~", ""}) {
    tUrlOpen::Open(autre);
  }
  EXPECT_EQ(host.urls(), std::vector<std::string>(2, "https://www.debian.org/"));
}

TEST(WebLinks, WithoutHostTheOpenerGetsTheAddressAsOneArgument) {
  std::vector<std::vector<std::string>> lances;
  platform::setSpawner([&](const std::vector<std::string>& argv) { lances.push_back(argv); });
  tUrlOpen::Open(liens::adresse(liens::Page::profilCode));
  tUrlOpen::Open("https://example.org/a;rm -rf ~");
  platform::openUrl("https://example.org/a;rm -rf ~");
  platform::setSpawner(nullptr);
  ASSERT_EQ(lances.size(), 2u);
  EXPECT_EQ(lances[0], (std::vector<std::string>{platform::systemUrlOpener(),
                                                 liens::adresse(liens::Page::profilCode)}));
  EXPECT_EQ(lances[1], (std::vector<std::string>{platform::systemUrlOpener(),
                                                 "https://example.org/a;rm -rf ~"}));
}

}  // namespace
