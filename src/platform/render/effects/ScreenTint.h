#pragma once

#include "platform/render/FlatBatch.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Texture;

template <class T>
class EnabledList;

/// A colour, or a picture tinted by it, laid over the whole screen: what fades the view in from black or out to
/// white. Code moves `color` over time; an alpha of 0 shows nothing.
class ScreenTint : public Component {
public:
    Color color = Color::Black;
    /// Stretched over the screen; none for the plain colour.
    Ref<Texture> texture;
    /// Among the screen's flat batches; the default lies over the interface.
    int Order = 10000;

    void Describe(Fields& fields) override;

    /// The frame's drawing of every enabled tint; the frame loop calls it.
    static void DrawAll();

private:
    friend class EnabledList<ScreenTint>;

    void OnEnable() override;
    void OnDisable() override;
    void refresh();

    FlatBatch batch;
    int enabledIndex = -1;
};

} // namespace gatewake
