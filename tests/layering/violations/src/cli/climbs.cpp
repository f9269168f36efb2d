#include "cli/names.h"
#include "../data/demon.h"
