#pragma once

#include "game/scripting/comms/CommsPtr.h"
#include "game/scripting/comms/ICommsStageOption.h"
#include "platform/core/Color.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class DialogControllerUI;
class Label;

/// The replies of the comms screen's stage, one row each.
class DialogItemList : public ItemListUI<CommsPtr<ICommsStageOption>> {
public:
    /// The comms screen that owns the list.
    Ref<DialogControllerUI> DialogController;
    /// A reply chosen before.
    Color ReadTextColor{0.5f, 0.5f, 0.5f, 1};
    /// A reply never chosen.
    Color UnreadTextColor = Color::White;

    void Describe(Fields& fields) override;
};

/// One reply: its text, quieter once it has been chosen.
class DialogItemUI : public ItemListItemU<CommsPtr<ICommsStageOption>> {
public:
    Ref<Label> TitleLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

} // namespace gatewake
