#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// How generated persons are named. The engine holds it; randomised persons are male with even odds regardless.
class CharacterNameSettings : public Component {
public:
    float ProbabilityOfMale = 0.6f;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
