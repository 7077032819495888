#pragma once

#include "game/engine/interface/EngineScreen.h"
#include "platform/core/Event.h"

#include <string>
#include <vector>

namespace gatewake {

/// The screen that types out the few lines of a cinematic, at the start of a game and at the end of a scenario. The
/// queue and its timing are the game's; the interface only types, shows and fades one text at a time.
class IntroCinematic : public EngineScreen {
public:
    enum class IntroState : int {
        Stopped = 0,
        Playing = 1,
        Waiting = 2,
        BuildingMsg = 3,
    };

    /// What a press does once the cinematic has played for a second.
    enum class SkipWithMouseMode : int {
        None = 0,
        Finish = 1,
        NextMessage = 2,
    };

    /// One line of a cinematic. Seconds of game time.
    struct IntroCinematicMsg {
        std::string Message;
        /// How long the typed text stays before it fades.
        float ShowDuration = 3;
        /// The pause before it starts typing.
        float WaitTime = 3;
    };

    /// Starts by itself whenever messages are queued.
    bool AutoPlay = false;
    bool ClearOnStop = true;
    /// Seconds, for the lines that the Enqueue operations add.
    float DefaultShowTime = 3;
    float DefaultWaitTime = 3;
    SkipWithMouseMode SkipWithMouse = SkipWithMouseMode::Finish;
    /// Front first.
    std::vector<IntroCinematicMsg> MsgQueue;
    IntroCinematicMsg CurrentMessage;

    /// Raised when the cinematic has finished, by itself or skipped.
    Event<IntroCinematic&> Finished;

    void Play();
    /// Stops and raises `Finished`.
    void Finish();
    IntroState GetState() const { return state; }
    /// Does nothing unless the state changes.
    void SetState(IntroState state);
    bool IsPlaying() const { return state != IntroState::Stopped; }

    /// Seconds that the text stays once typed.
    void EnqueueMessage(std::string message, float duration);
    /// The active sector's name.
    void EnqueueSceneName();
    /// The class and hull of the player's unit, or of the unit that carries it.
    void EnqueueShipClass(bool getRoot);
    /// The name of the player's unit, or of the unit that carries it.
    void EnqueuePlayerUnitName(bool getRoot);
    void ClearMsgQueue();

protected:
    /// Steps the cinematic; the interface calls it every frame after the screen's own update, with whether the
    /// primary button or a finger went down this frame.
    void update(bool pressed);

    // The typewriter text of the interface.
    virtual void clearText() = 0;
    /// Seconds that a typed text stays before it fades.
    virtual void setTextShowTime(float seconds) = 0;
    virtual void typeText(const std::string& text) = 0;
    /// Completes the text being typed at once.
    virtual void finishTyping() = 0;
    /// The text has been typed, shown and faded, or there was none.
    virtual bool isTextIdle() const = 0;

private:
    IntroState state = IntroState::Stopped;
    /// Game clock when playing began.
    double playTime = 0;
    /// Game clock.
    double waitExpiryTime = 0;
};

} // namespace gatewake
