#include "output/report.h"
#include "ui/window.h"
