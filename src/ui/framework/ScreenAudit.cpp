#include "ui/framework/ScreenAudit.h"

#include "platform/core/Format.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Theme.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/widgets/FollowsWorld.h"

#include <algorithm>
#include <optional>

namespace gatewake {

namespace {

/// Display pixels by which edges may disagree, so that rounding of the layout is not a fault.
constexpr double EdgeTolerance = 0.5;
/// Canvas pixels that two texts may share before they overlap, for the ink of a glyph's antialiased edge.
constexpr double OverlapTolerance = 1;
/// What is fainter than this is not seen.
constexpr float VisibleAlpha = 0.05f;

std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    const Rect shared = a.Intersection(b);
    if (shared.width <= 0 || shared.height <= 0)
        return std::nullopt;
    return shared;
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - EdgeTolerance && inner.y >= outer.y - EdgeTolerance &&
           inner.Max().x <= outer.Max().x + EdgeTolerance && inner.Max().y <= outer.Max().y + EdgeTolerance;
}

bool isInside(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = &object; at; at = at->GetParent().Get())
        if (at == &ancestor)
            return true;
    return false;
}

std::string quote(std::string_view text) {
    constexpr std::size_t Longest = 40;
    return text.size() <= Longest ? Format("'{0}'", text) : Format("'{0}...'", text.substr(0, Longest));
}

/// The scroll view that a widget lies in, and the part of the screen through which that view shows it.
struct Viewport {
    Ref<ScrollView> view;
    Rect area;
};

/// Everything that the walk passes on from a widget to those inside it.
struct Context {
    float alpha = 1;
    /// A disabled control fades itself and what is inside it, once however many are nested.
    bool isFaded = false;
    /// The display pixels in which it can be seen: the screen, cut down by every scroll view above.
    Rect visible;
    std::optional<Viewport> viewport;
    /// Inside a widget that follows the world, whose place is not the layout's.
    bool followsWorld = false;
};

struct Text {
    /// What the label says and where it is, for the report.
    std::string name;
    /// Where the glyphs are drawn, in display pixels.
    Rect ink;
    Rect visible;
    float alpha = 1;
    std::size_t order = 0;
    /// Of its canvas: display pixels to a canvas pixel.
    double scale = 1;
};

/// A picture drawn over what came before it, which shows through it by what its alpha leaves.
struct Cover {
    Rect area;
    float alpha = 1;
    std::size_t order = 0;
};

