/*
 * Ties each engine event's name to its member through one table of member pointers. Describe walks
 * the table to load the events from content and GetByName walks it to find one, so both go by the
 * same names.
 */
#include "game/universe/persons/EngineDialogEvents.h"

#include "game/universe/persons/DialogEvent.h"
#include "platform/scene/Fields.h"

#include <array>
#include <utility>

namespace gatewake {

GATEWAKE_COMPONENT(EngineDialogEvents);

namespace {

using EventField = Ref<DialogEvent> EngineDialogEvents::*;

// A new event needs a member, a row here and a higher count. Too many rows for the count do not
// compile, but a count above the rows compiles and leaves an entry with an empty name and a null
// member pointer, which Describe would then follow.
constexpr std::array<std::pair<std::string_view, EventField>, 19> EventFields{{
    {"AttackTargetIsDockedEvent", &EngineDialogEvents::AttackTargetIsDockedEvent},
    {"AttackedByUnfriendly", &EngineDialogEvents::AttackedByUnfriendly},
    {"AttackedByNeutral", &EngineDialogEvents::AttackedByNeutral},
    {"AttackedByFriendly", &EngineDialogEvents::AttackedByFriendly},
    {"CargoBayFull", &EngineDialogEvents::CargoBayFull},
    {"CountermeasureDeploy", &EngineDialogEvents::CountermeasureDeploy},
    {"Destroyed", &EngineDialogEvents::Destroyed},
    {"DestroyedTarget", &EngineDialogEvents::DestroyedTarget},
    {"GotTarget", &EngineDialogEvents::GotTarget},
    {"HullDamage", &EngineDialogEvents::HullDamage},
    {"Intercepting", &EngineDialogEvents::Intercepting},
    {"LostTargetCloaked", &EngineDialogEvents::LostTargetCloaked},
    {"MiningFinished", &EngineDialogEvents::MiningFinished},
    {"MissileLock", &EngineDialogEvents::MissileLock},
    {"PlayerStartDestroyMission", &EngineDialogEvents::PlayerStartDestroyMission},
    {"ShieldsDown", &EngineDialogEvents::ShieldsDown},
    {"TakeDamage", &EngineDialogEvents::TakeDamage},
    {"CargoStolenByOther", &EngineDialogEvents::CargoStolenByOther},
    {"CrashedIntoNpcShip", &EngineDialogEvents::CrashedIntoNpcShip},
}};

} // namespace

void EngineDialogEvents::Describe(Fields& fields) {
    for (const auto& [name, field] : EventFields)
        fields(name, this->*field, Optional);
}

// The match is exact and case-sensitive: "CargoBayFull" finds its event, "cargobayfull" does not.
Ref<DialogEvent> EngineDialogEvents::GetByName(std::string_view name) const {
    for (const auto& [fieldName, field] : EventFields)
        if (fieldName == name)
            return this->*field;
    return nullptr;
}

} // namespace gatewake
