#pragma once

#include <string>
#include <string_view>

namespace gatewake {

/// Letters that tell stations of one class in one sector apart: A to Z, then AA to ZZ.
class StationPostscriptGenerator {
public:
    /// Taken modulo 676; callers pass 0 or more.
    static std::string GetName(int stationTypeIndex);

private:
    static constexpr std::string_view alphaBet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

} // namespace gatewake
