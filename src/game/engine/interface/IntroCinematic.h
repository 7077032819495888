#pragma once

#include "game/engine/interface/EngineScreen.h"
#include "platform/core/Event.h"

#include <string>

namespace gatewake {

/// The screen that types out the few lines of a cinematic, at the start of a game and at the end of a scenario.
class IntroCinematic : public EngineScreen {
public:
    enum class IntroState : int {
        Stopped = 0,
        Playing = 1,
        Waiting = 2,
        BuildingMsg = 3,
    };

    /// Raised when the cinematic has finished, by itself or skipped.
    Event<IntroCinematic&> Finished;

    virtual void Play() = 0;
    /// Stops and raises `Finished`.
    virtual void Finish() = 0;
    virtual IntroState GetState() const = 0;
    virtual void SetState(IntroState state) = 0;
    /// The state is not Stopped.
    virtual bool IsPlaying() const = 0;

    /// Seconds that the text stays once typed.
    virtual void EnqueueMessage(std::string message, float duration) = 0;
    /// The active sector's name.
    virtual void EnqueueSceneName() = 0;
    /// The class and hull of the player's unit, or of the unit that carries it.
    virtual void EnqueueShipClass(bool getRoot) = 0;
    /// The name of the player's unit, or of the unit that carries it.
    virtual void EnqueuePlayerUnitName(bool getRoot) = 0;
    virtual void ClearMsgQueue() = 0;
};

} // namespace gatewake
