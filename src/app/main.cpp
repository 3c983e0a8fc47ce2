/*
 * Runs the client from its command line, exiting with 2 on rejected options, 0 after help, 1 on
 * failed set-up, otherwise with run's result.
 */
#include "app/App.h"

#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "gameclient: %s\n%s\n", error.c_str(), app::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::help().c_str(), stdout);
        return 0;
    }
    // Declared before the client, so context and scope outlive it.
    engine::Context context;
    engine::ContextScope scope(context);
    app::App client(*options);
    if (!client.setUp()) return 1;
    client.start();
    return client.run();
}
