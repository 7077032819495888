#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// The icon of each kind of message box: a character of the icon font.
class MessageBoxIconSettings : public Component {
public:
    std::string WarningSprite;
    std::string ErrorSprite;
    std::string QuestionSprite;
    std::string OkSprite;
    std::string InfoSprite;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
