#pragma once

#include "platform/scene/Component.h"
#include "ui/hud/QuickMsgDisplay.h"

#include <memory>

namespace gatewake {

class Image;
class Label;

/// One label of the quick messages, with its background. Its alphas are fractions of those it was made with.
class QuickMsgUI : public Component {
public:
    Ref<Image> Bg;
    Ref<Label> label;
    /// The message shown now.
    std::shared_ptr<QuickMsgDisplay::QuickMsg> Message;

    void Describe(Fields& fields) override;

    void Refresh();
    void SetAlpha(float alpha);

private:
    void Awake() override;
    void takeDefaults();

    float defaultBgAlpha = 1;
    float defaultOutlineAlpha = 1;
    float defaultLabelAlpha = 1;
    bool hasSetDefaults = false;
};

} // namespace gatewake
