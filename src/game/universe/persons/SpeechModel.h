#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class Button;
class DialogEvent;
class EngineWQD;
class Faction;
class HudScreen;
class Label;
class Person;

/// One line waiting for, or shown in, the speech box: who says it, what, and from when to when.
class SpeechRequest : public Object {
public:
    /// The dismiss button is offered while it is shown.
    bool AllowSkip = false;
    /// The event that caused it, or none.
    Ref<DialogEvent> dialogEvent;
    /// It is removed after `Timeout`.
    bool Expires = true;
    /// It is shown before ordinary requests and, once shown, is not replaced.
    bool IsImportant = true;
    /// Game time of the last add.
    float RequestTime = 0;
    /// Game time from which it may be shown.
    float ShowTime = 0;
    Ref<Person> Source;
    Ref<Faction> SourceFaction;
    /// It may show while its speaker is in no sector, or without a speaker.
    bool PlayWhenSourceNull = false;
    /// The speaker label.
    std::string SourceText;
    std::string Text;
    /// Game time after which an expiring request is removed.
    float Timeout = 0;

    /// The speaker exists and is in a sector, or the line may play without one.
    bool IsValid() const;
    /// World units from the player's unit to the speaker: 0 without a speaker, the largest float without a player
    /// unit.
    float GetDistanceFromSource(const HudScreen* hud) const;
    bool ShowTimeElapsed() const;
    bool CanShow() const { return ShowTimeElapsed(); }
    /// The key under which the speech model files it: the speaker's id when it was added, -1 without a speaker.
    int GetKey() const { return key; }

private:
    friend class SpeechModel;

    int key = -1;
};

/// The speech box of pilot chatter and scripted lines, on the HUD: holds at most one pending line per speaker, picks
/// the one to show, and drops lines when their time is up.
class SpeechModel : public Component {
public:
    /// The key of a request without a speaker.
    static constexpr int NoSourceKey = -1;

    /// The owning HUD; the HUD sets it, since content cannot name an interface.
    Ref<HudScreen> Hud;
    /// The speech box.
    Ref<GameObject> DialogRoot;
    Ref<Label> DialogSourceLabel;
    Ref<Label> DialogTextLabel;
    /// Skips the shown line when it allows that.
    Ref<Button> DismissDialogButton;
    /// The small marker shown instead of the box while an in-game menu is open.
    Ref<GameObject> SpeechIndicator;
    /// The labels take the colour of the speaker faction's attitude.
    bool UseAttitudeColors = true;
    /// A new line must come from closer than this share of the shown speaker's distance.
    float ChangeRequestDist = 0.75f;
    /// World units: a new ordinary line must come from closer than this.
    float DefaultSpeechRangeLower = 300;
    /// World units: the shown ordinary line is kept only while its speaker is closer than this.
    float DefaultSpeechRangeUpper = 500;
    /// Seconds of game time: the range of the random delay before a line may show.
    float MinDelay = 1;
    float MaxDelay = 2;
    /// Seconds of game time: the bounds of a line's lifetime.
    float MinMsgDuration = 3;
    float MaxMsgDuration = 20;
    /// Seconds of lifetime per character of the line.
    float MsgTimePerChar = 0.2f;
    /// Times a request became the shown one.
    int MessagesShownCount = 0;

    SpeechModel();
    ~SpeechModel() override;

    void Describe(Fields& fields) override;

    Ref<SpeechRequest> AddRequest(Person* source, const std::string& message);
    Ref<SpeechRequest> AddRequest(Person* source, const std::string& sourceStr, const std::string& message);
    Ref<SpeechRequest> AddRequest(Person* source, const std::string& sourceStr, const std::string& message,
                                  float delay);
    /// Seconds of game time, uniform between `MinDelay` and `MaxDelay`.
    float GetRandomDelay() const;
    Ref<SpeechRequest> GetRequestFromPilot(const Person& pilot) const;
    void RemoveRequestsFromPilot(const Person& pilot);
    void RemoveRequest(SpeechRequest& request);
    /// First to last.
    void ClearRequests();
    /// The processing step: drops expired lines and picks the one to show. Runs every frame and on demand.
    void ProcessRequests();

    Ref<SpeechRequest> GetActiveRequest() const { return activeRequest; }
    bool IsShowingSpeech() const { return static_cast<bool>(activeRequest); }
    /// In order of creation.
    std::vector<Ref<SpeechRequest>> GetRequests() const;
    /// Game time at which the box last became empty.
    float GetTimeLastDialogRemoved() const { return timeLastDialogRemoved; }
    /// The HUD reports each change of its in-game menu here.
    void OnMenuChanged(bool menuOpen);
    /// The speaker's name, or "Unknown" without one.
    static std::string GetSourceStr(const Person* source);

private:
    void Start() override;
    void Update() override;

    Ref<SpeechRequest> selectRequest() const;
    void setActiveRequest(SpeechRequest* request);
    void refreshDisplay();
    void refreshVisibility();
    /// Hides the text box while a panel of the HUD's in-flight menus is open.
    void listenToInGameMenus();
    void dismissActiveRequest();
    Ref<EngineWQD> getEngine() const;
    float secondsToShow(const std::string& text) const;

    std::vector<std::unique_ptr<SpeechRequest>> requests;
    OrderedMap<int, Ref<SpeechRequest>> pilotToRequestMap;
    Ref<SpeechRequest> activeRequest;
    float timeLastDialogRemoved = 0;
    bool menuOpen = false;
};

} // namespace gatewake
