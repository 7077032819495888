/*
 * Lays out and draws the canvases, then uses the record of that pass to decide which control the
 * pointer, wheel and keys reach. Refresh walks each canvas that has a batch from parent to child,
 * placing widgets, painting their graphics and noting each in `lastPass`. Input handling and the
 * queries at the end read that record, so they see the screen as last laid out, not changes made
 * since. The record, the focus, the pointers and the kept component finds are shared state that a
 * static reset clears together.
 */
#include "platform/widgets/Widgets.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/KeptFinds.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Theme.h"
#include "platform/widgets/WidgetParts.h"

#include <limits>
#include <map>

namespace gatewake {

namespace {

/// Display pixels that a pressed pointer moves before its press becomes a drag.
constexpr double DragThreshold = 8;

/// A widget as the last pass placed it, in drawing order.
struct Placed {
    // These are references that may empty between passes, when a handler destroys an object, so
    // readers check them before use.
    Ref<Widget> widget;
    // The nearest enabled control at or above the widget, so that a press on a button's label
    // reaches the button.
    Ref<Selectable> control;
    // Kept inverted, so that a hit test maps the point without inverting the map each time.
    Affine2 fromScreen;
    Rect rect;
    /// In display pixels, or for a canvas in the world in its batch's pixels.
    std::optional<Rect> clip;
    // Set for a widget without a control too, if one of its graphics blocks clicks; such a widget
    // stops a click from reaching what lies beneath.
    bool blocksClicks = false;
    /// On a canvas in the world, which takes no clicks; none otherwise.
    Ref<Canvas> worldCanvas;
};

struct PassRecord {
    std::int64_t number = 0;
    std::vector<Placed> placed;
    /// Every object drawn, also those without a widget, for finding what is on the screen.
    std::vector<Ref<GameObject>> objects;
};

// Its number tells widgets of the current pass from the rest: a widget holds the number of the
// pass that last showed it, and starts at -1, which no pass has.
PassRecord lastPass;
Ref<Selectable> focus;

KeptFinds<WidgetParts> partsByObject;

// No clip means no bound, so the rectangle then comes back whole and the result always holds a
// value.
std::optional<Rect> intersect(const std::optional<Rect>& clip, const Rect& rect) {
    return clip ? clip->Intersection(rect) : rect;
}

bool contains(const Placed& entry, Vec2 point) {
    // The point is taken into the widget's own space, so that a turned widget is hit by its true
    // shape. For a rectangle {-50, -25, 100, 50} drawn at twice its size around {200, 100}, the
    // point {280, 100} becomes {40, 0} and hits. The clip is in display pixels and takes the point
    // as it is.
    return entry.rect.Contains(entry.fromScreen.Apply(point)) && (!entry.clip || entry.clip->Contains(point));
}

// Walks backwards, as what was drawn last lies on top. The pointer returned is good until the
// record next changes, so it must not be kept across a refresh.
const Placed* topmostAt(Vec2 point) {
    for (auto entry = lastPass.placed.rbegin(); entry != lastPass.placed.rend(); ++entry)
        if (entry->blocksClicks && entry->widget && !entry->worldCanvas && contains(*entry, point))
            return &*entry;
    return nullptr;
}

Ref<Selectable> controlAbove(const Selectable& control) {
    // Starts at the parent, so that a climb from control to control moves on from the present one.
    const Ref<GameObject> parent = control.GetGameObject().GetParent();
    return parent ? parent->GetComponentInParent<Selectable>() : nullptr;
}

} // namespace

/// Lays out one canvas and fills its batch, in child order, which is also the order of drawing and of clicks.
class WidgetPass {
public:
    // Needs a canvas that has a batch; Refresh skips those without one.
    explicit WidgetPass(Canvas& canvas) : canvas(canvas), batch(*canvas.GetBatch()), pixelsPerUnit(canvas.GetScale()) {}

