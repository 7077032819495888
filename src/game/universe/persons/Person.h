#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace gatewake {

class CharacterNames;
class DialogBase;
class DialogEvent;
class DialogProfile;
class EngineWQD;
class Faction;
class Sector;
class Unit;
class UnitComponentHolder;
class UnitController;

/// A pilot or crew member: who the person is, whom they serve, which unit they are aboard and whether they fly it,
/// the brain that acts for them and the voice they speak with. Its object hangs under the object of its unit.
class Person : public Component {
public:
    /// -1 until assigned on registering. Content may fix it; it must then be unique.
    int UniqueId = -1;
    std::string Name;
    bool IsMale = true;
    /// The name was drawn from the name lists, at these positions, which save files store instead of the text.
    bool HasGeneratedName = false;
    int GeneratedFirstNameIndex = -1;
    int GeneratedLastNameIndex = -1;
    /// "DialogProfile" in content: the lines the person speaks. Replaced by the engine's loaded profile of the same
    /// id at initialisation.
    Ref<DialogProfile> dialogProfile;
    /// The scripted dialog that the player reaches by hailing this person.
    Ref<DialogBase> CommsHandler;
    /// Killing the person also destroys its object; set for spawned AI pilots.
    bool DestroyGameObjectOnKill = false;
    /// Units destroyed while piloting, of other factions than the person's.
    int Kills = 0;
    /// The brain acting for the person.
    Ref<UnitController> unitController;

    /// Raised after both factions' pilot lists changed: the person, the old faction and the new one.
    Event<Person&, Faction*, Faction*> FactionChanged;

    /// Where ids assigned on registering start.
    static constexpr int FirstUniqueId = 100000;
    /// Puts the id counter back to the start; run between games.
    static void ResetIdCounter();

    void Describe(Fields& fields) override;

    /// Runs once; later calls do nothing.
    void Init();
    /// A new person on an object of its own, initialised and named.
    static Ref<Person> CreateRandom();

    // Registration and allegiance.

    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Deregisters from the old engine; with a new one, takes the lowest free id from the counter on and registers.
    void SetEngine(EngineWQD* value);
    Ref<Faction> GetFaction() const { return faction; }
    /// Moves the person between the factions' pilot lists.
    void SetFaction(Faction* value);

    // Whereabouts.

    Ref<Unit> GetCurrentUnit() const { return currentUnit; }
    /// Boards the unit, leaving the old one's crew and seat; a unit without a component holder is refused.
    void SetCurrentUnit(Unit* value);
    /// None without a unit.
    Ref<Sector> GetSector() const;
    /// The outermost carrier of the current unit; none without a unit.
    Ref<Unit> GetRootUnit() const;
    bool IsLocalPlayer() const;
    bool IsPilot() const;
    /// Takes or leaves the pilot's seat of the current unit; taking it needs a unit with a component holder.
    void SetIsPilot(bool value);
    /// The current unit while piloting it.
    Ref<Unit> GetPilottedUnit() const;
    bool IsInActiveSector() const;
    /// Has a sector and a current unit: bounties on anyone else are not valid.
    bool IsActiveInGame() const;
    /// False without a unit.
    bool IsRootUnitSameFaction() const;
    /// Takes the controller on the person's own object when none is set.
    void FindControllerIfNull();

    /// Credits: the valid bounties placed on this person.
    std::int64_t GetTotalBounty() const;

    // Names.

    /// Male with even odds, with a name from the engine's name lists.
    void RandomizeGenderAndName();
    void RandomizeGenderAndName(float probabilityOfMale, CharacterNames& characterNames);
    /// Keeps the present name when no name can be drawn.
    void AutoAssignName(CharacterNames& characterNames);
    void AutoAssignName();
    /// A designers' tool: names the person from any name lists in the loaded scenes.
    void AutoAssignNameNonUnique();
    /// A designers' tool: "Person: 100000 (Player)".
    void AutoNameGameObject();

    // Speech, pilot seat and death.

    /// Only in the active sector, from a unit the player has scanned, and by the profile's odds for the event.
    void RaiseDialogEvent(DialogEvent& dialogEvent, float additionalDelay = 0);
    /// Called by the holder when its pilot changed; only the local player's person acts on it.
    void NotifyPilotStatusChanged(UnitComponentHolder& ship);
    /// Withdraws the person's pending speech and, when `DestroyGameObjectOnKill`, destroys it.
    void Kill();
    void SafeDestroy();
    /// Leaves the faction, the unit and the engine; also run when the object is destroyed.
    void Cleanup();

private:
    void OnDestroy() override;

    void removeSpeechRequests();
    /// Leaves the old unit's crew and seat and joins the new unit's crew, without checks and without moving.
    void changeUnit(Unit* value);
    void joinPresetFaction();
    /// The lowest id from the counter on that the engine has not registered.
    static int takeFreeId(const EngineWQD& owner);

    /// The next candidate id. Reset between games.
    static int idCounter;

    Ref<Unit> currentUnit;
    Ref<EngineWQD> engine;
    Ref<Faction> faction;
    bool hasInit = false;
};

} // namespace gatewake
