/*
 * Runs the parts of a scratchcard screen: a picture layer that loses pixels under a held pointer,
 * amounts that can pulse, and a buy button. On the layer, Reset fills a working copy of the
 * picture, pointer events set a held flag, and Update turns the pointer's position into a texture
 * pixel and clears a disc there. ScratchAt counts what it clears and GetProgress divides that
 * count by the area. Reset has to run before the first scratch, because there is no working
 * texture until then.
 */
#include "ui/station/services/ScratchcardWidgets.h"

#include "game/economy/services/ScratchcardSetup.h"
#include "game/util/maths/Maths.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/host/Input.h"
#include "platform/render/Texture.h"
#include "platform/render/pictures/IconPicture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/SpriteSineColor.h"
#include "ui/station/services/ScratchcardScreen.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(ScratchcardOverlay);
GATEWAKE_COMPONENT(ScratchcardPrizeItem);
GATEWAKE_COMPONENT(ScratchcardBuyButton);

// ---- The layer ----

void ScratchcardOverlay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("RawImage", RawImage, Optional);
    fields("ScratchRadius", ScratchRadius, Positive);
}

void ScratchcardOverlay::Awake() {
    if (!RawImage)
        RawImage = GetComponent<Image>();
    if (const Ref<Selectable> control = GetComponent<Selectable>()) {
        control->PointerDown.Subscribe(*this, &ScratchcardOverlay::onPointerDown);
        control->PointerUp.Subscribe(*this, &ScratchcardOverlay::onPointerUp);
    }
}

void ScratchcardOverlay::setUp() {
    // Set before the picture is looked for, so that a layer without one logs its error once and
    // later calls of Reset do not try again.
    hasInit = true;
    source = RawImage ? RawImage->texture : nullptr;
    if (!source) {
        Log::Error("{0}: the scratchcard layer has no picture to scratch", ToString());
        return;
    }
    IconPicture::Prepare(*source);
    working = GetGameObject().AddComponent<Texture>();
    working->filter = source->filter;
    working->wrap = source->wrap;
    // From here on the image shows the copy, so the source has to be taken from it before this
    // line.
    RawImage->texture = working;
}

void ScratchcardOverlay::Reset() {
    if (!hasInit)
        setUp();
    // Count and pixels go back together; otherwise GetProgress would still report pixels that are
    // covered again.
    erasedPixelsCount = 0;
    if (working && source)
        working->CopyFrom(*source);
}

float ScratchcardOverlay::GetProgress() const {
    // A missing or empty texture gives 0 instead of a division by zero. Pixels clear in the source
    // belong to the area but never to the count, so a picture that is one quarter clear ends at
    // 0.75.
    const double area = working ? static_cast<double>(working->GetWidth()) * working->GetHeight() : 0;
    return area > 0 ? static_cast<float>(erasedPixelsCount / area) : 0.f;
}

void ScratchcardOverlay::onPointerDown(int /*pointer*/, Vec2 /*point*/) {
    // Only the flag is kept: Update reads the position anew each frame, so the rubbing follows a
    // drag.
    isPointerDown = true;
}

void ScratchcardOverlay::onPointerUp(int /*pointer*/, Vec2 /*point*/) {
    isPointerDown = false;
}

void ScratchcardOverlay::Update() {
    if (!isPointerDown || !working)
        return;
    const Vec2 centre = ToTexturePixel(Input::GetPointerPosition());
    ScratchAt(static_cast<int>(centre.x), static_cast<int>(centre.y));
    working->Apply();
}

Vec2 ScratchcardOverlay::ToTexturePixel(Vec2 screenPoint) const {
    const Ref<Widget> widget = RawImage ? RawImage->GetComponent<Widget>() : nullptr;
    if (!working || !widget)
        return {};
    const Rect& rect = widget->GetRect();
    if (rect.width <= 0 || rect.height <= 0)
        return {};
    // The widget's own rectangle runs up from its bottom left, as the texture's rows do.
    const Vec2 local = widget->ScreenToLocal(screenPoint);
    // With a rectangle from -100 and 200 wide, a local x of 50 gives 0.75, which is column 300 of
    // a texture 400 wide.
    const double across = (local.x - rect.x) / rect.width;
    const double up = (local.y - rect.y) / rect.height;
    // Floored because the cast to int in Update cuts towards zero: -0.5 would become column 0
    // instead of -1.
    return {std::floor(across * working->GetWidth()), std::floor(up * working->GetHeight())};
}

void ScratchcardOverlay::ScratchAt(int centreColumn, int centreRow) {
    if (!working)
        return;
    const int width = working->GetWidth();
    const int height = working->GetHeight();
    const std::span<std::uint8_t> pixels = working->GetPixels();
    const int radius = ScratchRadius;
    // The bounds clip the disc to the texture, so a centre near or beyond an edge never indexes
    // outside the pixels.
    for (int row = std::max(centreRow - radius, 0); row < std::min(centreRow + radius, height); ++row)
        for (int column = std::max(centreColumn - radius, 0); column < std::min(centreColumn + radius, width);
             ++column) {
            std::uint8_t& alpha = pixels[(static_cast<std::size_t>(row) * width + column) * 4 + 3];
            // With a radius of 45 the limit is 2025: an offset of 44 and 9 gives 2017 and is
            // cleared, 44 and 10 gives 2036 and stays.
            const int dx = column - centreColumn;
            const int dy = row - centreRow;
            // A pixel counts once, and one that the picture leaves clear never does.
            if (alpha == 0 || dx * dx + dy * dy >= radius * radius)
                continue;
            alpha = 0;
            ++erasedPixelsCount;
        }
}

// ---- An amount ----

void ScratchcardPrizeItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Label", label);
    fields("Pulser", Pulser, Optional);
}

void ScratchcardPrizeItem::Refresh() {
    // Ends the pulse of an earlier win, so HighlightWin has to come after Refresh.
    if (Pulser) {
        Pulser->Reset();
        Pulser->SetEnabled(false);
    }
    if (label)
        label->Text = TextFormattingHelper::FormatCredits(Prize.PrizeValue, false);
}

void ScratchcardPrizeItem::HighlightWin() {
    if (!Pulser)
        return;
    Pulser->Reset();
    Pulser->SetEnabled(true);
}

bool ScratchcardPrizeItem::IsHighlighted() const {
    return Pulser && Pulser->IsEnabled();
}

// ---- The buy button ----

void ScratchcardBuyButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Screen", Screen);
}

void ScratchcardBuyButton::Start() {
    button = GetComponent<Button>();
    if (!button || !Screen)
        return;
    const Ref<ScratchcardSetup> setup = Screen->scratchcardSetup;
    if (const Ref<Label> caption = GetComponentInChildren<Label>(); caption && setup)
        caption->Text = Format("Buy ({0:N0} Cr)", setup->CostPerCard);
    button->Clicked.Subscribe(*this, [this](MouseButton pressed) {
        if (pressed == MouseButton::Left && Screen)
            Screen->Play();
    });
}

void ScratchcardBuyButton::Update() {
    // A button without a screen stays unusable.
    if (button)
        button->Interactable = Screen && Screen->CanBuy();
}

} // namespace gatewake
