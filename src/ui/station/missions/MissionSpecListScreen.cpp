/*
 * Runs the job board: choosing an offer, showing its brief and turning it into a mission. A
 * refresh rebuilds the list first and then everything that depends on the selection; a change of
 * selection redoes only the second part. Each frame, update looks for shown offers that are no
 * longer available and refreshes if it finds one. Accepting checks the offer and the mission
 * limit, creates the mission, and only then destroys the offer.
 */
#include "ui/station/missions/MissionSpecListScreen.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/missions/MissionSpecList.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissionSpecListScreen);

namespace {

/// Without settings the game's default.
int maxDynamicMissions() {
    // The fallback reads the limit from a default-constructed GameSettings, so the number is kept
    // in one place.
    const Ref<GameSettings> settings = GameController::FindGameSettings();
    return settings ? settings->MaxDynamicMissions : GameSettings().MaxDynamicMissions;
}

/// Still on offer: registered with an engine and valid.
bool isOnOffer(const MissionSpec& spec) {
    return spec.GetEngine() && spec.IsValid();
}

} // namespace

void ScreenNavigatorExtensions::ShowJobBoardScreen(UIScreenNavigator& uiController) {
    uiController.Open<MissionSpecListScreen>();
}

void MissionSpecListScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("MissionSpecList", MissionSpecList);
    fields("AcceptMissionButton", AcceptMissionButton, Optional);
    fields("DescriptionLabel", DescriptionLabel, Optional);
    fields("SelectedItemRoot", SelectedItemRoot, Optional);
}

Ref<MissionSpec> MissionSpecListScreen::GetSelectedSpec() const {
    return MissionSpecList ? MissionSpecList->GetSelectedItem() : nullptr;
}

int MissionSpecListScreen::CountRunningDynamicMissions(const EngineWQD& engine) {
    int count = 0;
    // Missions that are finished or not dynamic take up no place under the limit.
    for (const Ref<Mission>& mission : engine.GetMissions())
        if (mission && !mission->IsFinished() && mission->DynamicMission)
            ++count;
    return count;
}

// ---- Creation and refresh ----

void MissionSpecListScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, AcceptMissionButton, [this] { OnAcceptMissionButton_Activated(); });
    // The event carries the list, the earlier item and the new one; only the new one matters here.
    // It is null when the selection is cleared, and the handler allows for that.
    if (MissionSpecList)
        MissionSpecList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<Ref<MissionSpec>>&, Ref<MissionSpec>, Ref<MissionSpec> selected) {
                onSelectionChanged(selected.Get());
            });
}

void MissionSpecListScreen::refresh() {
    // The list goes first, because rebuilding it can change which offer is selected, and the
    // button and brief are read from that selection.
    if (MissionSpecList)
        MissionSpecList->Refresh();
    refreshSelection();
}

void MissionSpecListScreen::refreshSelection() {
    RefreshButtons();
    RefreshDescription();
    VarnObjectHelper::SetShown(SelectedItemRoot, static_cast<bool>(GetSelectedSpec()));
}

void MissionSpecListScreen::onSelectionChanged(MissionSpec* selected) {
    // A courier offer meets its destination's owner here, so that the brief can say how they stand.
    if (selected)
        selected->OnDisplayedToPlayer();
    refreshSelection();
}

void MissionSpecListScreen::RefreshButtons() {
    const Ref<MissionSpec> selected = GetSelectedSpec();
    // Without a selection the button is hidden; with an offer that cannot be accepted it stays
    // visible but does not respond. The limit on dynamic missions is tested only at the click.
    VarnObjectHelper::SetShown(AcceptMissionButton, static_cast<bool>(selected));
    WidgetExtensions::SetInteractable(AcceptMissionButton, selected && selected->CanAcceptMission());
}

void MissionSpecListScreen::RefreshDescription() {
    const Ref<MissionSpec> selected = GetSelectedSpec();
    // An offer that turned invalid while selected gets an empty text instead of a brief.
    if (DescriptionLabel)
        DescriptionLabel->Text = selected && selected->IsValid() ? selected->CalculateBrief() : std::string();
}

bool MissionSpecListScreen::hasStaleOffer() const {
    if (!MissionSpecList)
        return false;
    // One unavailable row is enough to rebuild the whole list. Only rows already shown are
    // examined, so a new offer does not trigger a refresh from here.
    for (const Ref<MissionSpec>& spec : MissionSpecList->GetActiveItems())
        if (!spec || !isOnOffer(*spec))
            return true;
    return false;
}

void MissionSpecListScreen::update() {
    // The offers are not examined until the engine has loaded, so a half-loaded game does not
    // cause a refresh every frame.
    if (EngineWQD::LoadedAndReady && hasStaleOffer())
        Refresh();
}

// ---- Accepting ----

void MissionSpecListScreen::OnAcceptMissionButton_Activated() {
    const Ref<MissionSpec> selected = GetSelectedSpec();
    const Ref<EngineWQD> engine = GetEng();
    // A second click finds the offer already taken: it has left its engine.
    if (!selected || !engine || !isOnOffer(*selected))
        return;
    // With a limit of 5, a player running 4 dynamic missions may accept one more, and a player
    // running 5 gets the message. The offer is left untouched in that case.
    if (CountRunningDynamicMissions(*engine) >= maxDynamicMissions()) {
        if (const Ref<UIController> ui = UIController::GetInstance())
            ui->ShowMessageBox(std::string(TooManyMissionsMessage), MessageBoxButtons::Ok, nullptr,
                               MessageBoxIcon::Warning, "");
        return;
    }
    const Ref<Faction> localFaction = engine->GetLocalFaction();
    // Without a local faction there is nobody to create the mission for, and this takes the same
    // path as a failed creation.
    const Ref<Mission> mission = localFaction ? selected->CreateMission(*localFaction) : nullptr;
    // An offer that cannot become a mission stays on the board, and nothing claims that it was taken.
    if (!mission) {
        Log::Error("The offer {0} could not become a mission", selected->GetSceneObjectName());
        return;
    }
    // The offer is destroyed only now that the mission exists, so a failure above costs the player
    // nothing. Once it is gone, isOnOffer turns away a repeated click.
    selected->SafeDestroy();
    UIController::AddQuickMessage(std::string(AcceptedMessage));
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    // The new mission becomes the active one only if there is none, so accepting a job does not
    // take guidance away from the mission being followed.
    if (player && !player->GetActiveMission())
        mission->MakeActiveMission();
    engine->SetUIFromPlayerStatus();
}

} // namespace gatewake
