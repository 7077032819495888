#include "Compass.h"

#include "Driver.h"

#include "game/universe/units/Unit.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/FlatBatch.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widget.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/compass/UnitCompass.h"
#include "ui/hud/compass/UnitCompassItem.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace gatewake {

namespace {

/// How long `compass` waits for a mark to come round, and how long it turns the ship at most, in game seconds.
constexpr double CompassSeconds = 5;
constexpr double SteerSeconds = 30;
constexpr std::array<std::string_view, 5> CompassKinds{"mission", "waypoint", "gate", "speaking", "unit"};
constexpr std::array<std::string_view, 4> CompassSides{"ahead", "right", "behind", "left"};

template <std::size_t Count>
std::string listWords(const std::array<std::string_view, Count>& words) {
    std::string text;
    for (const std::string_view word : words)
        text += (text.empty() ? "" : ", ") + std::string(word);
    return text;
}

/// A name that `check` reckons with: a letter or an underscore first, then those and digits.
void requireNumberName(std::string_view name) {
    const auto isNameCharacter = [](char character) {
        return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
    };
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) ||
        !std::ranges::all_of(name, isNameCharacter))
        throw DriveError(Format("'{0}' is not a name", name));
}

std::string kindOf(const UnitCompassPoint& point) {
    if (point.IsMissionWaypoint)
        return "mission";
    if (point.IsCustomWaypoint)
        return "waypoint";
    if (point.UnitClass)
        return "gate";
    return point.IsSpeaking ? "speaking" : "unit";
}

/// Degrees clockwise on the display, whose y runs up, from one direction to the other.
double screenAngle(Vec2 from, Vec2 to) {
    const double cross = from.x * to.y - from.y * to.x;
    const double dot = from.x * to.x + from.y * to.y;
    return -std::atan2(cross, dot) * 180 / std::numbers::pi;
}

/// A mark as a script names it: a kind and, where several of that kind are drawn, which of them in the ring's order.
struct MarkName {
    std::string kind;
    /// From 1; 0 takes the only one.
    int ordinal = 0;
};

/// Reads "KIND [N]" from the front of the words, and takes them off.
MarkName takeMarkName(std::vector<std::string>& words) {
    if (words.empty() || std::ranges::find(CompassKinds, words.front()) == CompassKinds.end())
        throw DriveError(Format("expects a kind of mark first: {0}", listWords(CompassKinds)));
    MarkName name{words.front()};
    words.erase(words.begin());
    if (!words.empty()) {
        int ordinal = 0;
        const std::string& word = words.front();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), ordinal);
        if (error == std::errc() && end == word.data() + word.size()) {
            if (ordinal < 1)
                throw DriveError("counts marks from 1");
            name.ordinal = ordinal;
            words.erase(words.begin());
        }
    }
    return name;
}

std::string describe(const MarkName& name) {
    return name.ordinal == 0 ? Format("{0} mark", name.kind) : Format("{0} mark {1}", name.kind, name.ordinal);
}

/// The mark so named, when it is drawn; else why not.
std::optional<CompassMark> findMark(const MarkName& name, std::string& why) {
    std::vector<CompassMark> found;
    for (CompassMark& mark : ListCompassMarks())
        if (mark.kind == name.kind)
            found.push_back(std::move(mark));
    const std::size_t wanted = name.ordinal == 0 ? 1 : static_cast<std::size_t>(name.ordinal);
    if (name.ordinal == 0 && found.size() > 1) {
        why = Format("{0} {1} marks are drawn: say which", found.size(), name.kind);
        return std::nullopt;
    }
    if (found.size() < wanted) {
        why = Format("the compass draws no {0}", describe(name));
        return std::nullopt;
    }
    return found[wanted - 1];
}

} // namespace

std::vector<CompassMark> ListCompassMarks() {
    const Ref<HudScreenUI> hud = HudScreenUI::GetInstance();
    const UnitCompass* compass = hud ? hud->UnitCompass.Get() : nullptr;
    const Ref<Camera> camera = Camera::GetMain();
    if (!compass || !compass->IsActiveAndEnabled() || !compass->canvas || !compass->TargetUnit || !camera)
        return {};
    const FlatBatch* batch = compass->canvas->GetBatch();
    if (!batch || !batch->worldPose)
        return {};
    Pose toWorld = *batch->worldPose;
    toWorld.scale = toWorld.scale * batch->worldUnitsPerPixel;
    const Vec3 centre = compass->canvas->GetTransform().GetPosition();
    // The nose as the ring lies, flat in the flight plane.
    Vec3 nose = compass->TargetUnit->GetTransform().GetForward();
    nose.y = 0;
    nose = nose.Normalized();

    std::vector<CompassMark> marks;
    const std::vector<UnitCompassPoint>& points = compass->GetCompassPoints();
    const std::vector<Ref<UnitCompassItem>>& arrows = compass->GetActiveImages();
    for (std::size_t i = 0; i < points.size() && i < arrows.size(); ++i) {
        const Ref<Widget> widget = arrows[i] ? arrows[i]->GetComponent<Widget>() : nullptr;
        if (!widget || !widget->IsShown())
            continue;
        const Vec2 drawn = widget->GetToScreen().Bound(widget->GetRect()).Centre();
        const Vec3 arrow = toWorld.TransformPoint({drawn.x, drawn.y, 0});
        const Vec3 onScreen = camera->WorldToScreenPoint(arrow);
        const Vec3 middle = camera->WorldToScreenPoint(centre);
        const Vec3 ahead = camera->WorldToScreenPoint(centre + nose * (arrow - centre).Length());
        if (onScreen.z <= 0 || middle.z <= 0 || ahead.z <= 0)
            continue;
        const Vec2 from{middle.x, middle.y};
        marks.push_back({kindOf(points[i]),
                         {onScreen.x, onScreen.y},
                         screenAngle(Vec2(ahead.x, ahead.y) - from, Vec2(onScreen.x, onScreen.y) - from)});
    }
    return marks;
}

