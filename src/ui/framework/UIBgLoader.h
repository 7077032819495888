#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

/// Gives a menu scene a sky picked at random among several.
class UIBgLoader : public Component {
public:
    std::vector<std::string> BackgroundMatNames;
    bool LoadOnAwake = true;

    void Describe(Fields& fields) override;

    void LoadBg();

private:
    void Awake() override;
};

} // namespace gatewake
