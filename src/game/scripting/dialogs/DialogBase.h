#pragma once

#include "game/scripting/comms/ICommsHandler.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class BinaryReader;
class BinaryWriter;
class DialogStage;
class EngineWQD;
class Unit;

/// The root of an authored conversation in a scenario's scene: its stages lie below it, each with its message and
/// replies. The comms screen hides the whole tree between stages, so the dialog and its stages are inactive except
/// while a conversation shows them.
class DialogBase : public Component, public ICommsHandler {
public:
    /// In the world's registry of dialogs; a saved dialog needs 1 or more.
    int UniqueId = -1;
    /// The pilot who speaks.
    Ref<Person> Owner;
    /// Where the next conversation starts; none keeps the owner from being hailed through the dialog.
    Ref<DialogStage> EntryDialogStage;
    /// Whether the dialog may be used now.
    bool AllowDialogToShow = true;

    void Describe(Fields& fields) override;

    /// Takes the running engine, as at creation; the world calls it for a dialog that has not woken yet.
    void FindEngine();
    Ref<EngineWQD> GetEngine() const { return engine; }

    /// The entry stage.
    CommsPtr<ICommsStage> GetStage() override;
    /// Deactivates the dialog's tree.
    void Hide() override;
    /// Activates the dialog's tree.
    void Show() override;
    /// The owner's faction; none without an owner.
    Ref<Faction> GetOwnerFaction() const override;
    Ref<Person> GetOwnerPilot() const override { return Owner; }
    bool IsEnabled() const override { return AllowDialogToShow; }
    void SetIsEnabled(bool value) override { AllowDialogToShow = value; }

    /// The owner's current unit; none without an owner.
    Ref<Unit> GetOwnerUnit() const;
    /// The stages of the dialog's tree, in hierarchy order.
    std::vector<Ref<DialogStage>> FindStages(bool includeInactive) const;

    /// The dialog record: entry stage, owner, switch, then every option's and every message's counter of the tree,
    /// inactive ones included, in hierarchy order. It holds no counts: reading needs the same tree.
    virtual void WriteBinary(BinaryWriter& writer, EngineWQD& engine);
    virtual void ReadBinary(BinaryReader& reader, EngineWQD& engine);

private:
    void Awake() override;

    Ref<EngineWQD> engine;
};

} // namespace gatewake