    void Run() {
        batch.Clear();
        batch.order = canvas.Order;
        batch.layer = canvas.GetGameObject().GetLayer();
        if (canvas.InWorld) {
            batch.worldPose = canvas.GetTransform().GetDrawPose();
            batch.worldUnitsPerPixel = canvas.WorldUnitsPerPixel / canvas.WorldSharpness;
        }
        // The root frame turns canvas pixels into batch pixels and starts opaque, open to clicks
        // and without a control.
        Frame root{Affine2::Scaling({pixelsPerUnit, pixelsPerUnit}), canvas.GetCanvasRect(), 1, false, true, {}};
        GameObject& object = canvas.GetGameObject();
        lastPass.objects.push_back(&object);
        const WidgetParts& parts = PartsOf(object);
        // With a widget here, `show` applies the group's opacity itself. Applying it to the root
        // as well would fade twice, turning 0.5 into 0.25.
        Widget* widget = parts.widget.Get();
        // A screen fades through the group on its canvas's own object, which need not be a widget.
        if (CanvasGroup* group = parts.group.Get(); !widget && group && group->IsEnabled())
            root.alpha = Clamp01(group->Alpha);
        visitChildren(object, parts, widget ? show(*widget, parts, root, root.toBatch, root.rect) : root);
    }

private:
    // What a widget hands down to its children. Each widget builds its own from its parent's, so
    // nothing it changes leaks to its siblings.
    struct Frame {
        Affine2 toBatch;
        Rect rect;
        float alpha = 1;
        bool isFaded = false;
        bool blocksClicks = true;
        Ref<Selectable> control;
    };

    void visitChildren(GameObject& object, const WidgetParts& parts, const Frame& frame) {
        // Arranging comes before the children are visited, because it leaves each child's
        // rectangle in `placed`, where `place` picks it up.
        if (Layout* layout = parts.layout.Get(); layout && layout->IsEnabled())
            layout->Arrange(frame.rect, pixelsPerUnit);
        const std::optional<Rect> outerClip = clip;
        const bool clips = clipsChildren(parts);
        if (clips)
            clipTo(frame.toBatch.Bound(frame.rect));
        for (const Ref<GameObject>& child : object.GetChildren())
            if (child->IsActiveSelf())
                visit(*child, frame);
        if (clips)
            batch.PopClip();
        // Restored for the siblings that follow, in step with the clip popped from the batch.
        clip = outerClip;
    }

    static bool clipsChildren(const WidgetParts& parts) {
        const ScrollView* view = parts.scrollView.Get();
        // A scroll view without a widget does not clip: the frame at hand would then be that of a
        // widget further up, and the clip would have the wrong extent.
        return view && view->IsEnabled() && parts.widget;
    }

    void visit(GameObject& object, const Frame& parent) {
        lastPass.objects.push_back(&object);
        const WidgetParts& parts = PartsOf(object);
        Widget* widget = parts.widget.Get();
        // An object without a widget is transparent to layout: its children hang on the nearest
        // widget's rectangle above, and its own transform, group and graphics play no part.
        if (!widget) {
            visitChildren(object, parts, parent);
            return;
        }
        Rect rect;
        const Affine2 toParent = place(*widget, parts, parent.rect, rect);
        const Frame frame = show(*widget, parts, parent, parent.toBatch * toParent, rect);
        // What a clipping view hides entirely is not laid out inside either, so that a long list costs only the
        // rows in sight; a row is laid out again when it scrolls into view.
        if (clip && !isSeen(frame.toBatch.Bound(frame.rect)))
            return;
        visitChildren(object, parts, frame);
    }

    bool isSeen(const Rect& area) const {
        // An area that merely touches the clip's edge has no width or height left and counts as
        // unseen.
        const Rect seen = *intersect(clip, area);
        return seen.width > 0 && seen.height > 0;
    }

