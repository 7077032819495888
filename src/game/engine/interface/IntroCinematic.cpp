/*
 * Plays queued lines of text one at a time as a small state machine that is stepped by update.
 * Playing takes the front message, Waiting holds for its pause, BuildingMsg lasts until the text
 * is idle, and control then returns to Playing, which finishes once the queue is empty. SetState
 * does the work of entering a state, so state changes must go through it. Timing uses the game
 * clock, and a press can end the cinematic or hurry the current line.
 */
#include "game/engine/interface/IntroCinematic.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gatewake {

namespace {

/// Game seconds of a cinematic in which a press skips nothing, so that the press that started it does not end it.
constexpr double MinPlayTimeBeforeSkip = 1;

Ref<Unit> playerUnit(bool getRoot) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return nullptr;
    return getRoot ? engine->GetPlayerRootUnit() : engine->GetPlayerUnit();
}

} // namespace

void IntroCinematic::Play() {
    SetState(IntroState::Playing);
}

// Stopping comes first, so subscribers see a stopped cinematic and may call Play again from the
// handler.
void IntroCinematic::Finish() {
    SetState(IntroState::Stopped);
    Finished.Raise(*this);
}

void IntroCinematic::SetState(IntroState newState) {
    // Repeating the current state must not run its entry work: a second Play would clear the text
    // and restart the skip delay.
    if (newState == state)
        return;
    state = newState;
    switch (state) {
    case IntroState::Stopped:
        if (ClearOnStop)
            clearText();
        break;
    case IntroState::Playing:
        clearText();
        // Set on each return to Playing, so the delay before a press counts runs anew for each
        // line.
        playTime = Time::Now();
        break;
    case IntroState::Waiting:
        clearText();
        // CurrentMessage must be filled in before this state is entered. With a pause of 3 entered
        // at 10, typing starts on the first update after 13.
        waitExpiryTime = Time::Now() + CurrentMessage.WaitTime;
        break;
    case IntroState::BuildingMsg:
        clearText();
        typeText(CurrentMessage.Message);
        break;
    }
}

void IntroCinematic::EnqueueMessage(std::string message, float duration) {
    // The pause is copied now, so a later change of DefaultWaitTime leaves queued lines alone.
    MsgQueue.push_back({std::move(message), duration, DefaultWaitTime});
}

void IntroCinematic::EnqueueSceneName() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Sector> sector = engine ? engine->GetActiveSector() : nullptr;
    if (!sector) {
        Log::Warning("Null scene");
        return;
    }
    EnqueueMessage(Format(" {0} Sector", sector->Name), DefaultShowTime);
}

void IntroCinematic::EnqueueShipClass(bool getRoot) {
    const Ref<Unit> unit = playerUnit(getRoot);
    if (!unit || UnitExtensions::IsStation(*unit) || !unit->GetUnitClass())
        return;
    EnqueueMessage(Format("{0} class {1}", unit->GetClassAndSeriesName(false), unit->GetUnitClass()->HullType),
                   DefaultShowTime);
}

// Stations give their designation or class, ships their own name; for other units nothing is
// queued.
void IntroCinematic::EnqueuePlayerUnitName(bool getRoot) {
    const Ref<Unit> unit = playerUnit(getRoot);
    if (!unit)
        return;
    std::string name;
    if (UnitExtensions::IsStation(*unit))
        name = UnitExtensions::GetDesignationOrClassAndSeries(*unit, false);
    else if (unit->GetUnitType() == UnitType::Ship && unit->GetComponents())
        name = unit->GetComponents()->GetShipName();
    else
        return;
    EnqueueMessage(Format("\"{0}\"", name), DefaultShowTime);
}

void IntroCinematic::ClearMsgQueue() {
    MsgQueue.clear();
}

void IntroCinematic::update(bool pressed) {
    if (state == IntroState::Stopped) {
        if (AutoPlay && !MsgQueue.empty())
            Play();
        // Tested again because Play may just have left Stopped; the first message is then taken in
        // this same update.
        if (state == IntroState::Stopped)
            return;
    }
    switch (state) {
    case IntroState::Playing:
        if (MsgQueue.empty()) {
            Finish();
            break;
        }
        CurrentMessage = MsgQueue.front();
        MsgQueue.erase(MsgQueue.begin());
        setTextShowTime(CurrentMessage.ShowDuration);
        SetState(IntroState::Waiting);
        break;
    case IntroState::Waiting:
        if (Time::Now() > waitExpiryTime)
            SetState(IntroState::BuildingMsg);
        break;
    case IntroState::BuildingMsg:
        if (isTextIdle())
            SetState(IntroState::Playing);
        break;
    case IntroState::Stopped:
        break;
    }
    if (state == IntroState::Stopped || SkipWithMouse == SkipWithMouseMode::None || !pressed ||
        Time::Now() - playTime <= MinPlayTimeBeforeSkip)
        return;
    if (SkipWithMouse == SkipWithMouseMode::Finish) {
        Finish();
        return;
    }
    // The state stays BuildingMsg, and the next line still waits for the text to become idle.
    if (state == IntroState::BuildingMsg)
        finishTyping();
    else if (state == IntroState::Waiting)
        waitExpiryTime = 0;
}

} // namespace gatewake
