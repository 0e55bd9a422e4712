#include "illustration/model/debt.h"
#include "output/report.h"
#include "ui/window.h"
