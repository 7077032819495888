#pragma once

#include "Standard.h"

#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
