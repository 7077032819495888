/*
 * Queues spoken lines and decides each frame which one the speech box shows. AddRequest files a
 * line under its speaker's id, Update runs ProcessRequests, which drops expired lines and asks
 * selectRequest for the best one, and setActiveRequest puts the result on the labels. The requests
 * vector owns the lines, while the map and activeRequest refer into it, so a line must be taken
 * out through RemoveRequest, which clears all three. Menus affect just what is visible: lines go
 * on being chosen and expiring while one is open.
 */
#include "game/universe/persons/SpeechModel.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/InGameMenuController.h"
#include "game/factions/Faction.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

#include <algorithm>
#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(SpeechModel);

namespace {

constexpr const char* UnknownSource = "Unknown";

// Narrowed to float like the times stored in a request, so that a stored time and the clock it is
// compared with have the same precision.
float gameTime() {
    return static_cast<float>(Time::Now());
}

// A person aboard a unit is located by that unit; the person's own transform counts just when
// there is none.
Vec3 positionOf(const Person& person) {
    const Ref<Unit> unit = person.GetCurrentUnit();
    return unit ? unit->GetTransform().GetPosition() : person.GetTransform().GetPosition();
}

} // namespace

// ---- SpeechRequest ----

bool SpeechRequest::IsValid() const {
    return (Source && Source->GetSector()) || PlayWhenSourceNull;
}

// A line without a speaker counts as distance 0. Once shown it cannot be displaced by an ordinary
// line, since 0 times ChangeRequestDist is still 0 and no distance is below that.
float SpeechRequest::GetDistanceFromSource(const HudScreen* hud) const {
    if (!Source)
        return 0;
    const Ref<EngineWQD> engine = hud ? hud->GetEng() : nullptr;
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : nullptr;
    // Without a player unit no speaker is near: such a line shows only when it is important.
    if (!playerUnit)
        return std::numeric_limits<float>::max();
    return static_cast<float>((playerUnit->GetTransform().GetPosition() - positionOf(*Source)).Length());
}

bool SpeechRequest::ShowTimeElapsed() const {
    return gameTime() > ShowTime;
}

// ---- SpeechModel ----

SpeechModel::SpeechModel() = default;

SpeechModel::~SpeechModel() = default;

// The labels and the button are optional, and each use below checks for null, so a box may lack
// some of them. The ordered pairs matter to GetRandomDelay and secondsToShow, which take the first
// value as the lower bound.
void SpeechModel::Describe(Fields& fields) {
    fields("DialogRoot", DialogRoot, Optional);
    fields("DialogSourceLabel", DialogSourceLabel, Optional);
    fields("DialogTextLabel", DialogTextLabel, Optional);
    fields("DismissDialogButton", DismissDialogButton, Optional);
    fields("SpeechIndicator", SpeechIndicator, Optional);
    fields("UseAttitudeColors", UseAttitudeColors);
    fields("ChangeRequestDist", ChangeRequestDist);
    fields("DefaultSpeechRangeLower", DefaultSpeechRangeLower);
    fields("DefaultSpeechRangeUpper", DefaultSpeechRangeUpper);
    fields("MinDelay", MinDelay);
    fields("MaxDelay", MaxDelay);
    fields.Ordered("MinDelay", "MaxDelay");
    fields("MinMsgDuration", MinMsgDuration);
    fields("MaxMsgDuration", MaxMsgDuration);
    fields.Ordered("MinMsgDuration", "MaxMsgDuration");
    fields("MsgTimePerChar", MsgTimePerChar);
}

void SpeechModel::Start() {
    // Content cannot name an interface: the box on the HUD's scene takes the HUD it sits on, without which no line
    // has a distance to its speaker and none would ever show.
    if (!Hud)
        Hud = GetComponentInParent<HudScreen>();
    if (DismissDialogButton) {
        DismissDialogButton->Clicked.Subscribe(*this, [this](MouseButton) { dismissActiveRequest(); });
        // A line may already be active when the box starts, so the button takes its state from it
        // instead of simply being hidden.
        DismissDialogButton->GetGameObject().SetActive(activeRequest && activeRequest->AllowSkip);
    }
    listenToInGameMenus();
    // Needed even after the call above, which returns early when no menu controller is found and
    // then refreshes nothing.
    refreshVisibility();
}

void SpeechModel::listenToInGameMenus() {
    // The speech box sits on the HUD, whose menus it must not talk over.
    const Ref<HudScreen> hud = GetComponentInParent<HudScreen>();
    // Inactive objects are searched too, as a closed menu may be switched off at this moment.
    const Ref<InGameMenuController> menus =
        hud ? hud->GetScreenObject().GetComponentInChildren<InGameMenuController>(Inactive::Include) : nullptr;
    if (!menus)
        return;
    menus->MenuChanged.Subscribe(*this, [this](InGameMenuController& sender) { OnMenuChanged(sender.IsMenuOpen()); });
    // The event reports later changes only, so a menu that is already open is read once here.
    OnMenuChanged(menus->IsMenuOpen());
}

