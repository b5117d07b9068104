/*
 * Checks the visible choices on the demo car: paint, spoilers, sirens, decals, the neon and the
 * flashing of the siren bar. The first fixture steps one frame, then calls the part managers
 * directly and compares what is drawn or active with the loadout in the store. Paint goes onto
 * copies of the materials, one per renderer slot, so that cars sharing a material do not change
 * each other. The second fixture shows the siren bar and steps the clock to chosen times to watch
 * the light intensities.
 */
#include <gtest/gtest.h>

#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle_setup/customization/siren_lights.hpp"
#include "tests/game/vehicle_setup/customization_fixture.hpp"

namespace vex {
namespace {

using testing::CustomizationTest;

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};

class PaintAndParts : public CustomizationTest {
 protected:
  PaintAndParts() {
    Step();
    painter_ = customizer_->GetPaintManager();
    spoilers_ = customizer_->GetSpoilerManager();
  }
  // The colour the renderer draws slot `slot` in.
  static Color Drawn(const MeshRenderer& renderer, std::size_t slot = 0) {
    // Reads the material now in the slot, which after painting is the painted copy and not the
    // original.
    return renderer.SharedMaterials()[slot]->GetColor("_Color");
  }
  MeshRenderer& Body() {
    for (MeshRenderer* renderer : car_->GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
      if (renderer->GetGameObject().GetName() == "Body Shell") return *renderer;
    }
    // A missing body ends the test here instead of handing back a reference to nothing.
    throw std::logic_error("no body");
  }
  // One entry per spoiler in list order, so a single comparison covers both the chosen one and the
  // hidden ones.
  std::vector<bool> SpoilersShown() {
    std::vector<bool> shown;
    for (const auto& spoiler : spoilers_->spoilers)
      shown.push_back(spoiler->GetGameObject().IsActiveSelf());
    return shown;
  }

  TORV_PaintManager* painter_ = nullptr;
  TORV_SpoilerManager* spoilers_ = nullptr;
};

TEST_F(PaintAndParts, PaintReachesEveryRendererOfEachTargetMaterialAndTheSpoilers) {
  // A second body material, used by two slots of one renderer and by a second renderer.
  const std::shared_ptr<Material> own = Body().SharedMaterial();
  auto trim = SolidMaterial("Trim", {0.3f, 0.3f, 0.3f, 1.f});
  GameObject* doors = GameObject::Create("Doors", &car_->GetTransform());
  MeshRenderer& doorRenderer = AddShape(*doors, PrimitiveMeshes::Wheel(0.3f, 0.1f), trim);
  // Both slots share one material, yet each must get a copy of its own.
  doorRenderer.SetSharedMaterials({trim, trim});
  GameObject* mirror = GameObject::Create("Mirror", &car_->GetTransform());
  MeshRenderer& mirrorRenderer = AddShape(*mirror, PrimitiveMeshes::Box({0.1f, 0.1f, 0.1f}), trim);
  mirror->SetActive(false);  // hidden renderers are painted too
  auto* second =
      GameObject::Create("Trim Paint", &painter_->GetTransform())->AddComponent<TORV_PaintTarget>();
  // The target needs its material before the first Paint, or it would be switched off as broken.
  second->paintMaterial = trim;
  painter_->paintTargets.emplace_back(second);

  spoilers_->Upgrade(1);
  painter_->Paint(kRed);
  // The second coat is the harder one: the slots now hold copies, no longer the target's material,
  // and must still be found.
  painter_->Paint(kBlue);
  for (const Color& drawn :
       {Drawn(Body()), Drawn(doorRenderer, 0), Drawn(doorRenderer, 1), Drawn(mirrorRenderer)}) {
    EXPECT_EQ(drawn, kBlue);
  }
  // Spoiler 0 is hidden and spoiler 1 shown; both carry the colour.
  for (const auto& spoiler : spoilers_->spoilers)
    EXPECT_EQ(Drawn(*spoiler->spoilerRenderer), kBlue);
  // The materials themselves, shared with other cars, keep their colours.
  EXPECT_EQ(own->GetColor("_Color"), (Color{0.1f, 0.35f, 0.8f, 1.f}));
  // Three copies are expected below: two door slots and one mirror slot, not six after two coats.
  EXPECT_EQ(trim->GetColor("_Color"), (Color{0.3f, 0.3f, 0.3f, 1.f}));
  // One copy per slot, however often it is painted.
  EXPECT_EQ(second->paintedMaterials.size(), 3u);
  EXPECT_EQ(Stored()->paint, kBlue);

  painter_->Initialize();  // notes both targets' own colours
  painter_->Restore();
  EXPECT_EQ(Drawn(Body()), (Color{0.1f, 0.35f, 0.8f, 1.f}));
  EXPECT_EQ(Drawn(doorRenderer, 1), (Color{0.3f, 0.3f, 0.3f, 1.f}));
  // Restore changes what is drawn, but currentColor stays at the last colour painted.
  EXPECT_EQ(painter_->currentColor, kBlue);
}

TEST_F(PaintAndParts, NoPaintChosenLeavesTheBodyAndWithoutTargetsNothingIsRecorded) {
  painter_->Initialize();
  EXPECT_EQ(Drawn(Body()), (Color{0.1f, 0.35f, 0.8f, 1.f}));
  EXPECT_EQ(painter_->currentColor, TORV_CustomizationLoadout::kNoPaint);
  // With no target left, Paint does not write its colour to the loadout, which keeps the value for
  // no paint.
  painter_->paintTargets.clear();
  painter_->Paint(kRed);
  EXPECT_EQ(customizer_->GetLoadout().paint, TORV_CustomizationLoadout::kNoPaint);
}

TEST_F(PaintAndParts, ATargetWithoutMaterialIsSwitchedOffAndTheOthersStillPaint) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  auto* broken = GameObject::Create("Broken Paint", &painter_->GetTransform())
                     ->AddComponent<TORV_PaintTarget>();
  // Placed first in the list, so the failure comes before the body's own target gets its turn.
  painter_->paintTargets.insert(painter_->paintTargets.begin(), broken);
  painter_->Paint(kRed);
  EXPECT_FALSE(broken->IsEnabled());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Drawn(Body()), kRed);
}

