/*
 * Defines the components that the content tests fill from YAML and read back. Describe ties the
 * two together: it hands each field that content can set to Fields, under its YAML name and with
 * any rule it must keep. The tests expect a wrong name or a broken rule to end the load with a
 * ContentError.
 */
#pragma once

#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

enum class ProbeMode { Idle, Cruise, Combat };

// Each value but None is a bit of its own, so [Cargo, Shields] combines to 5 and can be told from
// any other choice.
enum class ProbeFlags { None = 0, Cargo = 1, Weapons = 2, Shields = 4 };
GATEWAKE_FLAGS(ProbeFlags);

/// A record with a rule that only holds for the whole of it.
struct ProbeRange {
    float Min = 0;
    float Max = 1;

    void Describe(Fields& fields) {
        fields("Min", Min);
        fields("Max", Max);
        // Passed as a function, so it can run when both values are in place. An empty string means
        // that the rule holds, and Min may equal Max. Setting Min to 3 alone breaks it, because
        // Max is still 1.
        fields.Check([this] { return Min <= Max ? std::string() : Format("Min {0} is above Max {1}.", Min, Max); });
    }
};

/// An asset that a map can also define on the spot.
class ContentAsset : public Component {
public:
    Color Tint;
    float Gloss = 0.5f;

    void Describe(Fields& fields) override {
        fields("Tint", Tint);
        fields("Gloss", Gloss);
    }
};

/// Holds a field of every kind that content can set, and counts its hooks.
class ContentProbe : public Component {
public:
    bool Flag = false;
    int Count = 3;
    float Speed = 1;
    double Distance = 0;
    std::string Title = "none";
    Vec2 Size;
    Vec3 Offset;
    Quat Turn;
    Rect Area;
    Color Tint;
    DateTime Founded;
    Layer OwnLayer = Layer::Default;
    LayerMask Mask;
    ProbeMode Mode = ProbeMode::Idle;
    ProbeFlags Carries = ProbeFlags::None;
    std::vector<int> Steps;
    std::array<float, 2> Pair{};
    OrderedMap<std::string, int> Stock;
    std::optional<int> Limit;
    ProbeRange Range;
    std::vector<ProbeRange> Ranges;
    Ref<GameObject> Target;
    Ref<ContentProbe> Peer;
    Ref<ContentAsset> Asset;
    OperationList OnClick;

    // These two counters are not handed to Fields, so content cannot set them.
    int Pings = 0;
    int Awakenings = 0;

    void Describe(Fields& fields) override {
        fields("Flag", Flag);
        fields("Count", Count);
        fields("Speed", Speed);
        fields("Distance", Distance);
        fields("Title", Title);
        fields("Size", Size);
        fields("Offset", Offset);
        fields("Turn", Turn);
        fields("Area", Area);
        fields("Tint", Tint);
        fields("Founded", Founded);
        fields("OwnLayer", OwnLayer);
        fields("Mask", Mask);
        fields("Mode", Mode);
        fields("Carries", Carries);
        fields("Steps", Steps);
        fields("Pair", Pair);
        fields("Stock", Stock);
        fields("Limit", Limit);
        fields("Range", Range);
        fields("Ranges", Ranges);
        // Optional allows a reference to stay unset. ContentLink.To lacks it, and leaving that one
        // out is an error.
        fields("Target", Target, Optional);
        fields("Peer", Peer, Optional);
        fields("Asset", Asset, Optional);
        fields("OnClick", OnClick);
        // Content refers to this as ContentProbe.Ping, for instance in OnClick.
        fields.Operation("Ping", [this] { ++Pings; });
    }

private:
    void Awake() override { ++Awakenings; }
};

/// A definition that must name another object.
class ContentLink : public Component {
public:
    Ref<GameObject> To;

    void Describe(Fields& fields) override { fields("To", To); }
};

/// Numbers that content may only set within their ranges.
class RangedProbe : public Component {
public:
    float Mass = 1;
    std::vector<float> Weights;
    int MinCrew = 1;
    int MaxCrew = 4;

    void Describe(Fields& fields) override {
        // Positive refuses 0 itself. NotNegative accepts it, and is applied to the single numbers
        // of the list.
        fields("Mass", Mass, Positive);
        fields("Weights", Weights, NotNegative);
        fields("MinCrew", MinCrew);
        fields("MaxCrew", MaxCrew);
        // Takes the names used above, not the fields. The tests expect the error at the line that
        // sets the maximum, even if the minimum comes later.
        fields.Ordered("MinCrew", "MaxCrew");
    }
};

} // namespace gatewake
