#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The three groups that the orders screen shows its order buttons in, one group at a time.
enum class OrdersScreenCategory : int {
    Navigation = 0,
    Combat = 1,
    Special = 2,
};

/// Marks an object under the order buttons' container: the buttons beneath it belong to its category.
class OrdersScreenButtonCategory : public Component {
public:
    /// Which category the buttons under this object belong to.
    OrdersScreenCategory Category = OrdersScreenCategory::Navigation;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