TEST_F(PaintAndParts, OneSpoilerOrNoneIsShownAndTheChoiceIsStored) {
  // Painted while both spoilers are hidden; the one shown next must already be red.
  painter_->Paint(kRed);
  spoilers_->Upgrade(1);
  EXPECT_EQ(SpoilersShown(), (std::vector<bool>{false, true}));
  EXPECT_EQ(Drawn(*spoilers_->spoilers[1]->spoilerRenderer), kRed);
  EXPECT_EQ(Stored()->spoiler, 1);
  // -1 is a choice like the others: it hides the spoilers and is stored.
  spoilers_->Upgrade(-1);
  EXPECT_EQ(SpoilersShown(), (std::vector<bool>{false, false}));
  EXPECT_EQ(Stored()->spoiler, -1);
  spoilers_->Upgrade(5);  // no such spoiler: none is shown
  EXPECT_EQ(SpoilersShown(), (std::vector<bool>{false, false}));
  // Set in the loadout directly, so that Initialize is what brings the spoiler up.
  customizer_->GetLoadout().spoiler = 0;
  spoilers_->Initialize();
  EXPECT_EQ(SpoilersShown(), (std::vector<bool>{true, false}));
  spoilers_->Restore();
  EXPECT_EQ(SpoilersShown(), (std::vector<bool>{false, false}));
  EXPECT_EQ(spoilers_->currentIndex, -1);
}

