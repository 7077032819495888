#pragma once

#include <gtest/gtest.h>

#include <string>

namespace gatewake {

/// The kinds of job that the mission board offers, as the parameter of a suite that runs once for each.
enum class MissionKind { Courier, DeliverShip, Recovery, DestroyGroup };

inline auto EachMissionKind() {
    return testing::Values(MissionKind::Courier, MissionKind::DeliverShip, MissionKind::Recovery,
                           MissionKind::DestroyGroup);
}

/// The name of a suite's case for the kind.
inline std::string MissionKindName(const testing::TestParamInfo<MissionKind>& info) {
    switch (info.param) {
    case MissionKind::Courier:
        return "Courier";
    case MissionKind::DeliverShip:
        return "DeliverShip";
    case MissionKind::Recovery:
        return "Recovery";
    case MissionKind::DestroyGroup:
        return "DestroyGroup";
    }
    return {};
}

} // namespace gatewake
