#pragma once

#include "rules/fusion_rules.h"
#include "headless/headless_navigator.h"