void SpeechModel::Update() {
    ProcessRequests();
}

std::string SpeechModel::GetSourceStr(const Person* source) {
    return source ? source->Name : UnknownSource;
}

Ref<SpeechRequest> SpeechModel::AddRequest(Person* source, const std::string& message) {
    return AddRequest(source, GetSourceStr(source), message, GetRandomDelay());
}

Ref<SpeechRequest> SpeechModel::AddRequest(Person* source, const std::string& sourceStr, const std::string& message) {
    return AddRequest(source, sourceStr, message, GetRandomDelay());
}

// The other overloads end here. A speaker with a pending line gets that same request object back
// with new text and times; flags such as IsImportant, AllowSkip and Expires keep what was set on
// it earlier, so a caller that needs other values must set them on the returned request.
Ref<SpeechRequest> SpeechModel::AddRequest(Person* source, const std::string& sourceStr, const std::string& message,
                                           float delay) {
    const float now = gameTime();
    // Lines without a speaker share one key, so a second one overwrites the first.
    const int key = source ? source->UniqueId : NoSourceKey;
    Ref<SpeechRequest> request = pilotToRequestMap.GetOr(key);
    if (!request) {
        requests.push_back(std::make_unique<SpeechRequest>());
        request = requests.back().get();
        request->key = key;
    }
    std::string label = sourceStr.empty() ? std::string(UnknownSource) : sourceStr;
    // A speaker labelled "Mara" whose faction has the short name "FRE" becomes "Mara (FRE)".
    if (source && source->GetFaction())
        label = Format("{0} ({1})", label, source->GetFaction()->ShortName);
    request->RequestTime = now;
    request->Source = source;
    request->SourceText = std::move(label);
    request->Text = message;
    // The lifetime runs from the add, not from ShowTime: a line of 40 characters at 0.2 seconds
    // each lives 8 seconds, and a delay of 1.5 leaves at most 6.5 of them on screen.
    request->Timeout = now + secondsToShow(request->Text);
    request->ShowTime = now + delay;
    pilotToRequestMap[key] = request;
    refreshVisibility();
    return request;
}

// With the default settings 10 characters give 2 seconds, raised to 3; 50 give 10; 150 give 30,
// cut to 20.
float SpeechModel::secondsToShow(const std::string& text) const {
    // By the line itself: a long scripted line needs its time to be read, whoever says it.
    return Clamp(MsgTimePerChar * static_cast<float>(CountCharacters(text)), MinMsgDuration, MaxMsgDuration);
}

float SpeechModel::GetRandomDelay() const {
    return Random::Cosmetic().Range(MinDelay, MaxDelay);
}

Ref<SpeechRequest> SpeechModel::GetRequestFromPilot(const Person& pilot) const {
    return pilotToRequestMap.GetOr(pilot.UniqueId);
}

// Looks up the current id first and falls back to comparing speakers. At most one request is
// removed per call.
void SpeechModel::RemoveRequestsFromPilot(const Person& pilot) {
    if (const Ref<SpeechRequest> request = GetRequestFromPilot(pilot)) {
        RemoveRequest(*request);
        return;
    }
    // A pilot whose id changed since its line was added is still found by its line.
    const auto found = std::find_if(requests.begin(), requests.end(),
                                    [&pilot](const std::unique_ptr<SpeechRequest>& r) { return r->Source == &pilot; });
    if (found != requests.end())
        RemoveRequest(**found);
}

// Destroys the request, so the caller's reference is dead afterwards. The map entry and the active
// line are released first, while the object still exists, and the owning pointer goes last.
void SpeechModel::RemoveRequest(SpeechRequest& request) {
    // The key stored with the request, not one worked out from its speaker, who may be gone.
    if (pilotToRequestMap.GetOr(request.key) == &request)
        pilotToRequestMap.Remove(request.key);
    if (activeRequest == &request)
        setActiveRequest(nullptr);
    std::erase_if(requests, [&request](const std::unique_ptr<SpeechRequest>& r) { return r.get() == &request; });
}

// Each pass removes the front request, which also blanks the box when that one was showing.
void SpeechModel::ClearRequests() {
    while (!requests.empty())
        RemoveRequest(*requests.front());
}

void SpeechModel::ProcessRequests() {
    const float now = gameTime();
    // Expired lines are collected first, because RemoveRequest erases from the vector that this
    // loop walks.
    std::vector<Ref<SpeechRequest>> expired;
    for (const std::unique_ptr<SpeechRequest>& request : requests)
        if (request->Expires && request->Timeout < now)
            expired.push_back(request.get());
    for (const Ref<SpeechRequest>& request : expired)
        if (request)
            RemoveRequest(*request);
    // An important line holds the box until it is removed, by timeout, dismissal or a caller. If
    // it expired just above, activeRequest is already null and a successor is chosen in the same
    // call.
    if (!activeRequest || !activeRequest->IsImportant)
        setActiveRequest(selectRequest().Get());
}

