#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// The texts of a scripted player message, which a save refers to by id.
class MessageTemplate : public Component {
public:
    int UniqueId = 0;
    std::string FromText;
    std::string ToText;
    std::string SubjectText;
    std::string MessageText;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
