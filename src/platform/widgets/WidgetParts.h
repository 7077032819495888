#pragma once

#include "platform/core/Ref.h"

#include <utility>
#include <vector>

namespace gatewake {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class Layout;
class ScrollView;
class Selectable;
class SizeSource;
class Widget;

/// The components of one object that the widgets read every frame, found again only when the object's components or
/// children change, so that a steady screen searches no component lists. Whether each is enabled is for the reader to
/// ask, each time.
struct WidgetParts {
    /// The first of each kind, as a search of the object's components would find it.
    Ref<Widget> widget;
    Ref<CanvasGroup> group;
    Ref<Layout> layout;
    Ref<ScrollView> scrollView;
    Ref<Selectable> control;
    /// In component order, which is the order of drawing.
    std::vector<Ref<Graphic>> graphics;
    /// Each source of the widget's measure with the component that it is, in component order.
    std::vector<std::pair<Ref<Component>, SizeSource*>> sizeSources;
};

/// What the object has now; good while the object lives.
const WidgetParts& PartsOf(GameObject& object);

} // namespace gatewake
