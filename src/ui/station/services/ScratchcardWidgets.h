#pragma once

#include "game/economy/services/ScratchcardSetup.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class Image;
class Label;
class ScratchcardScreen;
class SpriteSineColor;
class Texture;

/// The layer over a scratchcard's amounts, rubbed away under the finger or the mouse: every pixel of its texture
/// within `ScratchRadius` of the pointer turns transparent while the pointer is held on it. It works on a copy of the
/// picture that the scene gives, so the picture itself stays whole for the next card.
class ScratchcardOverlay : public Component {
public:
    Ref<gatewake::Image> RawImage;
    /// Texture pixels.
    int ScratchRadius = 45;

    void Describe(Fields& fields) override;

    /// Covers the card whole again.
    void Reset();
    /// The share of the texture's whole area rubbed away, 0..1.
    float GetProgress() const;
    /// Rubs away the brush's disc about a point given in texture pixels, rows from the bottom.
    void ScratchAt(int centreColumn, int centreRow);
    /// The brush's centre in texture pixels, rows from the bottom, under a point of the display.
    Vec2 ToTexturePixel(Vec2 screenPoint) const;

private:
    void Awake() override;
    void Update() override;

    void setUp();
    void onPointerDown(int pointer, Vec2 point);
    void onPointerUp(int pointer, Vec2 point);

    Ref<Texture> source;
    Ref<Texture> working;
    int erasedPixelsCount = 0;
    bool isPointerDown = false;
    bool hasInit = false;
};

/// One amount on a scratchcard, which pulses when it is one of the winning three.
class ScratchcardPrizeItem : public Component {
public:
    Ref<gatewake::Label> label;
    Ref<SpriteSineColor> Pulser;
    ScratchcardPrize Prize;
    /// The index of the shown entry in the prize table.
    int PrizeIndex = -1;

    void Describe(Fields& fields) override;

    void Refresh();
    void HighlightWin();
    bool IsHighlighted() const;
};

/// The button that buys a card, labelled with the price and usable only while the player can pay it.
class ScratchcardBuyButton : public Component {
public:
    Ref<ScratchcardScreen> Screen;

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    Ref<gatewake::Button> button;
};

} // namespace gatewake
