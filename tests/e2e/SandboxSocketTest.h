#pragma once
// A test on one raw game connection to a freshly started sandbox server: requests numbered from 1,
// the next frame read as a push (after its id and command type) or as the reply to the last
// request (its head checked, then positioned after the result).

#include "e2e/SandboxServerProcess.h"

#include "platform/host/ByteBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace test {

class SandboxSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.log();
        ASSERT_TRUE(socket.connect(server.gamePort()));
    }

    void ask(int block, int command, const host::ByteBuffer& fields = {}) {
        ASSERT_TRUE(socket.sendFrame(requestBody(block, ++uid, command, fields)));
    }
    host::ByteBuffer push(int expectedId) {
        const std::optional<Bytes> frame = socket.readFrame();
        EXPECT_TRUE(frame) << "no push " << expectedId;
        host::ByteBuffer b(frame.value_or(Bytes{}));
        EXPECT_EQ(b.ReadShort(), expectedId);
        EXPECT_EQ(b.ReadShort(), 0);
        return b;
    }
    host::ByteBuffer reply(int block, int command, std::int16_t result = 0) {
        const std::optional<Bytes> frame = socket.readFrame();
        EXPECT_TRUE(frame) << "no reply to " << block << "/" << command;
        const Bytes head = replyHead(block, uid, command, result);
        EXPECT_TRUE(frame && frame->size() >= head.size() &&
                    std::equal(head.begin(), head.end(), frame->begin()))
            << "reply head of " << block << "/" << command << " result " << result;
        host::ByteBuffer b(frame.value_or(Bytes{}));
        for (std::size_t i = 0; i < head.size() && !b.failed(); ++i) (void)b.ReadByte();
        return b;
    }

    // The account check, the login (no role yet) and the role's creation: the connection ends
    // logged in as a new role of `account`. Its record is left unread.
    void createRole(const std::string& account, const std::string& name) {
        host::ByteBuffer check;
        check.WriteInt(1);
        check.WriteUTF(account);  // sdkId
        for (const char* text : {"", "tavrin", "tavrin", "linux", "device-1", "com.example.game", "2.5.13"})
            check.WriteUTF(text);
        check.WriteInt(7);
        check.WriteUTF("pay");
        check.WriteInt(1);
        ask(1000, 0, check);
        host::ByteBuffer checked = reply(1000, 0);
        const std::string token = checked.ReadUTF();
        host::ByteBuffer login;
        login.WriteUTF(token);
        ask(1001, 0, login);
        (void)reply(1001, 0, 11);
        host::ByteBuffer role;
        role.WriteUTF(token);
        role.WriteUTF(name);
        role.WriteByte(1);
        role.WriteUTF("head_1");
        ask(1002, 0, role);
        (void)reply(1002, 0);
    }

    SandboxServerProcess server;
    FrameSocket socket;
    std::int32_t uid = 0;
};

}  // namespace test
