/*
 * Gives each pilot of a group its place in formation. The group's size selects a table of unit
 * positions, and one spacing, taken from the largest ship, scales them all. Places follow the
 * order of the controllers list, so a change in that list or in the ships calls for a new run.
 */
#include "game/ai/groups/AIGroup.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"

#include <algorithm>

namespace gatewake {

// Two ships fly side by side; in the larger tables the first entry is the point of the wedge at
// the origin.
const std::vector<Vec3> AIGroup::formationPositions2 = {{-1, 0, 0}, {1, 0, 0}};
const std::vector<Vec3> AIGroup::formationPositions3 = {{0, 0, 0}, {-1, 0, -1}, {1, 0, -1}};
const std::vector<Vec3> AIGroup::formationPositions4 = {{0, 0, 0}, {-1, 0, -1}, {1, 0, -1}, {0, 0, -2}};
const std::vector<Vec3> AIGroup::formationPositions5 = {{0, 0, 0}, {-1, 0, -1}, {1, 0, -1}, {0, 0, -2}, {0, 0, -4}};
const std::vector<Vec3> AIGroup::formationPositions6 = {{0, 0, 0},  {-1, 0, -1}, {1, 0, -1},
                                                        {0, 0, -2}, {-2, 0, -3}, {2, 0, -3}};
// Indexed by group size minus two, so the order of the tables matters.
const std::vector<const std::vector<Vec3>*> AIGroup::CachedFormationPositions = {
    &formationPositions2, &formationPositions3, &formationPositions4, &formationPositions5, &formationPositions6};

namespace {

/// Members past the last table fly a second wedge this far behind.
const Vec3 SecondWedgeOffset{0, 0, -4};

} // namespace

void AIGroup::SetFormationPositions() {
    if (controllers.empty())
        return;
    // Sizes 0 and 1 are dealt with here because they would give the table index below a negative
    // value.
    if (controllers.size() == 1) {
        if (controllers.front())
            controllers.front()->FormationPosition = Vec3();
        return;
    }
    AssignCachedFormationPositions();
}

void AIGroup::AssignCachedFormationPositions() {
    const int count = static_cast<int>(controllers.size());
    // Three members give index 1, the table with three places.
    const int tableIndex = std::min(count, MaxGroupPilots) - 2;
    const std::vector<Vec3>& table = *CachedFormationPositions[tableIndex];
    float largestRadius = 0;
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<Unit> ship = member ? member->GetPilottedUnit() : nullptr;
        if (ship && ship->GetUnitClass() && ship->GetUnitClass()->DisplayData)
            largestRadius = std::max(largestRadius, ship->GetUnitClass()->GetShieldRingRadius());
    }
    const GameSettings& settings = gameSettings();
    // With a minimum of 50, a largest radius of 40 and a multiplier of 3, the spacing is 120, and
    // the place {-1, 0, -1} becomes {-120, 0, -120}.
    const float spacing =
        std::max(settings.AIFormationMinUnitDist, largestRadius * settings.AIFormationUnitRadiusMultiplier);
    const int tableSize = static_cast<int>(table.size());
    for (int i = 0; i < count; ++i) {
        const Ref<AIUnitController>& member = controllers[i];
        // An empty entry still uses up its place; the members after it do not move up.
        if (!member)
            continue;
        // With a table of six, the seventh member has i = 6 and gets {0, 0, -4}, the point of the
        // second wedge.
        const Vec3 place = i < tableSize ? table[i] : SecondWedgeOffset + table[i % tableSize];
        member->FormationPosition = place * spacing;
    }
}

} // namespace gatewake
