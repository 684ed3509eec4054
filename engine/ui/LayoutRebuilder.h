#pragma once
#include "engine/ui/LayoutGroup.h"
