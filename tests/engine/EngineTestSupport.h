#pragma once
// A fresh context with a manual clock and a capturing log for every engine test, and a scratch
// directory for bundle fixtures written by the test itself.

#include "platform/engine/Bundles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace enginetest {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : scope_(ctx_) {
        ctx_.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
        auto& log = ctx_.get<engine::Logger>();
        log.setCapture(true);
        log.setQuiet(true);
    }
    ~EngineFixture() override {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

    engine::Logger& log() { return ctx_.get<engine::Logger>(); }

    // A scratch directory unique to this test, made on first use; the bundle root points at it.
    const std::filesystem::path& dir() {
        if (dir_.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            dir_ = std::filesystem::path(::testing::TempDir()) /
                   (std::string("engine_") + info->test_suite_name() + "_" + info->name() + "_" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));
            std::filesystem::create_directories(dir_);
            ctx_.get<engine::Bundles>().setBundleRoot(dir_.string());
        }
        return dir_;
    }
    // Writes a file under the scratch directory (making its folders).
    void write(const std::string& relative, const std::string& text) {
        const auto path = dir() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    engine::Context ctx_;
    engine::ContextScope scope_;

private:
    std::filesystem::path dir_;
};

}  // namespace enginetest
