/*
 * Sorts the cargo trade list by the column whose header is clicked and hangs the list's sort arrow
 * on that header. On waking, a header looks for the trade screen among its parents and registers
 * there under its sort mode. Mode and direction are kept on the screen and not in the header, so a
 * click changes them there, refreshes the screen and then places the arrow by them.
 */
#include "ui/station/trade/TradeMenuColumnHeader.h"

#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/station/trade/TradeItemListUI.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(TradeMenuColumnHeader);

void TradeMenuColumnHeader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SortMode", SortMode);
}

void TradeMenuColumnHeader::Awake() {
    // Comes before the button is looked up, so a header without a button is still registered with
    // the screen.
    findScreen();
    button = GetComponentInChildren<Button>(Inactive::Include);
    if (!button) {
        Log::Warning("Column header missing button");
        return;
    }
    BindLeftClick(*this, button, [this] { OnClick(); });
}

// Registers only once a screen is found, so a failed search can be repeated later, as
// `PositionFilterGraphic` does.
void TradeMenuColumnHeader::findScreen() {
    tradeMenuUI = VarnObjectHelper::FindInParentsOrSelf<CargoTradeScreen>(&GetGameObject());
    if (!tradeMenuUI) {
        Log::Warning("Could not find TradeScreen in parents");
        return;
    }
    tradeMenuUI->RegisterColumnHeader(SortMode, *this);
}

void TradeMenuColumnHeader::OnClick() {
    if (!tradeMenuUI)
        return;
    // A click on the column already sorted by only flips the sign of the direction; a click on
    // another column changes the mode and keeps the direction.
    if (tradeMenuUI->SortMode == SortMode)
        tradeMenuUI->SortDirection = -tradeMenuUI->SortDirection;
    else
        tradeMenuUI->SortMode = SortMode;
    tradeMenuUI->Refresh();
    PositionFilterGraphic();
}

void TradeMenuColumnHeader::PositionFilterGraphic() {
    // The method is public and can be called before `Awake` has found the screen, in which case
    // the search is made here.
    if (!tradeMenuUI)
        findScreen();
    if (!tradeMenuUI) {
        Log::Warning("Could not position filter widget. No reference to trade menu");
        return;
    }
    const Ref<TradeItemListUI> list = tradeMenuUI->ItemList;
    const Ref<Graphic> arrow = list ? list->FilterWidget : nullptr;
    if (!arrow) {
        Log::Warning("Could not position filter widget. No reference to filter graphic");
        return;
    }
    // The headers are placed by their row's layout, so the arrow hangs on the header itself, at the offset from
    // it, rather than copying a position that the next layout would move.
    if (arrow->GetGameObject().GetParent().Get() != &GetGameObject())
        arrow->GetGameObject().SetParent(Ref<GameObject>(&GetGameObject()), Keep::LocalPose);
    arrow->GetGameObject().SetActive(true);
    if (const Ref<Widget> widget = arrow->GetComponent<Widget>())
        widget->SetPosition(Vec2(list->FilterWidgetOffsetFromHeader.x, list->FilterWidgetOffsetFromHeader.y));
    Transform& transform = arrow->GetTransform();
    // The absolute value drops the mirroring of earlier calls, so repeated calls agree: a width of
    // 0.5 or -0.5 becomes -0.5 for direction 1 and 0.5 for direction -1. The direction has to stay
    // 1 or -1, as another size would stretch the arrow.
    Vec3 scale = transform.GetLocalScale();
    // The arrow's picture points the way of a descending sort; an ascending one mirrors it.
    scale.x = std::abs(scale.x) * -tradeMenuUI->SortDirection;
    transform.SetLocalScale(scale);
}

} // namespace gatewake
