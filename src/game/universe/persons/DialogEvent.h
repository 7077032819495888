#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Something that happens to a pilot and that pilots may remark on: being attacked, losing a target in a cloak, a
/// full hold. Profiles hold the lines for it by its id.
class DialogEvent : public Component {
public:
    int UniqueId = 0;
    /// The chance, 0 to 1, that a pilot whose profile has lines for the event speaks; 0 keeps it silent.
    float HandledProbability = 0;
    /// The line may show while its speaker is in no sector, such as after the speaker's death.
    bool PlayWhenSourceNull = false;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
