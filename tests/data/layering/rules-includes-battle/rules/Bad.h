#pragma once

#include "battle/Character.h"
