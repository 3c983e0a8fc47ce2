#pragma once
// The window base class belongs to the window framework, next to the window manager that drives
// it (client/framework/UIBase.h); windows include it by this name.

#include "client/framework/UIBase.h"
