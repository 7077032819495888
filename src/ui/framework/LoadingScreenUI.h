#pragma once

#include "ui/framework/ScreenBase.h"

namespace gatewake {

/// The screen of the loading scene: the root while a world loads, deaf to the back key, gone once the engine is
/// loaded and ready.
class LoadingScreenUI : public ScreenBase {
public:
    bool AllowNavigateBack() const override { return false; }

private:
    /// In place of the screen's own step: no update hook, back key or fade.
    void Update() override;
};

} // namespace gatewake
