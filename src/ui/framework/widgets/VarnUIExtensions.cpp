#include "ui/framework/widgets/VarnUIExtensions.h"

#include "platform/widgets/ScrollView.h"

namespace gatewake {

void VarnUIExtensions::ResetScrollValue(Scrollbar& scrollbar) {
    // A vertical bar counts from the bottom up, so its top is 1; a horizontal one counts from the left.
    scrollbar.SetValue(scrollbar.Vertical ? 1 : 0);
}

} // namespace gatewake
