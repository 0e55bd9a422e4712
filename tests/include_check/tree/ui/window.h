#pragma once
#include "numbers/money.h"
#include "platform/machine.h"