    /// Where the widget lies in its parent's space: its own rectangle, and the map from its space to the parent's.
    Affine2 place(Widget& widget, const WidgetParts& parts, const Rect& parentRect, Rect& rect) const {
        const Vec2 pivot = widget.GetPivot();
        const Vec2 position = widget.GetPosition();
        Vec2 size;
        Vec2 pivotAt;
        // The layout's rectangle replaces anchors and `Size`, though the position still shifts it.
        // It is used up here, so that a widget whose layout stops placing it falls back on its
        // anchors in the next pass.
        if (widget.placed) {
            size = widget.placed->Size();
            pivotAt = widget.placed->Min() + Scale(size, pivot) + position;
            widget.placed.reset();
        } else {
            // In a parent {0, 0, 400, 300}, a `Stretch` widget with `Size` {-20, -20} and no
            // position gets the size {380, 280}. Its pivot, the middle, lands at {200, 150}, and
            // its own rectangle is {-190, -140, 380, 280}.
            const Vec2 low = parentRect.Min() + Scale(parentRect.Size(), widget.anchors.min);
            const Vec2 high = parentRect.Min() + Scale(parentRect.Size(), widget.anchors.max);
            size = high - low + widget.Size;
            // Changes the size but not the pivot's place, so fitted contents grow away from the
            // pivot: with a pivot at the top, downwards.
            fit(parts, size);
            pivotAt = low + Scale(high - low, pivot) + position;
        }
        rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};

        const Pose& pose = widget.GetTransform().GetLocalPose();
        // The axes are scaled, turned in space and then flattened by dropping depth, so a turn of
        // 60 degrees about the vertical axis draws the widget half as wide.
        const Vec3 xAxis = pose.rotation * Vec3(pose.scale.x, 0, 0);
        const Vec3 yAxis = pose.rotation * Vec3(0, pose.scale.y, 0);
        return {{xAxis.x, xAxis.y}, {yAxis.x, yAxis.y}, pivotAt};
    }

    void fit(const WidgetParts& parts, Vec2& size) const {
        Layout* layout = parts.layout.Get();
        if (!layout || !layout->IsEnabled() || !(layout->FitWidth || layout->FitHeight))
            return;
        // A fitted width is measured without bound. When only the height is fitted, the width
        // already found is passed, so that wrapped contents report their height at that width.
        const Vec2 wanted = layout->MeasurePreferred(layout->FitWidth ? -1 : size.x, pixelsPerUnit);
        if (layout->FitWidth)
            size.x = wanted.x;
        if (layout->FitHeight)
            size.y = wanted.y;
    }

    /// Draws the widget's graphics and notes where it is; gives the frame for its children.
    Frame show(Widget& widget, const WidgetParts& parts, const Frame& parent, const Affine2& toBatch,
               const Rect& rect) {
        Frame frame{toBatch, rect, parent.alpha, parent.isFaded, parent.blocksClicks, parent.control};
        if (const CanvasGroup* group = parts.group.Get(); group && group->IsEnabled()) {
            frame.alpha *= Clamp01(group->Alpha);
            // Once a group has let clicks through, nothing inside it can block them again.
            frame.blocksClicks = frame.blocksClicks && group->BlocksClicks;
        }
        const Ref<Selectable>& control = parts.control;
        if (control && control->IsEnabled()) {
            // A control that is not interactable still takes this place, so that it swallows a
            // click rather than passing it to a control behind it.
            frame.control = control;
            if (!control->IsInteractable() && !frame.isFaded) {
                frame.alpha *= Theme::DisabledAlpha;
                // Remembered for everything inside, so that a disabled control within another is
                // drawn at 0.4 of its opacity and not at 0.16.
                frame.isFaded = true;
            }
        }

        // Noted even when a clip hides the widget, which therefore counts as shown. The widgets
        // inside a hidden one are not visited and keep an older pass number, so they do not.
        widget.rect = rect;
        widget.toScreen = toBatch;
        widget.canvas = canvas;
        widget.shownInPass = lastPass.number;

        // What a clipping view hides entirely is not drawn, so that a long list costs only the rows in sight.
        const Rect seen = *intersect(clip, toBatch.Bound(rect));
        const bool isSeen = !clip || (seen.width > 0 && seen.height > 0);
        // An enabled control catches clicks with no graphic of its own. The loop below runs for
        // unseen widgets too, to settle this flag, and skips just the drawing.
        bool blocks = control && control->IsEnabled();
        // By index, as a graphic's drawing may look its object up again and find it changed.
        for (std::size_t index = 0; index < parts.graphics.size(); ++index) {
            const Ref<Graphic> graphic = parts.graphics[index];
            if (!graphic || !graphic->IsEnabled())
                continue;
            blocks = blocks || graphic->BlocksClicks;
            if (isSeen)
                graphic->Draw(Paint{batch, toBatch, rect, frame.alpha, pixelsPerUnit});
        }
        // Added before the children are visited, so that a child comes later in the record and
        // wins the hit test over its parent. The clip noted is the one around the widget, not the
        // one it sets for its contents.
        lastPass.placed.push_back({&widget, frame.control, toBatch.Inverse(), rect, clip, blocks && frame.blocksClicks,
                                   canvas.InWorld ? &canvas : nullptr});
        return frame;
    }

