#pragma once

#include "search/navigator.h"
#include "cli/names.h"
