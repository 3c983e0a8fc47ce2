#pragma once
// The prefab texts belong to the window framework, which fills them into every new prefab
// (client/framework/preloadLanguageData.h); windows register theirs through this name.

#include "client/framework/preloadLanguageData.h"
