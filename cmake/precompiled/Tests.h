#pragma once

#include "Platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
