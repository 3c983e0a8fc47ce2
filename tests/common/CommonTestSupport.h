#pragma once
// A fresh context for the shared-helper tests: manual clock (UTC unless a test sets a zone), a
// capturing quiet log and a small t_language fixture.

#include "client/dataConfig/dataConfigMgr.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

class CommonTest : public ::testing::Test {
protected:
    CommonTest()
        : scope_(ctx_),
          clock_(ctx_.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()))) {
        auto& log = ctx_.get<engine::Logger>();
        log.setCapture(true);
        log.setQuiet(true);
        loadLanguage();
    }

    // The texts the helpers use, with their formats.
    static void loadLanguage() {
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_language", R"({"columns":["n_id","content"],"rows":[
            [30005,"%s亿"],[30006,"%s万"],
            [30007,"很久以前"],[30008,"一周前"],[30009,"%d天前"],[30010,"%d小时前"],[30011,"%d分钟前"],
            [30370,"个月前"],[30371,"天前"],[30372,"小时前"],[30373,"分钟前"],[30374,"刚刚"],
            [40001,"得分%s，共%d次"],[40002,"进度%.1f%%"],[40003,"%2$s在%1$s"],[40004,"无格式"],
            [40005,"折扣%"],[40006,"%5.2s|%-4d|%05.1f|%x"],[40007,"%n%p%*d"]
        ]})"));
    }

    engine::Logger& log() { return ctx_.get<engine::Logger>(); }

    engine::Context ctx_;
    engine::ContextScope scope_;
    engine::Clock& clock_;
};

}  // namespace test
