#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class AIGroup;
class AIObjective;
class BinaryReader;
class BinaryWriter;
class EngineWQD;
class Faction;
class Person;
class Sector;
class Unit;
template <class T>
struct FieldCodec;

/// A scripted change to the game, a component beside a trigger group or under a dialog option, run when the group
/// fires or the option is selected. It may run any number of times, each time on the state of the moment.
///
/// A load replaces the scene's units, sectors, factions, pilots, AI groups and objectives by new objects of the same
/// `UniqueId`, and only the actions of a trigger group are given theirs back by the group's record. So every action
/// notes the ids of what its references name, and its `Execute` finds the object of that id again once the reference
/// has been emptied. The ids are taken from the scene's template as the action is cloned, since an action below a
/// switched-off object, as a dialog's are, does not wake before it is needed.
class EngineAction : public Component {
public:
    /// Takes the ids of the template's references as the action is cloned from it; content never sets it.
    struct IdKeeper {
        EngineAction* owner = nullptr;
    };

    EngineAction() : idKeeper{this} {}
    EngineAction(const EngineAction&) = delete;
    EngineAction& operator=(const EngineAction&) = delete;

    /// Every action's `Describe` calls this first.
    void Describe(Fields& fields) override;

    /// Performs the action; the base does nothing.
    virtual void Execute();
    /// The action's part of its trigger group's record; the base writes and reads nothing.
    virtual void WriteBinary(BinaryWriter& writer, EngineWQD& engine);
    virtual void ReadBinary(BinaryReader& reader, EngineWQD& engine);

protected:
    /// The engine of the running game, cached at first use; none outside a game.
    Ref<EngineWQD> engine();

    void Awake() override;
    /// Notes the ids of the designer-set references; called on the template as the action is cloned, and when it
    /// wakes. Each id is a field of the action's `Describe` through `keep`, so that the clone copies it.
    virtual void keepIds() {}
    static void keep(Fields& fields, int& keptId);
    static void keep(Fields& fields, std::vector<int>& keptIds);

    /// Keeps the id of what a reference names; an emptied reference leaves the id it had, since a load may have
    /// destroyed its object before the action woke.
    template <class T>
    static void note(const Ref<T>& reference, int& keptId) {
        if (reference)
            keptId = reference->UniqueId;
    }
    template <class T>
    static void note(const std::vector<Ref<T>>& references, std::vector<int>& keptIds) {
        keptIds.resize(references.size(), -1);
        for (std::size_t i = 0; i < references.size(); ++i)
            note(references[i], keptIds[i]);
    }

    /// The id of what a reference names, -1 for none.
    template <class T>
    static int idOf(const Ref<T>& reference) {
        return reference ? reference->UniqueId : -1;
    }
    template <class T>
    static std::vector<int> idsOf(const std::vector<Ref<T>>& references) {
        std::vector<int> ids;
        ids.reserve(references.size());
        for (const Ref<T>& reference : references)
            ids.push_back(idOf(reference));
        return ids;
    }

    /// The live object of a reference: the reference itself while it names one, else the object of the kept id,
    /// which then becomes the reference again. The kept id follows a reference that a record or content changed.
    Ref<Unit> current(Ref<Unit>& reference, int& keptId);
    Ref<Sector> current(Ref<Sector>& reference, int& keptId);
    Ref<Faction> current(Ref<Faction>& reference, int& keptId);
    Ref<Person> current(Ref<Person>& reference, int& keptId);
    Ref<AIGroup> current(Ref<AIGroup>& reference, int& keptId);
    Ref<AIObjective> current(Ref<AIObjective>& reference, int& keptId);
    /// The same for a list: an entry whose object is gone for good is skipped, and the list keeps its order.
    template <class T>
    std::vector<Ref<T>> current(std::vector<Ref<T>>& references, std::vector<int>& keptIds) {
        keptIds.resize(references.size(), -1);
        std::vector<Ref<T>> live;
        for (std::size_t i = 0; i < references.size(); ++i)
            if (Ref<T> object = current(references[i], keptIds[i]))
                live.push_back(std::move(object));
        return live;
    }

    /// A record's list of ids: an int32 count of the list's entries, then each entry's id, -1 for one whose object
    /// is gone.
    template <class T>
    void writeList(BinaryWriter& writer, std::vector<Ref<T>>& references, std::vector<int>& keptIds) {
        keptIds.resize(references.size(), -1);
        std::vector<int> ids;
        ids.reserve(references.size());
        for (std::size_t i = 0; i < references.size(); ++i)
            ids.push_back(idOf(current(references[i], keptIds[i])));
        writeIds(writer, ids);
    }
    /// Replaces the list by the objects that the stored ids name, in stored order; ids that name nothing are dropped.
    template <class T>
    void readList(BinaryReader& reader, std::vector<Ref<T>>& references, std::vector<int>& keptIds) {
        references.clear();
        for (int id : readIds(reader)) {
            Ref<T> found;
            if (current(found, id))
                references.push_back(std::move(found));
        }
        keptIds = idsOf(references);
    }

private:
    static void writeIds(BinaryWriter& writer, const std::vector<int>& ids);
    static std::vector<int> readIds(BinaryReader& reader);

    friend struct FieldCodec<IdKeeper>;

    Ref<EngineWQD> eng;
    IdKeeper idKeeper;
};

} // namespace gatewake