std::string_view CompassSideOf(double angle) {
    if (std::abs(angle) <= AheadDegrees)
        return "ahead";
    if (std::abs(angle) >= 180 - AheadDegrees)
        return "behind";
    return angle > 0 ? "right" : "left";
}

void Driver::compass(const std::string& argument) {
    // "compass KIND [N] [SIDE] [while KEY|CAPTION]": waits until the mark is drawn, on that side if one is named,
    // holding the key, or pressing the control, meanwhile: a player turning the ship until the mark is ahead.
    std::vector<std::string> words = Split(Trim(argument), " ");
    std::erase(words, std::string());
    const MarkName name = takeMarkName(words);
    std::optional<std::string> side;
    if (!words.empty() && words.front() != "while") {
        if (std::ranges::find(CompassSides, words.front()) == CompassSides.end())
            throw DriveError(Format("'{0}' is no side: {1}", words.front(), listWords(CompassSides)));
        side = words.front();
        words.erase(words.begin());
    }
    std::string held;
    if (!words.empty()) {
        if (words.front() != "while" || words.size() < 2)
            throw DriveError("expects 'while' and a key or a control to hold after the side");
        if (!side)
            throw DriveError("turns only toward a side");
        words.erase(words.begin());
        held = Join(words, " ");
    }

    settle();
    std::string why;
    const auto isThere = [&] {
        const std::optional<CompassMark> mark = findMark(name, why);
        if (!mark)
            return false;
        if (!side || CompassSideOf(mark->angle) == *side)
            return true;
        why = Format("the {0} points {1}, at {2} degrees", describe(name), CompassSideOf(mark->angle),
                     RoundToInt(mark->angle));
        return false;
    };
    if (held.empty()) {
        if (!runUntil(isThere, CompassSeconds))
            throw DriveError(why);
        return;
    }
    // A turn key is held down, or a control such as a touch turn button is pressed and kept down, until the mark has
    // come round.
    // A finger has no keys, so on a touch device the name is a control's, such as the turn button Left.
    const std::optional<Key> key = isTouch ? std::nullopt : ParseEnum<Key>(held);
    std::optional<Vec2> pressed;
    if (key)
        Input::Push(KeyEvent{*key, true});
    else
        press(*(pressed = findClickable(held).screenRect.Centre()));
    const bool cameRound = runUntil(isThere, SteerSeconds);
    if (key) {
        Input::Push(KeyEvent{*key, false});
        runFrames(1);
    } else {
        release(*pressed);
    }
    if (!cameRound)
        throw DriveError(Format("{0} after {1} seconds of {2}", why, SteerSeconds, held));
}

void Driver::bearing(const std::string& argument) {
    // "bearing ANGLE[,ACROSS,DOWN] KIND [N]": keeps the mark's angle from the nose and, if named, where it is drawn as
    // fractions of the display, as `place` keeps them for `point`.
    std::vector<std::string> words = Split(Trim(argument), " ");
    std::erase(words, std::string());
    if (words.empty())
        throw DriveError("expects names, then a kind of mark");
    const std::vector<std::string> names = Split(words.front(), ",");
    if (names.size() != 1 && names.size() != 3)
        throw DriveError("keeps the angle, or the angle and the place across and down");
    for (const std::string& each : names)
        requireNumberName(each);
    words.erase(words.begin());
    const MarkName name = takeMarkName(words);
    if (!words.empty())
        throw DriveError(Format("takes nothing after the mark, not '{0}'", Join(words, " ")));
    settle();
    std::string why;
    std::optional<CompassMark> mark;
    if (!runUntil([&] { return (mark = findMark(name, why)).has_value(); }, CompassSeconds))
        throw DriveError(why);
    numbers[names[0]] = mark->angle;
    if (names.size() == 3) {
        const Vec2 display = Host::GetDisplay().GetSize();
        numbers[names[1]] = mark->place.x / display.x;
        numbers[names[2]] = 1 - mark->place.y / display.y;
    }
}

} // namespace gatewake