    void clipTo(const Rect& area) {
        // Nested views narrow the clip: {0, 0, 100, 100} with an area {50, 50, 100, 100} inside
        // leaves {50, 50, 50, 50}.
        clip = intersect(clip, area);
        batch.PushClip(area);
    }

    Canvas& canvas;
    FlatBatch& batch;
    double pixelsPerUnit;
    /// In display pixels; the batch keeps the same stack.
    std::optional<Rect> clip;
};

/// Follows each pointer from press to release and hands controls what it does.
class Pointers {
public:
    static void Run() {
        for (const InputEvent& event : Input::GetEvents()) {
            // Caught for each event, so that a handler that throws does not cost the events queued
            // behind it.
            try {
                std::visit([](const auto& each) { take(each); }, event);
            } catch (const std::exception& failure) {
                Log::Error("A widget failed on input: {0}", failure.what());
            }
        }
    }

    static void Reset() { pointers.clear(); }

private:
    struct Pointer {
        Vec2 position;
        Vec2 downAt;
        bool isDown = false;
        MouseButton button = MouseButton::Left;
        Ref<Selectable> pressed;
        Ref<Selectable> dragged;
        Ref<Selectable> hovered;
        /// The press became a drag of the control it began on, so that letting go is no click on it.
        bool isDragOfPressed = false;
    };

    static void take(const PointerEvent& event) {
        Pointer& pointer = pointers[event.pointer];
        // The step is taken before the position is overwritten, and the position is set before the
        // handlers below, which read it as the current one.
        const Vec2 delta = event.position - pointer.position;
        pointer.position = event.position;
        switch (event.kind) {
        case PointerEvent::Kind::Down:
            press(pointer, event);
            break;
        case PointerEvent::Kind::Move:
            move(pointer, event.pointer, delta);
            break;
        case PointerEvent::Kind::Up:
            release(pointer, event.pointer, true);
            break;
        case PointerEvent::Kind::Cancel:
            release(pointer, event.pointer, false);
            break;
        }
        // Only the mouse hovers; other pointers do not touch the hover counts.
        if (event.pointer == PointerEvent::Mouse)
            hover(pointer);
    }

    static void take(const WheelEvent& event) {
        const Placed* under = topmostAt(pointers[PointerEvent::Mouse].position);
        // Climbs from the control under the mouse to the first that takes the wheel, so that a
        // button inside a scroll view does not stop it from scrolling.
        for (Ref<Selectable> control = under ? under->control : nullptr; control; control = controlAbove(*control)) {
            if (control->TakesWheel() && control->IsInteractable()) {
                control->OnWheel(event.notches);
                return;
            }
        }
    }

    static void take(const KeyEvent& event) {
        if (focus)
            focus->OnKey(event);
    }

    static void take(const TextEvent& event) {
        if (focus)
            focus->OnText(event.text);
    }

