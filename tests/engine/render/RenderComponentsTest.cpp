/*
 * Checks that render components and the material asset can be reached by their string names, as
 * data needs.
 */
#include "engine/render/RenderComponents.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

TEST(RenderComponentsTest, DataFilesFindTheComponentsAndMaterialsByName) {
  // Comes before the lookups, which depend on what has been registered.
  RegisterRenderComponents();
  for (const char* name : {"MeshRenderer", "SkinnedMeshRenderer", "TrackShape", "ParticleEffect"}) {
    EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;
  }
  std::unique_ptr<Asset> material = AssetRegistry::Create("Material");
  ASSERT_NE(material, nullptr);
  // The registry returns a plain Asset, so the cast proves the concrete type.
  EXPECT_NE(dynamic_cast<Material*>(material.get()), nullptr);
}

}  // namespace
}  // namespace engine