/// Walks the screen's canvases in drawing order and judges every visible text and control on them.
class Audit {
public:
    std::vector<std::string> Run() {
        const Vec2 display = Host::GetDisplay().GetSize();
        screen = {0, 0, display.x, display.y};
        for (const Ref<Canvas>& canvas : Canvas::GetAll()) {
            if (canvas->InWorld)
                continue;
            scale = canvas->GetScale();
            visit(canvas->GetGameObject(), Context{1, false, screen, std::nullopt});
        }
        findOverlaps();
        return std::move(faults);
    }

private:
    void visit(GameObject& object, Context context) {
        const Ref<Widget> widget = object.GetComponent<Widget>();
        if (widget && !widget->IsShown())
            return;
        if (object.GetComponent<FollowsWorld>())
            context.followsWorld = true;
        if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled())
            context.alpha *= Clamp01(group->Alpha);
        if (const Ref<Selectable> control = object.GetComponent<Selectable>();
            widget && control && control->IsEnabled() && !control->IsInteractable() && !context.isFaded) {
            context.alpha *= Theme::DisabledAlpha;
            context.isFaded = true;
        }
        if (widget && context.alpha >= VisibleAlpha)
            judge(*widget, context);
        if (const Ref<ScrollView> view = object.GetComponent<ScrollView>(); widget && view && view->IsEnabled()) {
            const std::optional<Rect> inside = intersect(context.visible, widget->GetScreenRect());
            context.visible = inside.value_or(Rect{});
            context.viewport = Viewport{view, context.visible};
        }
        for (const Ref<GameObject>& child : object.GetChildren())
            if (child->IsActiveSelf())
                visit(*child, context);
    }

    void judge(Widget& widget, const Context& context) {
        ++order;
        for (const Ref<Graphic>& graphic : widget.GetGameObject().GetComponents<Graphic>()) {
            if (!graphic->IsEnabled())
                continue;
            if (const Ref<Label> label = graphic.As<Label>())
                judgeText(widget, *label, context);
            else if (const Ref<Image> image = graphic.As<Image>())
                noteCover(widget, *image, context);
        }
        if (const Ref<Selectable> control = widget.GetComponent<Selectable>(); control && control->IsEnabled())
            judgeControl(widget, context);
    }

    void judgeText(const Widget& widget, const Label& label, const Context& context) {
        if (context.alpha * label.color.a < VisibleAlpha || isBeingTyped(label))
            return;
        // Laid out as the label draws itself, also where a scroll view hides it and it was not drawn.
        const Rect& box = widget.GetRect();
        const TextLayout layout = TextLayout::Make(label.Text, label.GetStyle(), box.Size(), scale);
        if (layout.glyphs.empty())
            return;
        const std::string described = Format("{0} of {1}", quote(label.GetShownText()), pathOf(widget));
        const std::string name = "the text " + described;
        // A label clips what runs past its sides unless it ends the text in an ellipsis.
        if (!layout.isTruncated && layout.size.x > box.width + EdgeTolerance / scale)
            add(Format("{0} is cut: it needs {1:0.#} of {2:0.#} wide", name, layout.size.x, box.width));
        // An ellipsis is a fair end to a text that runs long, but not all that is left of it.
        if (layout.isTruncated && layout.glyphs.size() <= 1)
            add(Format("{0} is cut: only an ellipsis is left of it in {1:0.#} by {2:0.#}", name, box.width,
                       box.height));
        if (context.followsWorld)
            return;

        std::optional<Rect> ink;
        for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
            const Rect placed{box.x + glyph.box.x, box.y + glyph.box.y, glyph.box.width, glyph.box.height};
            const Rect drawn = widget.GetToScreen().Bound(placed);
            ink =
                ink ? Rect::FromCorners({std::min(ink->x, drawn.x), std::min(ink->y, drawn.y)},
                                        {std::max(ink->Max().x, drawn.Max().x), std::max(ink->Max().y, drawn.Max().y)})
                    : drawn;
        }
        if (!isWithinReach(widget, *ink, context))
            add(Format("{0} is cut: {1}", name, whereUnreachable(context)));
        if (const std::optional<Rect> seen = intersect(*ink, context.visible))
            texts.push_back({described, *ink, *seen, context.alpha * label.color.a, order, scale});
    }

    void noteCover(const Widget& widget, const Image& image, const Context& context) {
        const float alpha = context.alpha * image.color.a;
        if (alpha < VisibleAlpha)
            return;
        if (const std::optional<Rect> seen = intersect(widget.GetScreenRect(), context.visible))
            covers.push_back({*seen, alpha, order});
    }

    void judgeControl(const Widget& widget, const Context& context) {
        const Rect area = widget.GetScreenRect();
        const double height = area.height / scale;
        if (height < Theme::TapHeight - EdgeTolerance / scale)
            add(Format("{0} is {1:0.#} high, less than the {2} that a finger needs", pathOf(widget), height,
                       Theme::TapHeight));
        if (!isWithinReach(widget, area, context))
            add(Format("{0} {1}", pathOf(widget), whereUnreachable(context)));
    }

    /// A focused text field slides its text to keep the caret in sight, and cuts it on purpose.
    static bool isBeingTyped(const Label& label) {
        if (label.Scroll != 0)
            return true;
        const Ref<TextField> field = label.GetComponentInParent<TextField>();
        return field && Widgets::GetFocus() == field.As<Selectable>();
    }

    /// Whether the area can be seen whole: on the screen, or where its scroll view can bring it.
    bool isWithinReach(const Widget& widget, const Rect& area, const Context& context) const {
        if (!context.viewport)
            return encloses(screen, area);
        const ScrollView& view = *context.viewport->view;
        const Rect& through = context.viewport->area;
        // Only what is inside the content moves with it; the rest of the view, such as its bars, stands still.
        const bool moves = view.Content && isInside(widget.GetGameObject(), view.Content->GetGameObject());
        const Vec2 range = moves ? view.GetRange() * scale : Vec2{};
        const Vec2 offset = moves ? view.GetOffset() * scale : Vec2{};
        // The content moves left as the offset grows along x, and up along y.
        return canFit(area.x, area.Max().x, through.x, through.Max().x, offset.x - range.x, offset.x) &&
               canFit(area.y, area.Max().y, through.y, through.Max().y, -offset.y, range.y - offset.y);
    }

    /// Whether some shift in [lowest, highest] brings the span [low, high] inside [from, to].
    static bool canFit(double low, double high, double from, double to, double lowest, double highest) {
        const double least = std::max(lowest, from - low - EdgeTolerance);
        const double most = std::min(highest, to - high + EdgeTolerance);
        return least <= most;
    }

    static std::string whereUnreachable(const Context& context) {
        return context.viewport ? Format("lies out of reach of the scroll view {0}", pathOf(*context.viewport->view))
                                : std::string("lies off the screen");
    }

    /// Texts that share ink where the one below still shows through what is drawn between them, such as a panel.
    void findOverlaps() {
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const std::optional<Rect> shared = intersect(texts[i].visible, texts[j].visible);
                const double tolerance = OverlapTolerance * std::max(texts[i].scale, texts[j].scale);
                if (!shared || shared->width <= tolerance || shared->height <= tolerance)
                    continue;
                if (showsThrough(texts[i], *shared, texts[j].order) < VisibleAlpha)
                    continue;
                add(Format("the text {0} overlaps {1}", texts[i].name, texts[j].name));
            }
    }

    /// How much of a text shows in an area through the pictures drawn after it and up to the given order.
    float showsThrough(const Text& below, const Rect& area, std::size_t above) const {
        float shown = below.alpha;
        for (const Cover& cover : covers)
            if (cover.order > below.order && cover.order <= above && encloses(cover.area, area))
                shown *= 1 - cover.alpha;
        return shown;
    }

    static std::string pathOf(const Component& component) { return component.GetGameObject().GetPath(); }

    void add(std::string fault) { faults.push_back(std::move(fault)); }

    Rect screen;
    double scale = 1;
    std::size_t order = 0;
    std::vector<Text> texts;
    std::vector<Cover> covers;
    std::vector<std::string> faults;
};

} // namespace

std::vector<std::string> ScreenAudit::Run() {
    return Audit().Run();
}

} // namespace gatewake
