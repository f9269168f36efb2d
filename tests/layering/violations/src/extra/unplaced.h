#pragma once

#include "data/demon.h"
