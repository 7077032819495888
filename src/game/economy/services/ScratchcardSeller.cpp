/*
 * Answers whether a unit class sells scratchcards by looking for this component on it; no class
 * means no.
 */
#include "game/economy/services/ScratchcardSeller.h"

#include "game/universe/unitclasses/UnitClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ScratchcardSeller);

bool ScratchcardSeller::SellsScratchcards(const UnitClass* unitClass) {
    return unitClass && unitClass->GetComponent<ScratchcardSeller>();
}

} // namespace gatewake
