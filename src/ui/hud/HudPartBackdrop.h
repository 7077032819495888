#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class GameObject;
class Graphic;

/// A panel that lies behind several of the HUD's parts, each of which a script may hide on its own: it is drawn only
/// while one of them shows, so that a script that hides them all leaves no empty panel behind.
class HudPartBackdrop : public Component {
public:
    /// The panel's picture.
    Ref<Graphic> Backdrop;
    /// The parts in front of it.
    std::vector<Ref<GameObject>> Parts;

    void Describe(Fields& fields) override;

    /// Whether one of the parts shows.
    bool IsAnyPartShown() const;

private:
    void LateUpdate() override;
};

} // namespace gatewake
