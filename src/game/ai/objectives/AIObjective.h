#pragma once

#include "game/ai/objectives/AIObjectiveType.h"
#include "game/ai/objectives/ObjectiveCompleteMode.h"
#include "game/ai/objectives/ObjectivePreferCloak.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace gatewake {

class AIActiveObjective;
class EngineWQD;

/// The abstract definition of an objective that a group queues; each kind creates its running form on the
/// definition's own object.
class AIObjective : public Component {
public:
    static constexpr int FirstGeneratedId = 100000;

    bool AllowTimeout = true;
    /// Seconds of scenario time the running form may stay idle before it times out.
    float TimeoutTime = 180;
    /// The group may leave the objective to intercept hostiles.
    bool AllowCombatInterception = true;
    /// Gate jumps that searches may reach; negative is no limit of its own.
    int MaxJumpDistance = -1;
    ObjectivePreferCloak PreferCloak = ObjectivePreferCloak::DontCare;
    /// -1 until registered.
    int UniqueId = -1;

    void Describe(Fields& fields) override;

    virtual AIObjectiveType GetObjectiveType() const { return AIObjectiveType::None; }
    /// "Unknown" in the base.
    virtual std::string GetDescription() const;
    /// The name of the objective type.
    virtual std::string GetAutoName() const;
    /// Nothing reads it.
    virtual bool IsOffensive() const { return false; }

    /// Binds to the running engine; again with the same engine changes nothing.
    void Init();
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Registers under `UniqueId`, taking a free id from 100000 when it has none.
    void SetEngine(EngineWQD* value);
    /// Logs an error when the kind returns none.
    Ref<AIActiveObjective> CreateActiveObject();
    ObjectiveCompleteMode GetCompletionMode() const { return completionMode; }
    void SetCompletionMode(ObjectiveCompleteMode value) { completionMode = value; }
    void AutoNameObject();

    static void ResetIdCounter();

protected:
    /// None in the base.
    virtual Ref<AIActiveObjective> createActiveObject();
    /// Adds a running form of that kind to this object and gives it this definition, which the running form reads
    /// as its own kind of definition.
    template <class TActive>
    Ref<AIActiveObjective> addActiveForm() {
        const Ref<TActive> active = GetGameObject().AddComponent<TActive>();
        active->SetObjectiveData(this);
        return active;
    }

private:
    void takeFreshId(const EngineWQD& registry);

    /// Shared by all definitions of the process; never reset.
    static int IdCounter;

    ObjectiveCompleteMode completionMode = ObjectiveCompleteMode::Destroy;
    Ref<EngineWQD> engine;
};

} // namespace gatewake
