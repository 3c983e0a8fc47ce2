#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    engine::Context context;
    engine::ContextScope scope(context);
    int frames = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    engine::logInfo("gameclient: " + std::to_string(frames) + " frames");
    return 0;
}
