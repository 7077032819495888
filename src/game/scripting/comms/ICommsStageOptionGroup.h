#pragma once

#include <string>

namespace gatewake {

/// A named group of replies, listed behind one entry. Groups are `Object`s, held by
/// `CommsPtr<ICommsStageOptionGroup>`.
class ICommsStageOptionGroup {
public:
    virtual ~ICommsStageOptionGroup() = default;

    /// The text of the entry that opens the group.
    virtual std::string GetDisplayText() const = 0;
    virtual void SetDisplayText(std::string value) = 0;
};

} // namespace gatewake
