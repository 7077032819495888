#pragma once

#include <concepts>

namespace gatewake {

/// What the lists and tables of the interface show: a reference such as `Ref<Faction>` or
/// `std::shared_ptr<MissionOffer>`, which is empty for no item and compares by identity unless its type says more.
template <class T>
concept ListItem = std::default_initializable<T> && std::copyable<T> && std::equality_comparable<T> &&
                   requires(const T& item) { static_cast<bool>(item); };

} // namespace gatewake