    static void press(Pointer& pointer, const PointerEvent& event) {
        // Ends whatever this pointer still held, without a click, as when a second button goes
        // down before the first is up.
        release(pointer, event.pointer, false);
        pointer.isDown = true;
        pointer.isDragOfPressed = false;
        pointer.downAt = event.position;
        pointer.button = event.button;
        const Ref<Selectable> control = Widgets::FindControlAt(event.position);
        // A press elsewhere takes the focus away, also when it meets no control at all.
        if (focus && focus != control)
            Widgets::SetFocus(nullptr);
        if (!control)
            return;
        pointer.pressed = control;
        control->presses.push_back({event.pointer, Time::RealNow()});
        control->OnPress(event.pointer, event.position);
        control->PointerDown.Raise(event.pointer, event.position);
        // The control is checked again, as the handlers just called may have destroyed it.
        if (control && control->TakesFocus())
            Widgets::SetFocus(control.Get());
        // Such a drag skips the threshold but does not mark the press as a drag, so letting go
        // over the control still clicks it.
        if (control && event.button == MouseButton::Left && control->TakesDrag() && control->DragsAtOnce())
            pointer.dragged = control;
    }

    static void move(Pointer& pointer, int number, Vec2 delta) {
        // Once begun, a drag keeps its control wherever the pointer goes.
        if (pointer.dragged) {
            pointer.dragged->OnDrag(pointer.position, delta);
            return;
        }
        // From a press at {100, 100}, a move to {108, 100} is still a press and one to {109, 100}
        // starts a drag.
        if (!pointer.pressed || pointer.button != MouseButton::Left ||
            Distance(pointer.position, pointer.downAt) <= DragThreshold)
            return;
        for (Ref<Selectable> control = pointer.pressed; control; control = controlAbove(*control)) {
            if (!control->TakesDrag() || !control->IsInteractable())
                continue;
            // A drag is no click: not on the button it began on, which a scroll view takes it over from, nor on
            // the view itself, such as a map that a tap picks a place on.
            if (control != pointer.pressed)
                endPress(pointer, number, false);
            else
                pointer.isDragOfPressed = true;
            pointer.dragged = control;
            // The first step counts from where the press began, so that the distance spent on the
            // threshold is not lost.
            control->OnDrag(pointer.position, pointer.position - pointer.downAt);
            return;
        }
    }

    static void release(Pointer& pointer, int number, bool mayClick) {
        pointer.isDown = false;
        if (const Ref<Selectable> dragged = pointer.dragged) {
            // Cleared before the handler runs, so that the pointer no longer holds the drag if the
            // handler throws or looks again.
            pointer.dragged = nullptr;
            dragged->OnDragEnd();
        }
        endPress(pointer, number, mayClick && !pointer.isDragOfPressed);
    }

    static void endPress(Pointer& pointer, int number, bool mayClick) {
        const Ref<Selectable> control = pointer.pressed;
        pointer.pressed = nullptr;
        if (!control)
            return;
        // A control that was disabled or hidden meanwhile has forgotten the press.
        const bool wasHeld =
            std::erase_if(control->presses, [&](const auto& press) { return press.pointer == number; });
        control->OnRelease(number);
        control->PointerUp.Raise(number, pointer.position);
        // A click needs a press still held, no drag or cancel, a living control, and that control
        // topmost where the pointer was let go. Sliding off a button before letting go thus gives
        // a release but no click.
        if (!wasHeld || !mayClick || !control || Widgets::FindControlAt(pointer.position) != control)
            return;
        // The control's own response comes first, then the event, then content's operations for
        // the left button. It is checked in between, as a click may well destroy what was clicked,
        // such as a close button with its window.
        control->OnClicked(pointer.button);
        if (!control)
            return;
        control->Clicked.Raise(pointer.button);
        if (control && pointer.button == MouseButton::Left)
            control->OnClick.Invoke();
    }

