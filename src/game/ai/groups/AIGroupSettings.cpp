/*
 * Registers the group settings as a scene component and hands its members to a Fields visitor
 * under their names.
 */
#include "game/ai/groups/AIGroupSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIGroupSettings);

// A setting added to the class needs a line here too, or code that works through Fields does not
// see it. The names are keys, so renaming one breaks the match with data stored under the old
// name.
void AIGroupSettings::Describe(Fields& fields) {
    fields("NotifyWhenOrderComplete", NotifyWhenOrderComplete);
    fields("AllowCombatInterception", AllowCombatInterception);
    fields("AllowAttack", AllowAttack);
    fields("AllowCombatCloak", AllowCombatCloak);
    fields("AttackTargetScoreThreshold", AttackTargetScoreThreshold);
    fields("ControllersCanCollectCargo", ControllersCanCollectCargo);
    fields("ControllersCollectOnlyEquipment", ControllersCollectOnlyEquipment);
    fields("TargetInterceptionLowerDistance", TargetInterceptionLowerDistance);
    fields("TargetInterceptionUpperDistance", TargetInterceptionUpperDistance);
    fields("PreferCloak", PreferCloak);
    fields("PreferToDock", PreferToDock);
    fields("RestrictMaxJumps", RestrictMaxJumps);
    fields("MaxJumpDistance", MaxJumpDistance);
    fields("DestroyWhenNoPilots", DestroyWhenNoPilots);
}

} // namespace gatewake
