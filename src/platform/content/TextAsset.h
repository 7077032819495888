#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The contents of a ".txt" file of the content folder, byte for byte.
class TextAsset : public Component {
public:
    std::string Text;
};

} // namespace gatewake
