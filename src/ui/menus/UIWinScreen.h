#pragma once

#include "ui/framework/EngineScreenUI.h"

namespace gatewake {

/// A screen whose back button always shows and leaves for the main menu scene. The victory scene's world shows it,
/// and so knows it as a screen of the game's interface.
class UIWinScreen : public EngineScreenUI<> {
public:
    bool ForceShowBackButton() const override { return true; }

protected:
    /// Forgets the launch origin, loads the main menu in place of every scene, and keeps the navigator from its own
    /// step back.
    bool onNavigatingBack() override;
};

} // namespace gatewake
