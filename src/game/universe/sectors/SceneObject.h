#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Sector;

/// Anything that can be placed in a sector: it knows its sector and keeps a cached answer to whether that sector is
/// the one the player is in.
class SceneObject : public Component {
public:
    Ref<Sector> GetSector() const { return sector; }
    /// Does nothing for the sector it already has; otherwise stores it, refreshes the active flag, re-parents and
    /// then reports the old sector to `OnSectorChanged`.
    void SetSector(Sector* value);

    bool IsInActiveScene() const { return isInActiveSector; }
    /// Stores the flag; an object put in the active sector wakes where it rested in the update walk, whoever tells it.
    void SetIsInActiveScene(bool value);
    /// Sets the flag to what `CalculateIsInActiveScene` gives.
    void UpdateIsInActiveSector();
    /// The object has a sector and it is the engine's active sector.
    bool CalculateIsInActiveScene() const;

    virtual bool IsStatic() const { return false; }
    /// World units a second.
    virtual float GetSpeed() const { return 0; }

protected:
    virtual void OnSectorChanged(Sector* oldSector);
    /// Under the sector's transform, or the scene root without a sector, keeping the world position.
    virtual void OnUpdateParent();

private:
    Ref<Sector> sector;
    bool isInActiveSector = false;
};

} // namespace gatewake
