#include "game/engine/core/EngineWQD.h"
#include "game/universe/persons/CharacterNames.h"
#include "game/universe/persons/Person.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Random.h"

namespace gatewake {

namespace {

/// Randomised persons are male as often as female, whatever the engine's name settings say.
constexpr float evenOdds = 0.5f;

bool drawIsMale(float probabilityOfMale) {
    return Random::Shared().Value() < probabilityOfMale;
}

} // namespace

void Person::RandomizeGenderAndName() {
    IsMale = drawIsMale(evenOdds);
    AutoAssignName();
}

void Person::RandomizeGenderAndName(float probabilityOfMale, CharacterNames& characterNames) {
    IsMale = drawIsMale(probabilityOfMale);
    AutoAssignName(characterNames);
}

void Person::AutoAssignName(CharacterNames& characterNames) {
    characterNames.GenerateName(*this);
}

void Person::AutoAssignName() {
    // Read through `Get`: an engine that is gone, or has no name lists, leaves the name as it is.
    const EngineWQD* owner = engine.Get();
    CharacterNames* characterNames = owner ? owner->characterNames.Get() : nullptr;
    if (!characterNames)
        return;
    AutoAssignName(*characterNames);
}

void Person::AutoAssignNameNonUnique() {
    // The lists may lie on an object that has not woken, so they are read here if need be.
    const std::vector<Ref<CharacterNames>> found = VarnObjectHelper::FindResources<CharacterNames>();
    if (found.empty())
        return;
    CharacterNames& characterNames = *found.front();
    characterNames.Init();
    RandomizeGenderAndName(evenOdds, characterNames);
}

} // namespace gatewake
