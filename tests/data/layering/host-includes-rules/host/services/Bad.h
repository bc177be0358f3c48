#pragma once

#include "rules/Defs.h"
