/*
 * The hierarchy helpers are checked on a three-level chain of real game objects, and the anchored
 * setters on a single panel. Each test opens its own test world before it creates objects. The
 * first test builds on itself: the chain made for the ancestry checks is reused for the coordinate
 * setters and for the layer change, which has to travel from the root down to the leaf.
 */
#include "game/Library/Torvel/Scripts/Utils/TransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "support/TestWorld.h"

namespace Mek {
namespace {

TEST(TransformExtensionsTest, AncestryAndTopmostComponentIgnoreTheTransformItself) {
    testing_support::TestWorld world;
    engine::GameObject& root = engine::GameObject::Create("root");
    engine::GameObject& middle = engine::GameObject::Create("middle");
    engine::GameObject& leaf = engine::GameObject::Create("leaf");
    middle.transform().SetParent(&root.transform());
    leaf.transform().SetParent(&middle.transform());
    // All three levels carry the component, so the search can only pass by returning the highest
    // one, not the nearest (middle) or the leaf's own.
    auto& top = root.AddComponent<DamageableObject>();
    middle.AddComponent<DamageableObject>();
    leaf.AddComponent<DamageableObject>();
    EXPECT_TRUE(TransformExtensions::CheckParent(leaf.transform(), root.transform()));
    EXPECT_FALSE(TransformExtensions::CheckParent(leaf.transform(), leaf.transform()));
    EXPECT_FALSE(TransformExtensions::CheckParent(root.transform(), leaf.transform()));
    EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<DamageableObject>(leaf.transform()),
              &top);
    // The root has the component itself but no parent, so the answer is null.
    EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<DamageableObject>(root.transform()),
              nullptr);

    // No parent in the chain was moved, so local and global coordinates agree here and both writes
    // show up in one world position.
    TransformExtensions::SetLocalY(leaf.transform(), 2.0f);
    TransformExtensions::SetGlobalX(leaf.transform(), 5.0f);
    EXPECT_EQ(leaf.transform().position(), (engine::Vector3{5.0f, 2.0f, 0.0f}));
    OtherExtentions::SetLayerRecursively(root, 9);
    EXPECT_EQ(leaf.layer(), 9);
    // A mask holds one bit per layer: 1 << 9 has bit 9 set and bit 8 clear.
    EXPECT_TRUE(MaskExtentions::LayerInMask(1 << 9, 9));
    EXPECT_FALSE(MaskExtentions::LayerInMask(1 << 9, 8));
}

TEST(TransformExtensionsTest, AnchoredSettersChangeOneCoordinate) {
    testing_support::TestWorld world;
    auto& rect = engine::GameObject::Create("Panel").AddComponent<engine::RectTransform>();
    // Three different start values make a setter that disturbs another coordinate visible.
    rect.SetAnchoredPosition3D({1.0f, 2.0f, 3.0f});
    TransformExtensions::SetAnchoredX(rect, 10.0f);
    EXPECT_EQ(rect.anchoredPosition3D(), (engine::Vector3{10.0f, 2.0f, 3.0f}));
    TransformExtensions::SetAnchoredY(rect, 20.0f);
    EXPECT_EQ(rect.anchoredPosition3D(), (engine::Vector3{10.0f, 20.0f, 3.0f}));
    TransformExtensions::SetAnchoredZ(rect, 30.0f);
    EXPECT_EQ(rect.anchoredPosition3D(), (engine::Vector3{10.0f, 20.0f, 30.0f}));
}

}  // namespace
}  // namespace Mek
