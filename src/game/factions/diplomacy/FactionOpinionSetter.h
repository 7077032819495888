#pragma once

namespace gatewake {

class Faction;
class FactionAttitude;

/// The first opinion that one faction forms of another from their virtues, when both are extreme: opposites dislike
/// each other, and like ones like each other the more, the more extreme and the closer they are.
class FactionOpinionSetter {
public:
    /// Virtues at or between these bounds are not extreme.
    static constexpr float min = 0.3f;
    static constexpr float max = 0.7f;

    static void SetOpinionIfRequired(const Faction& f1, const Faction& f2, FactionAttitude& attitude);
    static bool ShouldSetOpinion(const Faction& f1, const Faction& f2);
    static void SetOpinion(const Faction& f1, const Faction& f2, FactionAttitude& attitude);
};

} // namespace gatewake
