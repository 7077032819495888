// The game's own models, built from content as the game builds them.

#include "support/TestSupport.h"

#include "platform/content/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShape.h"
#include "platform/render/models/ModelMeasure.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <set>
#include <tuple>

namespace gatewake {

namespace {

// The exact number of models a folder holds, with inclusive limits on a model's triangles and
// radius. Adding a model to a folder or taking one away means changing its count below. The count
// also makes an empty folder fail, which the loops of the other tests would pass over in silence.
struct Family {
    const char* folder;
    std::size_t count;
    int minTriangles;
    int maxTriangles;
    double minRadius;
    double maxRadius;
};

constexpr Family Families[] = {
    {"Models/Ships", 30, 300, 2500, 4, 125}, {"Models/Stations", 19, 300, 6000, 50, 220},
    {"Models/Gates", 1, 300, 6000, 95, 150}, {"Models/Asteroids", 4, 100, 3000, 10, 60},
    {"Models/Props", 8, 60, 1500, 0.5, 15},
};

/// A corner rounded to a hundredth, so that a corner and its reflection compare equal.
std::tuple<long, long, long> rounded(const Vec3& point) {
    // std::lround rounds halves away from zero, so opposite sides stay opposite: 0.125 gives 13
    // and -0.125 gives -13. Rounding down would give 12 and -13, and the pair would no longer
    // match.
    return {std::lround(point.x * 100), std::lround(point.y * 100), std::lround(point.z * 100)};
}

} // namespace

TEST(EveryModelBuilds, WithinItsFamilysSizeAndBudget) {
    MountContent();
    for (const Family& family : Families) {
        const std::vector<Ref<GameObject>> models = Resources::LoadAll(family.folder);
        // Expected rather than asserted, so that after a wrong count the models that did load are
        // still measured.
        EXPECT_EQ(models.size(), family.count) << family.folder;
        for (const Ref<GameObject>& model : models) {
            SCOPED_TRACE(std::string(family.folder) + "/" + model->GetName());
            const ModelMeasure measure = ModelMeasure::Of(*model);
            EXPECT_GE(measure.triangles, family.minTriangles);
            EXPECT_LE(measure.triangles, family.maxTriangles);
            EXPECT_GE(measure.bounds.radius, family.minRadius);
            EXPECT_LE(measure.bounds.radius, family.maxRadius);
        }
    }
}

// A sub-mesh beyond a renderer's materials is drawn with its last one: engines would show in hull grey.
TEST(EveryModelBuilds, WithAMaterialForEachPart) {
    MountContent();
    for (const Family& family : Families)
        for (const Ref<GameObject>& model : Resources::LoadAll(family.folder)) {
            SCOPED_TRACE(model->GetName());
            ASSERT_TRUE(model->GetComponent<MeshRenderer>()) << "the root carries the renderer";
            for (const Ref<MeshShape>& shape : model->GetComponentsInChildren<MeshShape>(Inactive::Include)) {
                const Ref<MeshRenderer> renderer = shape->GetComponent<MeshRenderer>();
                // Asserted because the next check reads through the renderer; a null one ends the
                // test here.
                ASSERT_TRUE(renderer) << shape->GetObjectName();
                EXPECT_GE(renderer->Materials.size(), static_cast<std::size_t>(shape->GetMesh()->GetSubMeshCount()))
                    << shape->GetObjectName();
            }
        }
}

TEST(EveryModelBuilds, WithoutTrianglesOfNoArea) {
    MountContent();
    for (const Family& family : Families)
        for (const Ref<GameObject>& model : Resources::LoadAll(family.folder)) {
            int degenerate = 0;
            // The cross product of two edges is twice the triangle's area, so this counts areas
            // below 0.0000005. Corners at 0, 1 and 2 along one line give zero, as does a corner
            // used twice.
            for (const auto& [a, b, c] : ModelMeasure::Triangles(*model))
                degenerate += Cross(b - a, c - a).Length() < 1e-6 ? 1 : 0;
            EXPECT_EQ(degenerate, 0) << model->GetName();
        }
}

// Ships are mirrored left to right, so every corner has its reflection; a part placed on one side only shows here.
TEST(EveryModelBuilds, ShipsAreMirrorImages) {
    MountContent();
    for (const Ref<GameObject>& model : Resources::LoadAll("Models/Ships")) {
        // Triangles share corners, and the set keeps each place once, so a missing reflection is
        // counted once however many triangles meet there.
        std::set<std::tuple<long, long, long>> corners;
        const auto triangles = ModelMeasure::Triangles(*model);
        for (const auto& triangle : triangles)
            for (const Vec3& corner : triangle)
                corners.insert(rounded(corner));
        int unmatched = 0;
        // Only x changes sign. A corner at (500, 0, 20) needs one at (-500, 0, 20), while one on
        // the centre plane, where x is 0, is its own reflection.
        for (const auto& [x, y, z] : corners)
            unmatched += corners.contains({-x, y, z}) ? 0 : 1;
        EXPECT_EQ(unmatched, 0) << model->GetName() << " of " << corners.size() << " corners";
    }
}

} // namespace gatewake
