#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class GameObject;

/// A formation drawn as markers in a scene or template; the groups fly their built-in tables.
class FormationProfile : public Component {
public:
    std::vector<Ref<GameObject>> Positions;

    void Describe(Fields& fields) override;
};

/// The formations a scene or template offers.
class FormationSettings : public Component {
public:
    std::vector<Ref<FormationProfile>> FormationProfiles;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