// Returns the line to show, or null for an empty box. The first important line that is due and
// valid wins, whatever its distance; otherwise the shown line competes with the nearest ordinary
// one. The two ranges keep the box from flickering: by default a line must start within 300 units
// but is kept out to 500.
Ref<SpeechRequest> SpeechModel::selectRequest() const {
    const HudScreen* hud = Hud.Get();
    float nearest = std::numeric_limits<float>::max();
    Ref<SpeechRequest> candidate;
    if (activeRequest && activeRequest->IsValid()) {
        const float distance = activeRequest->GetDistanceFromSource(hud);
        if (distance < DefaultSpeechRangeUpper) {
            candidate = activeRequest;
            nearest = distance;
        }
    }
    // A shown speaker at 200 units lowers the bar to 150, so a rival at 160 does not take over but
    // one at 140 does. With no line kept, the bar stays huge and DefaultSpeechRangeLower alone
    // decides.
    nearest *= ChangeRequestDist;
    for (const std::unique_ptr<SpeechRequest>& request : requests) {
        // The active line had its chance above; if it failed there it must not come back in
        // through this loop.
        if (request.get() == activeRequest.Get() || !request->CanShow() || !request->IsValid())
            continue;
        if (request->IsImportant)
            return request.get();
        const float distance = request->GetDistanceFromSource(hud);
        if (distance < std::min(nearest, DefaultSpeechRangeLower)) {
            candidate = request.get();
            // From here on the plain distance is the bar, without the share, so the nearest rival
            // wins and a tie goes to the earlier request.
            nearest = distance;
        }
    }
    return candidate;
}

void SpeechModel::setActiveRequest(SpeechRequest* request) {
    // ProcessRequests calls this every frame, so this check is what limits the count, the event
    // notice and the removal time to real changes.
    if (activeRequest == request)
        return;
    // Set before the refreshes below, which read activeRequest and not the parameter.
    activeRequest = request;
    if (request) {
        ++MessagesShownCount;
        if (request->dialogEvent)
            if (const Ref<EngineWQD> engine = getEngine())
                engine->NotifyDialogEventMsgShown(*request->dialogEvent);
    }
    if (DismissDialogButton)
        DismissDialogButton->GetGameObject().SetActive(request && request->AllowSkip);
    refreshDisplay();
    refreshVisibility();
    if (!request)
        timeLastDialogRemoved = gameTime();
}

void SpeechModel::refreshDisplay() {
    if (!activeRequest) {
        if (DialogSourceLabel)
            DialogSourceLabel->Text.clear();
        if (DialogTextLabel)
            DialogTextLabel->Text.clear();
        return;
    }
    SpeechRequest& request = *activeRequest;
    // The faction is updated while the speaker exists and otherwise left alone, so the colour of a
    // line whose speaker is gone still follows the last known faction.
    if (request.Source)
        request.SourceFaction = request.Source->GetFaction();
    if (DialogSourceLabel)
        DialogSourceLabel->Text = request.SourceText;
    if (DialogTextLabel)
        DialogTextLabel->Text = request.Text;
    const Ref<EngineWQD> engine = getEngine();
    if (!UseAttitudeColors || !engine)
        return;
    const Color color = engine->GetFactionHostilityColor(request.SourceFaction.Get(), engine->GetLocalFaction().Get());
    if (DialogSourceLabel)
        DialogSourceLabel->color = color;
    if (DialogTextLabel)
        DialogTextLabel->color = color;
}

// An active line shows either the box or, under an open menu, the indicator; without an active
// line both are hidden.
void SpeechModel::refreshVisibility() {
    const bool showing = IsShowingSpeech();
    VarnObjectHelper::SetShown(DialogRoot, showing && !menuOpen);
    VarnObjectHelper::SetShown(SpeechIndicator, showing && menuOpen);
}

void SpeechModel::OnMenuChanged(bool isMenuOpen) {
    menuOpen = isMenuOpen;
    refreshVisibility();
}

void SpeechModel::dismissActiveRequest() {
    if (activeRequest)
        RemoveRequest(*activeRequest);
}

// The list is a separate vector, so a caller can remove requests while walking it.
std::vector<Ref<SpeechRequest>> SpeechModel::GetRequests() const {
    std::vector<Ref<SpeechRequest>> list;
    list.reserve(requests.size());
    for (const std::unique_ptr<SpeechRequest>& request : requests)
        list.emplace_back(request.get());
    return list;
}

// Falls back to the running engine when the HUD has none. GetDistanceFromSource has no such
// fallback and depends on the HUD's engine.
Ref<EngineWQD> SpeechModel::getEngine() const {
    const Ref<EngineWQD> engine = Hud ? Hud->GetEng() : nullptr;
    return engine ? engine : EngineWQD::GetInstance();
}

} // namespace gatewake
