#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class Label;

/// Shows how many of the local player's messages are unread, wherever a scene places it; hidden while none is.
class PlayerNewMessagesCountLabelController : public Component {
public:
    Ref<Label> label;
    bool IncludeParenthesis = true;

    void Describe(Fields& fields) override;

    /// The text for a count above zero.
    std::string GetText(int count) const;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void refreshCount();

    int lastUnreadMessageCount = -1;
};

} // namespace gatewake
