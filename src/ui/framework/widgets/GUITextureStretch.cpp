#include "ui/framework/widgets/GUITextureStretch.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"

namespace gatewake {

GATEWAKE_COMPONENT(GUITextureStretch);

void GUITextureStretch::Awake() {
    texture = GetComponent<Image>();
    apply();
}

void GUITextureStretch::Update() {
    apply();
}

void GUITextureStretch::apply() {
    // The picture hangs on the whole of its parent, which for a picture on a canvas is the whole screen whatever its
    // size in pixels.
    Widget& widget = *texture->GetComponent<Widget>();
    widget.anchors = Anchors{};
    widget.Pivot.reset();
    widget.Size = Vec2();
    widget.SetPosition(Vec2());
}

} // namespace gatewake
