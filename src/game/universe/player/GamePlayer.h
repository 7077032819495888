#pragma once

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class EngineWQD;
class Faction;
class MessageTemplate;
class Mission;
class Person;
class PlayerActiveMessage;
class PlayerWaypointController;
class Sector;
class StaticReset;
class Unit;
struct PlayerWaypoint;

/// The local player: what belongs to the human rather than to the pilot whose object it shares. Experience and
/// level, the units visited, the custom waypoint, the active mission and the message inbox.
class GamePlayer : public Component {
public:
    /// A message waiting for its scenario time before it enters the inbox.
    struct DelayedMessage {
        std::shared_ptr<PlayerActiveMessage> Message;
        /// Scenario seconds.
        double ShowTime = 0;
    };

    /// Raised with the message and whether it was added (else removed).
    Event<GamePlayer&, PlayerActiveMessage&, bool> MessagedAddRemoved;

    static constexpr int MaxXpLevel = 30;
    static constexpr int FirstMessageId = 100000;
    /// The level threshold is truncate((level × factor) ^ exponent / step) × step.
    static constexpr float LevelUpXpFactor = 75.05f;
    static constexpr float LevelUpXpExponent = 1.5f;
    static constexpr int LevelUpXpStep = 100;

    // Identity and shortcuts.

    /// Takes the given engine (or else the running one) and the person on the same object; again whenever it becomes
    /// the local player.
    void Bind(EngineWQD* owner = nullptr);
    Ref<Person> GetPerson() const { return person; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// The person's.
    Ref<Faction> GetFaction() const;
    /// The person's.
    Ref<Sector> GetSector() const;
    /// The engine's.
    Ref<PlayerWaypointController> GetWaypointController() const;
    /// The faction's; 0 without a faction.
    std::int64_t GetCredits() const;
    /// Throws an argument error without a faction.
    void SetCredits(std::int64_t value);

    // Experience.

    int GetXP() const { return xp; }
    /// Never below 0.
    void SetXP(int value);
    int GetLevel() const { return xpLevel; }
    void SetLevel(int value) { xpLevel = value; }
    /// The total experience needed to leave the level.
    static int CalculateLevelUpXP(int level);
    int CalculateLevelUpXP() const;
    /// Negative once the experience has passed the threshold.
    static int CalculateRemainingLevelUpXP(int curLevel, int curXp);
    int CalculateRemainingLevelUpXP() const;
    bool CanLevelUp() const;
    /// Unchecked.
    void LevelUp();
    /// Levels up as far as the sum reaches, with one message for all the levels gained.
    void AddXp(int amount);

    // Visited units.

    /// False for none and for a unit already visited.
    bool RegisterUnitVisited(const Unit* unit);
    bool IsUnitVisited(const Unit& unit) const;
    /// Every registered unit.
    void VisitAllUnits();
    /// Keeps the ids of units still registered with the engine.
    void TrimInvalidVisitedUnits();
    /// The registered units whose ids have been visited.
    std::vector<Ref<Unit>> GetVisitedUnits() const;
    /// Ids in the order they were visited, for the save writer.
    const OrderedSet<int>& GetVisitedUnitIds() const { return visitedUnits; }

    // Custom waypoint, held by the engine's waypoint controller.

    void SetCustomWaypoint(const PlayerWaypoint& target, bool autoRemove = false, bool showMsg = true);
    void SetCustomWaypoint(Unit& target, bool autoRemove, bool showMsg);
    void SetCustomWaypoint(Sector& sector, const Vec3& position, bool autoRemove = false);
    void ClearCustomWaypoint();
    bool HasCustomWaypoint() const;
    /// None without a waypoint or for a position waypoint.
    Ref<Unit> GetCustomUnitWaypoint() const;
    bool HasCustomUnitWaypoint() const;
    /// The unit's friendly name and its sector, or the sector's name.
    std::string GetWaypointString(const PlayerWaypoint& target) const;

    // Active mission.

    Ref<Mission> GetActiveMission() const { return activeMission; }
    /// A different mission clears every mission path, for the controller to rebuild.
    void SetActiveMission(Mission* value);

    // Inbox.

    /// Notifications are a quick message and a sound, and only for a message that was added.
    void AddMessage(const std::shared_ptr<PlayerActiveMessage>& message, bool notifications);
    /// As a new deletable, unopened message.
    void AddMessage(MessageTemplate& messageTemplate, bool notifications);
    /// As a new deletable message.
    void AddMessage(const std::string& messageText, bool notifications);
    /// Enters the inbox once scenario time passes now plus the delay, in seconds.
    void AddMessageDelayed(std::shared_ptr<PlayerActiveMessage> message, float delay);
    /// A message of a saved game, as it was: no notification, no event and no trimming. False, with the inbox
    /// unchanged, for an id that it holds already.
    bool RestoreMessage(std::shared_ptr<PlayerActiveMessage> message);
    /// A message of a saved game still to come, at its scenario time in seconds.
    void RestoreDelayedMessage(std::shared_ptr<PlayerActiveMessage> message, double showTime);
    void RemoveMessage(const PlayerActiveMessage* message);
    std::shared_ptr<PlayerActiveMessage> GetMessageById(int id) const;
    /// The first id from the counter on that no message in the inbox holds.
    int GetUniqueMessageId();
    std::vector<std::shared_ptr<PlayerActiveMessage>> GetMessages() const;
    /// Oldest first.
    const std::vector<std::shared_ptr<PlayerActiveMessage>>& GetMessageList() const { return messageList; }
    const OrderedMap<int, std::shared_ptr<PlayerActiveMessage>>& GetMessagesById() const { return messagesById; }
    const std::vector<DelayedMessage>& GetDelayedMessages() const { return delayedMessages; }
    int GetUnreadMessageCount() const;
    bool HasUnreadMessages() const;
    /// Keeps the newest deletable messages up to the settings' limit, and every message that may not be deleted.
    void TrimUnimportantMessages();
    /// The quick message followed by the subject's first three words.
    static std::string AppendMessageSubject(const PlayerActiveMessage& message, const std::string& quickMsg);

private:
    void Start() override;
    void Update() override;

    /// False, with the inbox unchanged but trimmed, for a repeated id.
    bool addMessageInternal(const std::shared_ptr<PlayerActiveMessage>& message);
    void deliverDelayedMessages();
    /// The engine's scenario clock; 0 before the player has an engine.
    double scenarioTime() const;

    Ref<EngineWQD> engine;
    Ref<Person> person;
    /// A running sum, never below 0 and not reset on level-up.
    int xp = 0;
    /// 1 to `MaxXpLevel`.
    int xpLevel = 1;
    OrderedSet<int> visitedUnits;
    Ref<Mission> activeMission;
    std::vector<std::shared_ptr<PlayerActiveMessage>> messageList;
    OrderedMap<int, std::shared_ptr<PlayerActiveMessage>> messagesById;
    std::vector<DelayedMessage> delayedMessages;

    /// The next candidate message id. Reset between games.
    static int msgIdCounter;
    static const StaticReset staticReset;
};

} // namespace gatewake
