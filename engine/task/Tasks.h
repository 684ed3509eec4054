#pragma once
// Everything of the task module in one include.
#include "engine/task/CompletionSource.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WhenAll.h"
