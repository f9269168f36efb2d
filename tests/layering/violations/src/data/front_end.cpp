#include "data/demon.h"
#include "ui/qt/form/qt_text.h"
