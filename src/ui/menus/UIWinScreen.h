#pragma once

#include "ui/framework/ScreenBase.h"

namespace gatewake {

/// A screen whose back button always shows and leaves for the main menu scene.
class UIWinScreen : public ScreenBase {
public:
    bool ForceShowBackButton() const override { return true; }

protected:
    /// Forgets the launch origin, loads the main menu in place of every scene, and keeps the navigator from its own
    /// step back.
    bool onNavigatingBack() override;
};

} // namespace gatewake
