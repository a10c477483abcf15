// The object tree: order, re-parenting, freeing during iteration, pinned components, handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/scene/Control.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"

using namespace platform;

namespace {

// Returns the children's names in child order.
std::vector<std::string> namesOf(const Object& parent) {
  std::vector<std::string> names;
  for (const Object* child : parent.children()) names.push_back(child->name());
  return names;
}

// Creates a Layout under parent with make and names it; the parent frees it, as the later tests
// show.
Layout* named(Object* parent, const std::string& name) {
  auto* layout = make<Layout>(parent);
  layout->setName(name);
  return layout;
}

}  // namespace

// setParent takes hero out of left and appends it last in right, keeping its x and y unchanged as
// local coordinates.
TEST(Tree, ReparentingAppendsLastAndKeepsLocalPosition) {
  Layout left, right;
  named(&right, "r0");
  auto* hero = named(&left, "hero");
  named(&left, "after");
  hero->setPosition(10.5f, 20);

  hero->setParent(&right);

  EXPECT_EQ(namesOf(left), (std::vector<std::string>{"after"}));
  EXPECT_EQ(namesOf(right), (std::vector<std::string>{"r0", "hero"}));
  EXPECT_EQ(hero->x(), 10.5f);
  EXPECT_EQ(hero->y(), 20);
  EXPECT_EQ(hero->index(), 1);
}

// Effects and controls share one child list: bringToFront moves a child to the end and sendToBack
// to the start. With three children, index 3 throws ListIndexError.
TEST(Tree, BringToFrontAndSendToBackReorderMixedChildren) {
  Layout parent;
  auto* a = named(&parent, "a");
  named(&parent, "b");
  auto* glow = make<InnerGlowEffect>(&parent);
  glow->setName("glow");

  a->bringToFront();
  EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "glow", "a"}));
  glow->sendToBack();
  EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"glow", "b", "a"}));
  EXPECT_THROW(parent.child(3), ListIndexError);
}

// The snapshot holds Refs taken before the loop. A child destroyed earlier in the loop would read
// as empty, hence the guard. Destroying c1 and c3 and moving c2 to the end still lets all six be
// visited once.
TEST(Tree, FreeingAndReorderingDuringASnapshotLoopSkipsNoSibling) {
  Layout parent;
  for (int i = 0; i < 6; ++i) named(&parent, "c" + std::to_string(i));
  std::vector<std::string> visited;
  for (const Ref<Object>& child : parent.snapshotChildren()) {
    if (!child) continue;
    const std::string name = child->name();
    visited.push_back(name);
    if (name == "c1" || name == "c3") child->destroy();
    if (name == "c2") child->bringToFront();
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c5"}));
  EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"c0", "c4", "c5", "c2"}));
}

// Each child has an Image below it, and every one of these ten Refs must be empty after
// deleteChildren.
TEST(Tree, DeleteChildrenFreesEveryChildWithItsSubtree) {
  Layout parent;
  std::vector<Ref<Object>> refs;
  for (int i = 0; i < 5; ++i) {
    auto* child = named(&parent, "c" + std::to_string(i));
    refs.emplace_back(child);
    refs.emplace_back(make<Image>(child));
  }
  parent.deleteChildren();
  EXPECT_EQ(parent.childCount(), 0u);
  for (const Ref<Object>& ref : refs) EXPECT_FALSE(ref);
}

// A Ref to the derived type and a Ref to Object both empty when the parent is deleted, and a
// default Ref is false.
TEST(Tree, RefEmptiesWhenTheObjectIsFreedWithItsParent) {
  auto* level = new Layout;
  auto* enemy = make<Image>(level);
  Ref<Image> struck(enemy);
  Ref<Object> asObject(enemy);
  EXPECT_EQ(struck.get(), enemy);
  delete level;
  EXPECT_FALSE(struck);
  EXPECT_EQ(asObject.get(), nullptr);
  EXPECT_FALSE(Ref<Image>());
}

// A window with components of its definition (pinned) lent to level objects.
class PinnedTest : public ::testing::Test {
 protected:
  // make's second argument sets the owner, as the owner() check shows; the objects given one both
  // pin, while zone, made with a parent only, does not.
  Form form;
  Layout* zone = make<Layout>(&form);
  Rectangle* energyBar = make<Rectangle>(&form, &form);
  PixelateEffect* pixelate = make<PixelateEffect>(&form, &form);
};

TEST_F(PinnedTest, DefinitionComponentsArePinnedRuntimeObjectsAreNot) {
  EXPECT_TRUE(energyBar->pinned());
  EXPECT_EQ(energyBar->owner(), &form);
  EXPECT_FALSE(zone->pinned());
  energyBar->setName("recEnergieEnnemi");
  // findComponent matches the name without regard to case, and returns nullptr for an unknown
  // name.
  EXPECT_EQ(form.findComponent("RECENERGIEENNEMI"), energyBar);
  EXPECT_EQ(form.findComponent("other"), nullptr);
}

TEST_F(PinnedTest, ReleasePassParksPinnedChildrenWithTheirOwner) {
  auto* enemy = make<Image>(zone);
  energyBar->setParent(enemy);
  pixelate->setParent(enemy);
  Ref<Image> enemyRef(enemy);

  // Freeing enemy returns its pinned children to their owner instead of freeing them: the
  // rectangle is hidden and the effect disabled.
  zone->deleteChildren();

  EXPECT_FALSE(enemyRef);
  EXPECT_EQ(energyBar->parent(), &form);
  EXPECT_FALSE(energyBar->visible());
  EXPECT_EQ(pixelate->parent(), &form);
  EXPECT_FALSE(pixelate->enabled);
}

TEST_F(PinnedTest, DestroyOnAPinnedObjectParksIt) {
  energyBar->setParent(zone);
  Ref<Rectangle> bar(energyBar);
  // destroy() on a pinned object parks it with its owner, so the Ref stays valid.
  energyBar->destroy();
  ASSERT_TRUE(bar);
  EXPECT_EQ(energyBar->parent(), &form);
  EXPECT_FALSE(energyBar->visible());
}

TEST_F(PinnedTest, PinnedObjectSurvivesWhenItsContainerIsDeletedDirectly) {
  auto* enemy = make<Image>(zone);
  energyBar->setParent(enemy);
  // A plain delete of the container parks the pinned child as well.
  delete enemy;
  EXPECT_EQ(energyBar->parent(), &form);
}

// Deleting the owner frees what it owns, whether it has no parent or a parent elsewhere, and
// elsewhere's child list loses the lent child.
TEST(Tree, OwnerFreesItsComponentsWhereverTheyAre) {
  Layout elsewhere;
  auto* form = new Form;
  auto* detached = new Layout(form);  // no parent at all
  auto* lent = make<Layout>(&elsewhere, form);
  Ref<Layout> detachedRef(detached), lentRef(lent);
  delete form;
  EXPECT_FALSE(detachedRef);
  EXPECT_FALSE(lentRef);
  EXPECT_EQ(elsewhere.childCount(), 0u);
}