TEST_F(PaintAndParts, ASpoilerSlotTheRendererLacksIsSaidOnceAndSkipped) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  // Beyond the slots this renderer has.
  spoilers_->spoilers[0]->materialIndex = 4;
  spoilers_->Upgrade(0);
  for (int i = 0; i < 3; ++i) spoilers_->Paint(kRed);
  // Upgrade and three coats meet the same missing slot, but it is logged once.
  EXPECT_EQ(errors.size(), 1u);
  spoilers_->spoilers[1]->spoilerRenderer = nullptr;
  spoilers_->Paint(kRed);
  // The other spoiler has a different lack, no renderer at all, and gets an error of its own.
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PaintAndParts, SirensDecalsAndTheNeonShowWhatWasChosen) {
  TORV_SirenManager* sirens = customizer_->GetSirenManager();
  GameObject& bar = sirens->sirens[0]->GetGameObject();
  sirens->Upgrade(0);
  EXPECT_TRUE(bar.IsActiveSelf());
  EXPECT_EQ(Stored()->siren, 0);
  sirens->Restore();
  EXPECT_FALSE(bar.IsActiveSelf());

  TORV_DecalManager* decals = customizer_->GetDecalManager();
  decals->Upgrade(TORV_DecalManager::Left, decals->decalMaterials[2]);
  EXPECT_TRUE(decals->decalLeft->GetGameObject().IsActiveSelf());
  // What is stored is the material's place in decalMaterials, here 2.
  EXPECT_EQ(Stored()->decalIndexLeft, 2);
  // A material not in the list shows the slot and stores -1; reloaded, the slot stays hidden.
  decals->Upgrade(TORV_DecalManager::Back, SolidMaterial("Other", kRed));
  EXPECT_TRUE(decals->decalBack->GetGameObject().IsActiveSelf());
  EXPECT_EQ(Stored()->decalIndexBack, -1);
  // A location that is no slot changes none, but is recorded.
  Store().DeleteKey(customizer_->LoadoutKey());
  decals->Upgrade(5, decals->decalMaterials[0]);
  // The key was deleted just above, so its return proves that the call stored the loadout.
  EXPECT_TRUE(Store().HasKey(customizer_->LoadoutKey()));
  // Applies the loadout again: left holds 2 and shows, back holds -1 and is hidden although it was
  // visible a moment ago.
  decals->Initialize();
  EXPECT_TRUE(decals->decalLeft->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(decals->decalBack->GetGameObject().IsActiveSelf());
  decals->Restore();
  EXPECT_FALSE(decals->decalLeft->GetGameObject().IsActiveSelf());
  // Restore hides the slots but leaves the chosen index, unlike the spoilers, whose index returns
  // to -1.
  EXPECT_EQ(decals->leftIndex, 2);

  TORV_NeonManager* neons = customizer_->GetNeonManager();
  GameObject& neon = neons->GetNeon()->GetGameObject();
  neons->Initialize();  // none chosen: it keeps its state
  EXPECT_FALSE(neon.IsActiveSelf());
  neons->Upgrade(neons->neonMaterials[1]);
  EXPECT_TRUE(neon.IsActiveSelf());
  EXPECT_EQ(Stored()->neonIndex, 1);
  neons->Restore();
  EXPECT_FALSE(neon.IsActiveSelf());
}

TEST_F(PaintAndParts, ANeonManagerWithoutANeonMakesOne) {
  // Placed without a neon beneath it, so GetNeon has nothing to find.
  auto* manager = GameObject::Create("Spare Neons", &customizer_->GetTransform())
                      ->AddComponent<TORV_NeonManager>();
  TORV_Neon* made = manager->GetNeon();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetTransform().GetParent(), &manager->GetTransform());
  // The second call must return the neon already made and not build another.
  EXPECT_EQ(manager->GetNeon(), made);
}

// The demo car's siren bar, shown, with one light in each set.
class SirenFlash : public CustomizationTest {
 protected:
  SirenFlash() {
    TORV_SirenManager* sirens = customizer_->GetSirenManager();
    sirens->Upgrade(0);
    siren_ = sirens->sirens[0]->GetGameObject().GetComponent<TORV_SirenLights>();
    a_ = siren_->lightsA[0].Get();
    b_ = siren_->lightsB[0].Get();
  }
  TORV_SirenLights* siren_;
  Light* a_;
  Light* b_;
};

// A tick is the time multiplied by 20 and cut to a whole number; lights come on at ticks divisible
// by 3, in the set picked by the whole second. At 4.06 s, 81.2 gives tick 81, which is 3 times 27,
// and second 4 is even, so A lights. At 5.06 s, 101.2 gives 101, which 3 does not divide, so both
// fade.
TEST_F(SirenFlash, LightsFlashInTwentiethsOfASecondAInEvenSecondsBInOddOnes) {
  // At 50 frames a second each frame takes a light all the way to its target.
  const struct {
    float time;
    float a;
    float b;  // -1: left as it was
  } kCases[] = {
      {4.02f, 0.f, 0.f},   // tick 80 is no third tick: both fade out
      {4.06f, 1.f, -1.f},  // tick 81 of an even second: A lights, B is left
      {5.06f, 0.f, 0.f},   // tick 101: both fade out
      {5.12f, 0.f, 1.f},   // tick 102 of an odd second: B lights
  };
  for (const auto& entry : kCases) {
    while (Time::ScaledTime() < entry.time - 0.03f) Step();
    // Starting halfway tells three outcomes apart: 1 is lit, 0 is faded and 0.5 is left alone. The
    // loop above stops one frame early, so the Step below lands on the wanted time.
    a_->SetIntensity(0.5f);
    b_->SetIntensity(0.5f);
    Step();
    SCOPED_TRACE(entry.time);
    ASSERT_NEAR(Time::ScaledTime(), entry.time, 1e-3f);
    EXPECT_FLOAT_EQ(a_->Intensity(), entry.a);
    EXPECT_FLOAT_EQ(b_->Intensity(), entry.b < 0.f ? 0.5f : entry.b);
  }
  // The next frame is at 5.14 s, still tick 102 of an odd second, when B would light; in mode Off
  // both lights go out all the same.
  siren_->SetMode(TORV_SirenLights::SirenMode::Off);
  a_->SetIntensity(1.f);
  b_->SetIntensity(1.f);
  Step();
  EXPECT_FLOAT_EQ(a_->Intensity(), 0.f);
  EXPECT_FLOAT_EQ(b_->Intensity(), 0.f);
}

}  // namespace
}  // namespace vex
