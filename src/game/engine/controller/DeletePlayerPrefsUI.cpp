/*
 * Builds a canvas with one captioned button at start, and empties the preference store when the
 * button is pressed. The press runs onPressed directly, with no question asked first.
 */
#include "game/engine/controller/DeletePlayerPrefsUI.h"

#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/host/Preferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(DeletePlayerPrefsUI);

void DeletePlayerPrefsUI::Start() {
    const Ref<GameObject> canvasObject = GameObject::Create("DeletePlayerPrefsCanvas", GetGameObject());
    const Ref<Canvas> canvas = canvasObject->AddComponent<Canvas>();
    // Matching the display's height makes one canvas unit one pixel; the height is read only here,
    // at start.
    canvas->ReferenceHeight = static_cast<float>(Host::GetDisplay().height);
    canvas->Order = CanvasOrder;

    const Ref<GameObject> buttonObject = GameObject::Create("DeletePlayerPrefsButton", canvasObject);
    const Ref<Widget> widget = buttonObject->AddComponent<Widget>();
    widget->anchors = *Anchors::Named("TopLeft");
    // The pivot is the button's top left corner, so the position below places that corner 20 units
    // right of and 20 below the canvas's own.
    widget->Pivot = Vec2(0, 1);
    widget->Size = Vec2(ButtonWidth, ButtonHeight);
    // Canvas y runs up from the bottom.
    widget->SetPosition(Vec2(ButtonX, -ButtonY));
    buttonObject->AddComponent<Image>();
    // The handler ignores which mouse button was used.
    buttonObject->AddComponent<Button>()->Clicked.Subscribe(*this, [this](MouseButton) { onPressed(); });

    const Ref<GameObject> captionObject = GameObject::Create("Caption", buttonObject);
    captionObject->AddComponent<Widget>();
    const Ref<Label> caption = captionObject->AddComponent<Label>();
    caption->Text = Caption;
    caption->Align = TextAlign::Centre;
}

void DeletePlayerPrefsUI::onPressed() {
    // Flushing after the deletion writes out the emptied store. A failed write is only logged.
    Preferences::DeleteAll();
    if (!Preferences::Flush())
        Log::Warning("{0}: The emptied preferences could not be written", *this);
}

} // namespace gatewake
