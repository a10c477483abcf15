// The link table and the opener: eleven labels, ten handlers, eight https pages; an address is
// handed over as one argument, without a shell.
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

TEST(WebLinks, OpenGoesThroughTheHostAndRefusesOtherSchemes) {
  platform::HeadlessHost host;
  platform::Application app(host);
  tUrlOpen::Open(liens::adresse(liens::Page::pageMerci));
  tUrlOpen::Open(liens::adresse(liens::Page::pageMerci));  // every click opens it again
  tUrlOpen::Open("file:///etc/passwd");
  tUrlOpen::Open("javascript:alert(1)");
  EXPECT_EQ(host.urls(), std::vector<std::string>(2, "https://www.debian.org/"));
}

TEST(WebLinks, WithoutHostTheOpenerGetsTheAddressAsOneArgument) {
  std::vector<std::vector<std::string>> lances;
  platform::setSpawner([&](const std::vector<std::string>& argv) { lances.push_back(argv); });
  tUrlOpen::Open("https://example.org/a;rm -rf ~");
  platform::setSpawner(nullptr);
  ASSERT_EQ(lances.size(), 1u);
  EXPECT_EQ(lances[0], (std::vector<std::string>{platform::systemUrlOpener(),
                                                 "https://example.org/a;rm -rf ~"}));
}

}  // namespace
