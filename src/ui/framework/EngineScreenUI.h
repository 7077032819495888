#pragma once

#include "game/engine/interface/EngineScreen.h"
#include "ui/framework/ScreenBase.h"

#include <type_traits>

namespace gatewake {

class DockUI;
class EngineWQD;

namespace detail {
// Defined beside the screen base, whose source may include the engine; this header may not.
Ref<EngineWQD> RunningEngine();
/// None for no engine.
Ref<DockUI> DockUIOf(const Ref<EngineWQD>& engine);
} // namespace detail

/// A screen that works on the running game: it keeps the game's engine object and implements the game's view of a
/// screen. A screen that the game knows by an interface of its own (the HUD, the comms dialog) names that interface.
template <class Interface = EngineScreen>
class EngineScreenUI : public ScreenBase, public Interface {
    static_assert(std::is_base_of_v<EngineScreen, Interface>);

public:
    /// Fetched again when the one kept has ended; none outside a running game.
    Ref<EngineWQD> GetEng() const override {
        if (!engine)
            engine = detail::RunningEngine();
        return engine;
    }
    void SetEng(Ref<EngineWQD> value) override { engine = value; }
    /// None outside a running game.
    Ref<DockUI> GetDockUI() const { return detail::DockUIOf(GetEng()); }

    bool IsCurrentScreen() const override { return ScreenBase::IsCurrentScreen(); }
    GameObject& GetScreenObject() const override { return GetGameObject(); }

    std::type_index GetScreenType() const override {
        if constexpr (std::is_same_v<Interface, EngineScreen>)
            return typeid(*this);
        else
            return typeid(Interface);
    }

protected:
    void awake() override {
        ScreenBase::awake();
        engine = detail::RunningEngine();
    }

private:
    mutable Ref<EngineWQD> engine;
};

} // namespace gatewake
