#pragma once

#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/MessageBoxButtons.h"
#include "game/engine/interface/MessageBoxIcon.h"
#include "game/engine/interface/MessageBoxResult.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <utility>

namespace gatewake {

class ScreenNavigator;

/// Told how the player dismissed a message box.
using MessageBoxDismissedHandler = std::function<void(MessageBoxResult result)>;

/// The root of the interface, as game code reaches it: its screen navigator, the quick messages and the message box.
/// The interface registers its one instance when it starts.
class UIController {
public:
    virtual ~UIController() = default;

    /// None before the interface has started.
    static Ref<UIController> GetInstance() { return instance; }
    static void SetInstance(Ref<UIController> controller) { instance = controller; }

    virtual Ref<ScreenNavigator> GetScreenNavigator() const = 0;
    virtual Ref<HudQuickMsg> GetQuickMsg() const = 0;
    /// Adds a quick message while the interface shows them; nothing before it has started.
    static void AddQuickMessage(std::string message) {
        const Ref<HudQuickMsg> quickMsg = instance ? instance->GetQuickMsg() : nullptr;
        if (quickMsg)
            quickMsg->AddMessage(std::move(message));
    }
    /// Loads the message box first when needed. The callback, when given, is called once, on dismissal. An empty title
    /// is hidden.
    virtual void ShowMessageBox(std::string message, MessageBoxButtons buttons, MessageBoxDismissedHandler callback,
                                MessageBoxIcon icon, std::string title) = 0;

private:
    /// Reset between games.
    static inline Ref<UIController> instance;
};

} // namespace gatewake
