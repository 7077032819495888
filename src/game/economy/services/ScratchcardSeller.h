#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class UnitClass;

/// Marks a station class whose stations sell scratchcards; it stands beside the `UnitClass` on the class's object.
class ScratchcardSeller : public Component {
public:
    static bool SellsScratchcards(const UnitClass* unitClass);
};

} // namespace gatewake
