#pragma once

#include "ui/framework/widgets/Fader.h"

#include <string>

namespace gatewake {

/// The logo that opens the first scene: it waits, fades in, can be skipped with a press, and then loads the next
/// scene alone.
class LogoSplash : public Fader {
public:
    bool SkipWithMouse = true;
    /// Game seconds before the animation starts.
    float StartDelay = 1;
    std::string TargetSceneName;

    void Describe(Fields& fields) override;

protected:
    void OnStarted() override;
    void OnUpdating() override;
    void OnFinished() override;

private:
    /// Game clock.
    double startTime = 0;
};

} // namespace gatewake
