/*
 * Describes the click-blocking flag; derived graphics add their own fields.
 */
#include "platform/widgets/Graphic.h"

namespace gatewake {

void Graphic::Describe(Fields& fields) {
    fields("BlocksClicks", BlocksClicks);
}

} // namespace gatewake
