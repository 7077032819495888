// Every ship's in-sector template against the model it shows: shots are aimed inside the hull that is seen, flames
// leave from the model's engine mouths, and the collider and the keep-clear sphere match the hull's size.

#include "support/TestSupport.h"

#include "game/universe/unitclasses/ModelGeometry.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/UnitAvoidBounds.h"
#include "game/combat/damage/UnitDamageParticlesInfo.h"
#include "game/combat/effects/UnitThruster.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/HullTargetPosition.h"
#include "platform/content/Resources.h"
#include "platform/render/MeshShape.h"
#include "platform/render/models/ModelMeasure.h"

namespace gatewake {

namespace {

// One ship as three assets tied together by name: the class gives its active unit class name, and
// the template and the model are loaded under it. Either of those two may come back unset, so the
// first test asserts both for each ship.
struct ShipForm {
    Ref<UnitClass> unitClass;
    Ref<ActiveUnit> form;
    Ref<GameObject> model;
};

std::vector<ShipForm> shipForms() {
    std::vector<ShipForm> found;
    for (const Ref<UnitClass>& unitClass : Resources::LoadAll<UnitClass>("Prefabs/WorldData/UnitClasses")) {
        if (unitClass->unitType != UnitType::Ship)
            continue;
        const std::string name = unitClass->GetActiveUnitClassName();
        found.push_back({unitClass, Resources::Load<ActiveUnit>("Prefabs/WorldData/ActiveUnits/" + name),
                         Resources::Load("Models/Ships/" + name)});
    }
    return found;
}

// Goes through world space, so a component nested several levels deep, or under a turned parent,
// still comes out in the root's space. The results are held against geometry in the model's space,
// which is only meaningful while the template shows its model unshifted, unturned and unscaled.
Vec3 localPosition(const Component& component, const GameObject& root) {
    return root.GetTransform().InverseTransformPoint(component.GetTransform().GetPosition());
}

// Measured from the model's origin over hull and lights alike: a corner at (3, 0, 4) counts as 5.
// A model without triangles gives 0.
double farthestPoint(const ModelGeometry& geometry) {
    double far = 0;
    for (const ModelTriangle& triangle : geometry.Triangles())
        for (const Vec3& corner : triangle.corners)
            far = std::max(far, corner.Length());
    return far;
}

} // namespace

TEST(ShipsFitTheirModels, TheModelIsShownAndAimPointsAndDamageSpotsLieOnTheHullThatIsSeen) {
    MountContent();
    const std::vector<ShipForm> forms = shipForms();
    // The loop would pass on an empty list, so the count makes sure that there are ships to check.
    ASSERT_EQ(forms.size(), 30u);
    for (const ShipForm& ship : forms) {
        SCOPED_TRACE(ship.unitClass->GetObjectName());
        ASSERT_TRUE(ship.form && ship.model);
        const GameObject& root = ship.form->GetGameObject();
        const Ref<GameObject> shown = root.Find("Model");
        ASSERT_TRUE(shown && shown->GetComponent<MeshShape>());
        // The template must show the very mesh of the ship's model, or the geometry measured below
        // would describe another hull.
        EXPECT_EQ(shown->GetComponent<MeshShape>()->GetMesh(), ship.model->GetComponent<MeshShape>()->GetMesh());
        const ModelGeometry geometry(*ship.model);

        // An aim point passes when rays along all six axis directions meet the hull; lit faces do
        // not count as hull, and one open direction is enough to fail.
        for (const Ref<HullTargetPosition>& aim : root.GetComponentsInDirectChildren<HullTargetPosition>())
            EXPECT_TRUE(geometry.IsInsideHull(localPosition(*aim, root)))
                << ::testing::PrintToString(localPosition(*aim, root));
        // Smoke and fire rise from the hull's upper side, not from the space beside it.
        for (const Ref<UnitDamageParticlesInfo>& spot : root.GetComponentsInChildren<UnitDamageParticlesInfo>()) {
            const Vec3 at = localPosition(*spot, root);
            // The distance runs to the next surface below: a spot at y = 2.3 over a deck at y = 2
            // measures 0.3 and passes, while one beside the hull meets nothing and fails.
            const std::optional<double> below = geometry.CastToHull(at, -Vec3::Up);
            EXPECT_TRUE(below && *below < 0.5) << ::testing::PrintToString(at);
        }
    }
}

// One thruster at each engine mouth, just behind it; a ship whose mouths the hull hides still burns at its stern.
TEST(ShipsFitTheirModels, EachEngineMouthHasItsThrusterAndNoThrusterBurnsElsewhere) {
    MountContent();
    for (const ShipForm& ship : shipForms()) {
        SCOPED_TRACE(ship.unitClass->GetObjectName());
        const GameObject& root = ship.form->GetGameObject();
        const ModelGeometry geometry(*ship.model);
        const std::vector<EngineGlow> mouths = geometry.EngineGlows();
        const std::vector<Ref<UnitThruster>> thrusters = root.GetComponentsInChildren<UnitThruster>();
        ASSERT_FALSE(thrusters.empty());
        // With no mouth to match, only the distance along z is checked: each thruster must lie
        // within 0.2 of the model's rearmost point.
        if (mouths.empty()) {
            const ModelMeasure measure = ModelMeasure::Of(*ship.model);
            for (const Ref<UnitThruster>& thruster : thrusters)
                EXPECT_NEAR(localPosition(*thruster, root).z, measure.min.z, 0.2);
            continue;
        }
        // Equal counts, together with a thruster found for each mouth, leave none over to burn
        // elsewhere, provided that no thruster lies close enough to serve two mouths.
        EXPECT_EQ(thrusters.size(), mouths.size());
        for (const EngineGlow& mouth : mouths)
            EXPECT_TRUE(std::ranges::any_of(thrusters, [&](const Ref<UnitThruster>& thruster) {
                // The tolerance grows with the mouth: a radius of 2 allows 0.1 + 0.05 * 2 = 0.2.
                return Distance(localPosition(*thruster, root), mouth.centre) < 0.1 + 0.05 * mouth.radius;
            })) << ::testing::PrintToString(mouth.centre);
    }
}

// The collider lies between the hull's beam and its farthest point, and the keep-clear sphere holds the whole hull.
TEST(ShipsFitTheirModels, TheColliderAndTheKeepClearSphereMatchTheHullsSize) {
    MountContent();
    for (const ShipForm& ship : shipForms()) {
        SCOPED_TRACE(ship.unitClass->GetObjectName());
        const ModelMeasure measure = ModelMeasure::Of(*ship.model);
        const double far = farthestPoint(ModelGeometry(*ship.model));
        const float radius = ship.unitClass->DisplayData->Radius;
        // The wider side of the hull counts, with a tenth of leeway: a hull from x = -8 to x = 10
        // needs a radius of at least 9.
        EXPECT_GE(radius, std::max(measure.max.x, -measure.min.x) * 0.9);
        EXPECT_LE(radius, far);
        for (const Ref<UnitAvoidBounds>& bounds :
             ship.form->GetGameObject().GetComponentsInChildren<UnitAvoidBounds>(Inactive::Include))
            EXPECT_GE(bounds->InnerRadius, far);
    }
}

} // namespace gatewake
