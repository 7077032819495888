#pragma once

#include "game/engine/interface/DockMenuType.h"
#include "platform/core/Ref.h"

#include <string>

namespace gatewake {

/// A request, carried by a quick message, to open a dock screen.
struct DocKMenuRequestData {
    DockMenuType DockMenu = DockMenuType::None;
    /// What the screen shows, such as a mission; may be none.
    Ref<Object> RelatedObject;
};

/// The short notices of the HUD, shown one after the other. The interface implements it; game code reaches it
/// through `UIController::GetQuickMsg()`.
class HudQuickMsg {
public:
    virtual ~HudQuickMsg() = default;

    /// A message is dropped, with a warning, when the queue is full.
    virtual void AddMessage(std::string msg) = 0;
    /// Shown after `waitTime` real seconds.
    virtual void AddMessage(std::string msg, float waitTime) = 0;
    virtual void AddMessage(std::string msg, float waitTime, DocKMenuRequestData request) = 0;
    /// Nothing for a change of 0.
    virtual void AddChangeInCreditsMessage(int changeInCredits) = 0;
    /// Drops the messages shown and queued.
    virtual void ClearMessages() = 0;
    virtual void SetVisible(bool visible) = 0;
};

} // namespace gatewake