    static void hover(Pointer& pointer) {
        const Ref<Selectable> now = Widgets::FindControlAt(pointer.position);
        if (now == pointer.hovered)
            return;
        // A count rather than a flag, kept from falling below zero. The control left behind is
        // lowered before the new one is raised.
        if (const Ref<Selectable> before = pointer.hovered)
            before->hoverCount = std::max(0, before->hoverCount - 1);
        pointer.hovered = now;
        if (now)
            ++now->hoverCount;
    }

    /// By pointer number, so that they are walked in a fixed order.
    static inline std::map<int, Pointer> pointers;
};

namespace {

// These two objects hook the input handling and the layout into their phases of the frame.
const FrameTask inputTask{FramePhase::Input, &Pointers::Run};
const FrameTask layoutTask{FramePhase::Layout, &Widgets::Refresh};

const StaticReset reset{[] {
    lastPass = {};
    partsByObject.Clear();
    focus = nullptr;
    Pointers::Reset();
}};

std::string joinedText(GameObject& object) {
    std::string text;
    for (const Ref<Graphic>& graphic : PartsOf(object).graphics) {
        const std::string shown = graphic && graphic->IsEnabled() ? graphic->GetShownText() : std::string();
        // Empty texts add no space, so "Buy", "" and "10" join as "Buy 10".
        if (!shown.empty())
            text += text.empty() ? shown : " " + shown;
    }
    return text;
}

/// Where a rectangle in the batch pixels of a canvas in the world lies on the screen, through the main camera; none
/// when any corner is behind the camera or all of it is out of its view.
std::optional<Rect> projectToScreen(const Canvas& canvas, const Rect& area) {
    const Ref<Camera> camera = Camera::GetMain();
    const FlatBatch* batch = canvas.GetBatch();
    if (!camera || !batch || !batch->worldPose)
        return std::nullopt;
    Pose pose = *batch->worldPose;
    // Lets a corner be given in batch pixels: at 0.005 units per pixel, 200 pixels become 1 unit
    // before the pose's own scale.
    pose.scale = pose.scale * batch->worldUnitsPerPixel;
    // Starting from the infinities, the first corner replaces both bounds.
    Vec2 low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Vec2 high = -low;
    for (const Vec2 corner : {area.Min(), Vec2(area.Max().x, area.y), area.Max(), Vec2(area.x, area.Max().y)}) {
        const Vec3 screen = camera->WorldToScreenPoint(pose.TransformPoint({corner.x, corner.y, 0}));
        // A point behind the camera has no meaningful place on the screen, so one such corner
        // rules out the whole rectangle.
        if (screen.z <= 0)
            return std::nullopt;
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    const Rect bound = Rect::FromCorners(low, high);
    if (!bound.Overlaps(camera->GetPixelRect()))
        return std::nullopt;
    return bound;
}

/// Where a widget of the last layout is on the screen; none when it is not to be seen.
std::optional<Rect> screenAreaOf(const Placed& entry) {
    const Widget& widget = *entry.widget;
    const Rect drawn = widget.GetToScreen().Bound(widget.GetRect());
    // Clip and rectangle share the batch's pixels here, so they are intersected before any
    // projection to the screen.
    const Rect area = entry.clip ? *intersect(entry.clip, drawn) : drawn;
    if (area.width <= 0 || area.height <= 0)
        return std::nullopt;
    return entry.worldCanvas ? projectToScreen(*entry.worldCanvas, area) : area;
}

std::string describeState(const Selectable& control) {
    std::vector<std::string> parts;
    if (!control.IsInteractable())
        parts.emplace_back("disabled");
    // Pressed hides hover, and the control's own words come last: a disabled toggle that is on
    // reads "disabled on".
    if (control.IsPressed())
        parts.emplace_back("pressed");
    else if (control.IsHovered())
        parts.emplace_back("hover");
    if (std::string own = control.DescribeState(); !own.empty())
        parts.push_back(std::move(own));
    return Join(parts, " ");
}

} // namespace

const WidgetParts& PartsOf(GameObject& object) {
    return partsByObject.Of(object, [&] {
        WidgetParts parts;
        parts.widget = object.GetComponent<Widget>();
        parts.group = object.GetComponent<CanvasGroup>();
        parts.layout = object.GetComponent<Layout>();
        parts.scrollView = object.GetComponent<ScrollView>();
        parts.control = object.GetComponent<Selectable>();
        parts.graphics = object.GetComponents<Graphic>();
        // A size source is not itself a component, so the component is kept beside it: its
        // reference empties when the object goes, which tells readers not to follow the plain
        // pointer.
        for (const Ref<SizeSource>& source : object.GetComponents<SizeSource>())
            if (const Ref<Component> component = source.As<Component>())
                parts.sizeSources.emplace_back(component, source.Get());
        return parts;
    });
}

bool Widget::IsShown() const {
    return shownInPass == lastPass.number && canvas;
}

Ref<Canvas> Widget::GetCanvas() const {
    return IsShown() ? canvas : nullptr;
}

void Widgets::Refresh() {
    // Raising the number makes every widget count as not shown until this pass reaches it, with no
    // need to walk the old ones.
    ++lastPass.number;
    lastPass.placed.clear();
    lastPass.objects.clear();
    for (const Ref<Canvas>& canvas : Canvas::GetAll()) {
        if (!canvas->GetBatch())
            continue;
        // A canvas that fails leaves the others to be laid out, and what it had placed by then
        // stays in the record.
        try {
            WidgetPass(*canvas).Run();
        } catch (const std::exception& failure) {
            Log::Error("The canvas {0} failed to lay out: {1}", canvas->GetObjectName(), failure.what());
        }
    }
}

Ref<Widget> Widgets::HitTest(Vec2 point) {
    const Placed* entry = topmostAt(point);
    return entry ? entry->widget : nullptr;
}

Ref<Selectable> Widgets::FindControlAt(Vec2 point) {
    const Placed* entry = topmostAt(point);
    // Only the topmost entry is asked. If it has no control, or one that is not interactable, the
    // answer is none, even with a working control beneath.
    if (!entry || !entry->control || !entry->control->IsInteractable())
        return nullptr;
    return entry->control;
}

std::vector<ShownWidget> Widgets::ListShown() {
    std::vector<ShownWidget> shown;
    for (const Placed& entry : lastPass.placed) {
        if (!entry.widget)
            continue;
        const Widget& widget = *entry.widget;
        // The control on the widget's own object, unlike `entry.control`, which may sit further
        // up. A button's label is thus listed for its text along with the button that it works,
        // while a plain background with neither text nor control is left out.
        const Ref<Selectable> own = PartsOf(widget.GetGameObject()).control;
        std::string text = joinedText(widget.GetGameObject());
        if (text.empty() && own)
            text = own->GetCaption();
        if (text.empty() && !own)
            continue;
        const std::optional<Rect> area = screenAreaOf(entry);
        if (!area)
            continue;
        shown.push_back({entry.widget, entry.control, std::move(text),
                         entry.control ? describeState(*entry.control) : std::string(), *area, !entry.worldCanvas});
    }
    return shown;
}

bool Widgets::IsShowing(std::string_view className) {
    for (const Ref<GameObject>& object : lastPass.objects) {
        // The object may have been destroyed or switched off since the pass, so its state is asked
        // afresh.
        if (!object || !object->IsActiveInHierarchy())
            continue;
        for (const Ref<Component>& component : object->GetComponents<Component>())
            if (component->IsActiveAndEnabled() && component->GetComponentKind().GetName() == className)
                return true;
    }
    return false;
}

Ref<Selectable> Widgets::GetFocus() {
    return focus;
}

void Widgets::SetFocus(Selectable* control) {
    if (focus == control)
        return;
    const Ref<Selectable> before = focus;
    // Changed before either control is told, so that a handler asking for the focus gets the new
    // one. The old control hears of its loss before the new one hears of its gain.
    focus = control;
    if (before)
        before->OnFocusChanged(false);
    if (control)
        control->OnFocusChanged(true);
}

} // namespace gatewake
