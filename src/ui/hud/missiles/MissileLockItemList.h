#pragma once

#include "platform/core/Ref.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <vector>

namespace gatewake {

class Missile;

/// The nearest missiles locked on the player, as a list, rebuilt at most once a second.
class MissileLockItemList : public ItemListUI<Ref<Missile>> {
public:
    static constexpr int maxVisibleCount = 4;

    /// The entries of the last rebuild.
    const std::vector<Ref<Missile>>& GetMissileLocks() const { return missileLocks; }

protected:
    void update() override;

private:
    std::vector<Ref<Missile>> missileLocks;
    /// Game time of the next rebuild.
    double nextUpdate = 0;
};

} // namespace gatewake
