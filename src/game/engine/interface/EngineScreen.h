#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class EngineWQD;
class GameObject;

/// A screen of the interface that works on the running game. The engine binds the engine to the screens it loads and
/// shows or hides their objects; the interface implements the screens.
class EngineScreen {
public:
    virtual ~EngineScreen() = default;

    virtual Ref<EngineWQD> GetEng() const = 0;
    virtual void SetEng(Ref<EngineWQD> engine) = 0;
    /// It is the navigator's current screen.
    virtual bool IsCurrentScreen() const = 0;
    /// The scene object that carries the screen; activating it shows the screen.
    virtual GameObject& GetScreenObject() const = 0;
};

} // namespace gatewake
