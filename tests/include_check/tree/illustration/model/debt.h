#pragma once
#include "numbers/money.h"
