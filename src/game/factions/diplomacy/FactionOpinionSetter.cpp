#include "game/factions/diplomacy/FactionOpinionSetter.h"

#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"

#include <cmath>

namespace gatewake {

namespace {

/// Virtues further apart than this lie on opposite sides.
constexpr float OppositeVirtueGap = 0.4f;
/// How far beyond `OppositeVirtueGap` two virtues can lie apart.
constexpr float OppositeVirtueSpan = 1 - OppositeVirtueGap;
/// The closest an extreme virtue comes to the middle, and how far beyond that it can lie.
constexpr float ExtremeVirtueOffset = 0.2f;
constexpr float ExtremeVirtueSpan = 0.3f;
/// The widest gap between two extreme virtues on the same side.
constexpr float SameSideVirtueGap = 0.3f;
constexpr float LikingCurve = 0.3f;

bool isExtreme(float virtue) {
    return virtue < FactionOpinionSetter::min || virtue > FactionOpinionSetter::max;
}

} // namespace

void FactionOpinionSetter::SetOpinionIfRequired(const Faction& f1, const Faction& f2, FactionAttitude& attitude) {
    if (ShouldSetOpinion(f1, f2))
        SetOpinion(f1, f2, attitude);
}

bool FactionOpinionSetter::ShouldSetOpinion(const Faction& f1, const Faction& f2) {
    return isExtreme(f1.Virtue) && isExtreme(f2.Virtue);
}

void FactionOpinionSetter::SetOpinion(const Faction& f1, const Faction& f2, FactionAttitude& attitude) {
    const float gap = std::abs(f2.Virtue - f1.Virtue);
    if (gap > OppositeVirtueGap) {
        attitude.SetOpinionAndRecordTimeOfChange(-((gap - OppositeVirtueGap) / OppositeVirtueSpan));
        return;
    }
    const float extremeness = (std::abs(0.5f - f1.Virtue) - ExtremeVirtueOffset) / ExtremeVirtueSpan;
    const float closeness = (SameSideVirtueGap - gap) / SameSideVirtueGap;
    attitude.SetOpinionAndRecordTimeOfChange(std::pow(extremeness, LikingCurve) * std::pow(closeness, LikingCurve));
}

} // namespace gatewake
