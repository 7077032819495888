#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace gatewake {

class ComponentBay;
class ComponentClass;
class StaticReset;
class UnitClass;

/// The buyable component classes that fit one bay of one ship class.
struct BayCompatibleComponents {
    std::vector<Ref<ComponentClass>> ComponentClasses;
};

/// The compatible component classes of each bay of one ship class, by bay id. A bay that takes no buyable class has no
/// entry.
class UnitClassCompatibleComponents {
public:
    /// None when the bay has no entry.
    std::shared_ptr<const BayCompatibleComponents> GetBayComponents(int bayId) const;
    /// Replaces an earlier entry of the id.
    void SetBayComponents(int bayId, std::shared_ptr<const BayCompatibleComponents> bayCompatibleComponents);

private:
    OrderedMap<int, std::shared_ptr<const BayCompatibleComponents>> bayComponents;
};

/// Which buyable component classes fit each bay of each ordinary, usable ship class, built once when a world scene
/// starts so that seeded ships are fitted by look-up instead of testing every class against every bay.
class CompatibleComponentsCacher : public Component {
public:
    /// Rebuilds the whole cache from the game controller's unit classes.
    void Cache();
    /// Replaces the entry of the class's id.
    void Cache(UnitClass& unitClass);
    /// One entry per bay on the direct children of the class's unit template.
    std::shared_ptr<UnitClassCompatibleComponents> CreateUnitMods(UnitClass& unitClass);
    /// Fills the scratch list with the engine's buyable classes that fit the bay for the class's hull type.
    void PopulateCompatibleComponentCache(UnitClass& unitClass, ComponentBay& componentBay);
    /// A usable ship class of the ordinary (not container) ship type.
    static bool NeedToCacheFor(const UnitClass& unitClass);

    /// None when the class is not in the cache.
    std::shared_ptr<const UnitClassCompatibleComponents> GetUnitMods(const UnitClass& unitClass) const;
    /// None when the class or the bay is not in the cache.
    std::shared_ptr<const BayCompatibleComponents> GetUnitBayComponents(const UnitClass& unitClass, int bayId) const;

private:
    /// By the unit class's `UniqueID`.
    OrderedMap<int, std::shared_ptr<const UnitClassCompatibleComponents>> unitClassComponents;

    /// Holds the classes of one bay while it is being populated; reset between games.
    static std::vector<Ref<ComponentClass>> bayClassScratch;
    static const StaticReset staticReset;
};

} // namespace gatewake
