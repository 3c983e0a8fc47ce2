#pragma once
// The publisher adapters whose bridges call back with an event name and two texts (uid, token):
// the DataSDK pair and DovRelSDK (reports and payments as JSON), and PeluSDK, QuorinSDK,
// QuorinHunSDK, KirnavestaSDK, DroSekSDK, FenWoSDK, FenWoiosSDK (comma-joined texts or lists of
// values). Events an adapter does not handle are ignored. CorvathSDK names a channel with no
// publisher behind it in this client: it offers the contract and does nothing.

#include "client/sdk/SdkAdapter.h"
#include "platform/host/SdkBridges.h"

#include <string>

namespace game {

namespace UserExtraData {
inline constexpr int TYPE_SELECT_SERVER = 1;
inline constexpr int TYPE_CREATE_ROLE = 2;
inline constexpr int TYPE_ENTER_GAME = 3;
inline constexpr int TYPE_LEVEL_UP = 4;
}  // namespace UserExtraData

namespace sdkShared {
// The report JSON of the DataSDK family ("type" a number, every other value a text).
std::string reportJson(int type, const std::string& partyName);
// The payment JSON of the DataSDK family (no "type").
std::string payJson(const RechargeItem& item, const std::string& orderID, const std::string& partyName);
}  // namespace sdkShared

// DataSDK (Android), DataIosSDK (iOS) and DovRelSDK share one shape over their own bridges.
template <class Bridge>
class DataStyleSDK : public SdkAdapter {
public:
    void login() override;
    void logout(bool bIsForce) override;
    void pay(const RechargeItem& rechargeItem, const std::string& orderID) override;
    void createRole() override { submit(UserExtraData::TYPE_CREATE_ROLE); }
    void enterGame() override { submit(UserExtraData::TYPE_ENTER_GAME); }
    void roleUpgrade() override { submit(UserExtraData::TYPE_LEVEL_UP); }
    void selectServer() override { submit(UserExtraData::TYPE_SELECT_SERVER); }

    void onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token);

    bool isInited = false;

protected:
    Bridge& bridge() const { return host::sdkBridge<Bridge>(); }
    virtual std::string partyName() const = 0;
    // DataSDK and DovRelSDK hand the login window an empty account before logging out.
    virtual bool emptyAccountOnLogout() const = 0;
    void submit(int type) { bridge().submitExtendData(sdkShared::reportJson(type, partyName())); }
};

class DataSDK final : public DataStyleSDK<host::CDataSDK> {
public:
    const char* adapterName() const override { return "DataSDK"; }
    // First call only: Init, initSDK, initialised, login.
    void initSDK() override;

private:
    std::string partyName() const override { return "无帮派"; }
    bool emptyAccountOnLogout() const override { return true; }
};

class DataIosSDK final : public DataStyleSDK<host::CDataIosSDK> {
public:
    const char* adapterName() const override { return "DataIosSDK"; }
    void initSDK() override;

private:
    std::string partyName() const override { return ""; }
    bool emptyAccountOnLogout() const override { return false; }
};

class DovRelSDK final : public DataStyleSDK<host::CDovRelSDK> {
public:
    const char* adapterName() const override { return "DovRelSDK"; }
    // Until initialised, every call: Init, initSDK; the login waits for onInitSuccess.
    void initSDK() override;

private:
    std::string partyName() const override { return "无帮派"; }
    bool emptyAccountOnLogout() const override { return true; }
};

class PeluSDK final : public SdkAdapter {
public:
    const char* adapterName() const override { return "PeluSDK"; }
    void initSDK() override;
    void login() override;
    void logout(bool bIsForce) override;
    void pay(const RechargeItem& rechargeItem, const std::string& orderID) override;
    void onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token);
    bool isInited = false;
};

// QuorinSDK, QuorinHunSDK and KirnavestaSDK: every initSDK initialises the bridge and logs in.
template <class Bridge>
class QuorinStyleSDK : public SdkAdapter {
public:
    void initSDK() override;
    void login() override { host::sdkBridge<Bridge>().login(); }
    void logout(bool bIsForce) override { sdkShared::endStayAfterForcedLogout(bIsForce); }
    void onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token);
    bool isInited = false;
};

class QuorinSDK final : public QuorinStyleSDK<host::CQuorinSDK> {
public:
    const char* adapterName() const override { return "QuorinSDK"; }
    void pay(const RechargeItem& rechargeItem, const std::string& orderID) override;
};
class QuorinHunSDK final : public QuorinStyleSDK<host::CQuorinHunSDK> {
public:
    const char* adapterName() const override { return "QuorinHunSDK"; }
    void pay(const RechargeItem& rechargeItem, const std::string& orderID) override;
};
class KirnavestaSDK final : public QuorinStyleSDK<host::CKirnavestaSDK> {
public:
    const char* adapterName() const override { return "KirnavestaSDK"; }
    void pay(const RechargeItem& rechargeItem, const std::string& orderID) override;
};

class DroSekSDK final : public SdkAdapter {
public:
    // Port and path of the payment notification on the game's own payment server.
    static constexpr const char* kPayBackPath = ":9701/brumvalepayback";

    const char* adapterName() const override { return "DroSekSDK"; }
    void initSDK() override;
    void login() override;
    void logout(bool bIsForce) override;
    void pay(const RechargeItem& rechargeItem, const std::string& orderID) override;
    void createRole() override { gamestart(); }
    void enterGame() override { gamestart(); }
    void roleUpgrade() override { gamestart(); }
    void onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token);
    // The payment notification address: the server-list host with kPayBackPath.
    static std::string payBackAddress();
    bool isInited = false;

private:
    void gamestart();
};

class FenWoSDK final : public SdkAdapter {
public:
    const char* adapterName() const override { return "FenWoSDK"; }
    void initSDK() override;
    void login() override;
    void logout(bool bIsForce) override;
    void pay(const RechargeItem& rechargeItem, const std::string& orderID) override;
    // The create-role type for both creation and entry, as the publisher expects.
    void createRole() override { submit(UserExtraData::TYPE_CREATE_ROLE, true); }
    void enterGame() override { submit(UserExtraData::TYPE_CREATE_ROLE, true); }
    void roleUpgrade() override { submit(UserExtraData::TYPE_LEVEL_UP, true); }
    void selectServer() override { submit(UserExtraData::TYPE_SELECT_SERVER, false); }
    void onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token);
    bool isInited = false;

private:
    void submit(int type, bool withRole);
};

class FenWoiosSDK final : public SdkAdapter {
public:
    const char* adapterName() const override { return "FenWoiosSDK"; }
    void initSDK() override;
    void login() override;
    void logout(bool bIsForce) override;
    void pay(const RechargeItem& rechargeItem, const std::string& orderID) override;
    void onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token);
    bool isInited = false;
};

class CorvathSDK final : public SdkAdapter {
public:
    const char* adapterName() const override { return "CorvathSDK"; }
    void initSDK() override;
    void logout(bool bIsForce) override { sdkShared::endStayAfterForcedLogout(bIsForce); }
};

}  // namespace game
