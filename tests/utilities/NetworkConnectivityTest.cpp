/*
 * Drives clsNetworkConnectivity and checks its pings, host name and address answers, modem check
 * and settings reads. The fixture puts a FakeNetworkLayer in place with setNetworkLayerOverride
 * before a test body and takes it out afterwards, so the class gets its sockets, names, interfaces
 * and echoes from the fake. A test fills the fake's fields, calls the class, then compares the
 * results and often also what the fake recorded. The settings tests add a registry.ini in the
 * program folder or a settings file in a temporary one. The NetworkLive tests use no fixture and
 * so run on the real layer, skipping where the machine withholds what they need.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/AppPaths.h"
#include "utilities/NetworkLayer.h"
#include "utilities/clsNetworkConnectivity.h"

namespace {

// A network layer that answers from its fields and records what it was asked.
class FakeNetworkLayer : public NetworkLayer {
public:
    // One echo as FakeEcho::send received it. The ids tell objects apart, the sequences tell the
    // attempts of one object apart.
    struct Echo {
        Ipv4Bytes address;
        uint16_t id;
        uint16_t sequence;
    };

    // The default is a start the class accepts. Tests make it fail by changing one part: the flag,
    // the socket count or the version number.
    SocketsStart start{true, 5, 0x0101};
    // Without a value the machine has no readable name.
    std::optional<std::string> name = "examiner-pc";
    // Keyed by the name looked up; the order of a list is the order the class sees.
    std::map<std::string, std::vector<Ipv4Bytes>> addresses;
    std::vector<NetworkInterface> devices;
    // When false, openEcho hands out no socket, as for a user without the right to ping.
    bool echoAllowed = true;
    std::deque<int32_t> answers;  // statuses of the next echoes; 0 when none is left

    int starts = 0;  // starts that succeeded
    int cleanups = 0;
    std::vector<std::string> lookups;
    int opened = 0;
    int closed = 0;
    std::vector<Echo> echoes;

    SocketsStart startSockets() override {
        // A refused start owes no clean-up and is not counted. One that started but offers no
        // sockets or a wrong version does count, so the class must clean up even after a start it
        // then rejects.
        if (start.started) ++starts;
        return start;
    }
    void cleanupSockets() override { ++cleanups; }
    std::optional<std::string> hostName() override { return name; }
    std::vector<Ipv4Bytes> lookUp(const std::string& host) override {
        // Recorded before the search, so names that resolve to nothing show up too.
        lookups.push_back(host);
        const auto it = addresses.find(host);
        return it == addresses.end() ? std::vector<Ipv4Bytes>{} : it->second;
    }
    std::vector<NetworkInterface> interfaces() override { return devices; }
    // Defined after FakeEcho, because make_unique needs the complete type.
    std::unique_ptr<EchoSocket> openEcho() override;
};

// Writes into the layer that opened it, so the layer must outlive it. Its destructor does the
// counting: the class closes an echo socket by dropping the unique_ptr.
class FakeEcho : public EchoSocket {
public:
    explicit FakeEcho(FakeNetworkLayer& layer) : layer_(layer) {}
    ~FakeEcho() override { ++layer_.closed; }
    EchoReply send(const Ipv4Bytes& address, uint16_t id, uint16_t sequence,
                   std::chrono::milliseconds timeout) override {
        // Checked on each echo, so a retry has to wait the same 500 ms as the first attempt.
        EXPECT_EQ(timeout, std::chrono::milliseconds(500));
        layer_.echoes.push_back({address, id, sequence});
        // With the queue empty the echo succeeds, so a test that sets no answers gets a working
        // host.
        int32_t status = 0;
        if (!layer_.answers.empty()) {
            status = layer_.answers.front();
            layer_.answers.pop_front();
        }
        return {address, status, 1};
    }

private:
    FakeNetworkLayer& layer_;
};

std::unique_ptr<EchoSocket> FakeNetworkLayer::openEcho() {
    // Returns before counting: a socket that was not given out needs no closing.
    if (!echoAllowed) return nullptr;
    ++opened;
    return std::make_unique<FakeEcho>(*this);
}

// The class with its own procedures reachable.
class NetworkProbe : public clsNetworkConnectivity {
public:
    using clsNetworkConnectivity::Read_Setting;
};

// The parameters are not in the order of the struct: NetworkInterface takes loopback before the
// type, while here both come last so that plain devices can leave them out.
NetworkInterface device(const char* name, bool up, std::vector<Ipv4Bytes> addresses, int type = 1,
                        bool loopback = false) {
    return NetworkInterface{name, up, loopback, type, std::move(addresses)};
}

const Ipv4Bytes kServer{192, 0, 2, 10};

// Every test runs on the fake layer; every start it granted must have been cleaned up, every
// echo socket closed.
class NetworkConnectivityTest : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so the counters start at 0 and changed fields
    // do not leak into the next test.
    void SetUp() override {
        layer.addresses["branch-server"] = {kServer};
        setNetworkLayerOverride(&layer);
    }
    void TearDown() override {
        // The override is a plain pointer to a member of this fixture, so it has to go before the
        // fixture does.
        setNetworkLayerOverride(nullptr);
        // The objects under test are locals of the test body and are gone by now, so whatever they
        // release in a destructor is already counted.
        EXPECT_EQ(layer.cleanups, layer.starts) << "a start without its clean-up";
        EXPECT_EQ(layer.closed, layer.opened) << "an echo socket left open";
    }
    FakeNetworkLayer layer;
};

// Status 11010 is the one that leads to another echo, up to three in total; other statuses end the
// ping at once. Most rows queue a spare 0 behind the expected end: in "three timeouts" a fourth
// echo would take it and report success instead of 11010.
TEST_F(NetworkConnectivityTest, PingHostRetriesOnlyTimeouts) {
    struct {
        const char* name;
        std::deque<int32_t> answers;
        std::size_t attempts;
        int32_t status;
        const char* message;
    } cases[] = {
        {"three timeouts", {11010, 11010, 11010, 0}, 3, 11010, "ip req timed out   [ 11010 ]"},
        {"timeout, then answer", {11010, 0, 0}, 2, 0, "ip success   [ 0 ]"},
        {"host unreachable", {11003, 0}, 1, 11003, "ip dest host unreachable   [ 11003 ]"},
        {"timeout, then unreachable", {11010, 11002, 0}, 2, 11002, "ip dest net unreachable   [ 11002 ]"},
        {"answer", {0}, 1, 0, "ip success   [ 0 ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces what the previous row left unused in the queue.
        layer.answers = c.answers;
        layer.echoes.clear();
        clsNetworkConnectivity net;
        // True means the ping was carried out, not that the host answered; the outcome is in
        // PingReturnCode.
        EXPECT_TRUE(net.PingHost("branch-server"));
        EXPECT_EQ(layer.echoes.size(), c.attempts);
        for (const auto& echo : layer.echoes) EXPECT_EQ(echo.address, kServer);
        EXPECT_EQ(net.PingIpAddress(), "192.0.2.10");
        EXPECT_EQ(net.PingReturnCode(), c.status);
        EXPECT_EQ(net.PingReturnMessage(), c.message);
    }
}

TEST_F(NetworkConnectivityTest, AnUnresolvableNamePingsTheEmptyAddressWhichIsABadFormat) {
    layer.addresses["broadcast-name"] = {Ipv4Bytes{255, 255, 255, 255}};
    for (const char* host : {"no-such-host", "broadcast-name", ""}) {
        SCOPED_TRACE(host);
        clsNetworkConnectivity net;
        EXPECT_TRUE(net.PingHost(host));
        EXPECT_EQ(net.PingReturnCode(), -1);
        EXPECT_EQ(net.PingReturnMessage(), "inet_addr: bad IP format   [ -1 ]");
    }
    // The bad address is caught before a socket is opened, so no echo can go out to the broadcast
    // address.
    EXPECT_EQ(layer.opened, 0);
    EXPECT_TRUE(layer.echoes.empty());
    // The name went to the resolver and nowhere else.
    EXPECT_EQ(layer.lookups, (std::vector<std::string>{"no-such-host", "broadcast-name", ""}));
}

TEST_F(NetworkConnectivityTest, AnUnresolvableNameLeavesTheAddressEmpty) {
    clsNetworkConnectivity net;
    ASSERT_TRUE(net.PingHost("branch-server"));
    ASSERT_TRUE(net.PingHost("no-such-host"));
    EXPECT_EQ(net.PingIpAddress(), "");
}

// Here PingHost returns false, unlike for a bad name, and the address stays because the lookup
// that would replace it is not reached.
TEST_F(NetworkConnectivityTest, AFailedStartLooksNothingUpAndKeepsTheLastAddress) {
    struct {
        const char* name;
        SocketsStart start;
    } cases[] = {
        {"start refused", {false, 0, 0}},
        {"version 1.0", {true, 5, 0x0001}},
        {"no sockets", {true, 0, 0x0101}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsNetworkConnectivity net;
        // A good start first, so that the object holds an address to keep. The lookups are cleared
        // after it, leaving room only for those of the failing call.
        layer.start = {true, 5, 0x0101};
        ASSERT_TRUE(net.PingHost("branch-server"));
        layer.lookups.clear();
        layer.start = c.start;
        EXPECT_FALSE(net.PingHost("other-server"));
        EXPECT_EQ(net.PingReturnCode(), -1);
        EXPECT_EQ(net.PingReturnMessage(), "-1 Bad SocketsInitialize");
        EXPECT_EQ(net.PingIpAddress(), "192.0.2.10");
        EXPECT_TRUE(layer.lookups.empty());
    }
}

// The echo status starts out meaning success if it is 0, so a missing socket needs a code of its
// own, -2.
TEST_F(NetworkConnectivityTest, NoEchoSocketIsNotPermittedRatherThanSuccess) {
    layer.echoAllowed = false;
    clsNetworkConnectivity net;
    EXPECT_TRUE(net.PingHost("branch-server"));
    EXPECT_EQ(net.PingReturnCode(), -2);
    EXPECT_EQ(net.PingReturnMessage(), "ping not permitted   [ -2 ]");
    EXPECT_TRUE(layer.echoes.empty());
}

// The first object uses up the three queued answers, two timeouts and a success. The second finds
// the queue empty, succeeds at once and sends the fourth echo, which is echoes[3].
TEST_F(NetworkConnectivityTest, EchoesOfOneObjectShareAnIdAndNumberTheirSequence) {
    layer.answers = {11010, 11010, 0};
    clsNetworkConnectivity first;
    clsNetworkConnectivity second;
    ASSERT_TRUE(first.PingHost("branch-server"));
    ASSERT_TRUE(second.PingHost("branch-server"));
    ASSERT_EQ(layer.echoes.size(), 4u);
    EXPECT_EQ(layer.echoes[1].id, layer.echoes[0].id);
    EXPECT_EQ(layer.echoes[2].id, layer.echoes[0].id);
    EXPECT_NE(layer.echoes[1].sequence, layer.echoes[0].sequence);
    EXPECT_NE(layer.echoes[2].sequence, layer.echoes[1].sequence);
    EXPECT_NE(layer.echoes[3].id, layer.echoes[0].id) << "two objects must not take each other's replies";
}

// A timer of 0 ms fires whenever events are processed. Nothing else in this test processes them,
// so the count shows that PingHost does so itself while it goes through its three timeouts.
TEST_F(NetworkConnectivityTest, WindowEventsRunBetweenTheSteps) {
    layer.answers = {11010, 11010, 11010};
    int served = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++served; });
    timer.start(0);
    clsNetworkConnectivity net;
    ASSERT_TRUE(net.PingHost("branch-server"));
    EXPECT_GE(served, 3);
}

TEST_F(NetworkConnectivityTest, MyIpAddressPrefersAnAddressOutsideLoopback) {
    const Ipv4Bytes debianOwnName{127, 0, 1, 1};
    const NetworkInterface lo = device("lo", true, {{127, 0, 0, 1}}, 772, true);
    struct {
        const char* name;
        std::vector<Ipv4Bytes> lookup;
        std::vector<NetworkInterface> devices;
        const char* expected;
    } cases[] = {
        {"own name on loopback, eth0 up", {debianOwnName}, {lo, device("eth0", true, {{192, 0, 2, 2}})}, "192.0.2.2"},
        {"lookup gives the machine's address", {{198, 51, 100, 7}, debianOwnName}, {lo}, "198.51.100.7"},
        {"loopback listed first", {debianOwnName, {198, 51, 100, 7}}, {}, "198.51.100.7"},
        {"only down interfaces", {debianOwnName}, {lo, device("eth0", false, {{192, 0, 2, 2}})}, "127.0.1.1"},
        {"up interface without address", {}, {device("eth0", true, {}), device("wlan0", true, {{192, 0, 2, 9}})},
         "192.0.2.9"},
        {"nothing found", {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is the fake's default host name, which the class looks up to find its own
        // address.
        layer.addresses["examiner-pc"] = c.lookup;
        layer.devices = c.devices;
        EXPECT_EQ(clsNetworkConnectivity().GetMyIpAddress(), c.expected);
    }
}

// One object is used throughout, so a name or address remembered from the first, successful calls
// would show up in the later ones.
TEST_F(NetworkConnectivityTest, HostNameAndAddressAreEmptyWithoutSocketsOrName) {
    layer.addresses["examiner-pc"] = {{198, 51, 100, 7}};
    clsNetworkConnectivity net;
    EXPECT_EQ(net.GetMyHostName(), "examiner-pc");
    EXPECT_EQ(net.GetMyIpAddress(), "198.51.100.7");

    layer.name.reset();
    EXPECT_EQ(net.GetMyHostName(), "");
    EXPECT_EQ(net.GetMyIpAddress(), "");

    layer.name = "examiner-pc";
    // The name is back, but the start now reports a version that is not accepted. That alone must
    // empty both answers, without a lookup.
    layer.start = {true, 5, 0x0100};
    layer.lookups.clear();
    EXPECT_EQ(net.GetMyHostName(), "");
    EXPECT_EQ(net.GetMyIpAddress(), "");
    EXPECT_TRUE(layer.lookups.empty());
}

// The registry stand-in in the program folder.
class RegistrySettingsTest : public NetworkConnectivityTest {
protected:
    void SetUp() override {
        // The base comes first: it puts the fake layer in place.
        NetworkConnectivityTest::SetUp();
        // The file outlives a test that was broken off, so a leftover is removed before the test
        // as well as after it.
        QFile::remove(registryFile());
    }
    void TearDown() override {
        QFile::remove(registryFile());
        NetworkConnectivityTest::TearDown();
    }
    static QString registryFile() { return QDir(programFolder()).filePath("registry.ini"); }
    static void writeRegistry(const QByteArray& text) {
        QFile file(registryFile());
        // A failed ASSERT leaves only this function; the test goes on but is marked as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

// The section header alone; the rows append the value line they need.
const QByteArray kRemoteAccess = "[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\RemoteAccess]\r\n";

// A stored value decides by itself: the character with code 1 means connected, while "N" and the
// digit "1", which is code 49, mean not connected, even with PPP up. Only without the value do the
// interfaces count, and then one of type 512 must be up; the tunnel with type 65534 is no modem.
TEST_F(RegistrySettingsTest, ModemIsTheStoredFlagOrElseAPppLinkThatIsUp) {
    const NetworkInterface pppUp = device("ppp0", true, {{203, 0, 113, 1}}, 512);
    const NetworkInterface pppDown = device("ppp0", false, {}, 512);
    const NetworkInterface tunUp = device("tun0", true, {{10, 8, 0, 2}}, 65534);
    const NetworkInterface ethUp = device("eth0", true, {{192, 0, 2, 2}}, 1);
    struct {
        const char* name;
        QByteArray registry;  // empty: nothing stored
        std::vector<NetworkInterface> devices;
        bool connected;
    } cases[] = {
        {"code 1, no PPP", kRemoteAccess + "Remote Connection=\x01\r\n", {pppDown, ethUp}, true},
        {"code 1, PPP up", kRemoteAccess + "Remote Connection=\x01\r\n", {pppUp}, true},
        {"N, PPP up", kRemoteAccess + "Remote Connection=N\r\n", {pppUp}, false},
        {"1 as a digit", kRemoteAccess + "Remote Connection=1\r\n", {}, false},
        {"nothing stored, PPP up", "", {ethUp, pppUp}, true},
        {"nothing stored, PPP down", "", {ethUp, pppDown}, false},
        {"nothing stored, tunnel up", "", {ethUp, tunUp}, false},
        {"key without the value, PPP up", kRemoteAccess + "Other=\x01\r\n", {pppUp}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows with an empty registry write no file, so the one of the row before must not remain.
        QFile::remove(registryFile());
        if (!c.registry.isEmpty()) writeRegistry(c.registry);
        layer.devices = c.devices;
        EXPECT_EQ(clsNetworkConnectivity().AmIConnectedViaModem(), c.connected);
    }
}

// Found and convertible gives 0, a value that does not fit the type 13, a missing one 2. The
// default is not used here: on 13 and 2 the caller's variable stays as it was. "2.5" fails as "D"
// because it is no whole number. The root may be given as "hkcu" or "HKCU".
TEST_F(RegistrySettingsTest, ReadSettingFromTheRegistry) {
    writeRegistry("[HKEY_CURRENT_USER\\Software\\Corvane\\Options]\r\n"
                  "Examiner=Pat Doe\r\nTimeout=42\r\nFlag=0\r\nOn=5\r\nWord=abc\r\nHalf=2.5\r\n");
    const QString key = "Software\\Corvane\\Options";
    struct {
        const char* name;
        const char* type;
        int32_t status;
        QVariant value;  // invalid: left as it was
    } cases[] = {
        {"Examiner", "S", 0, QString("Pat Doe")},
        {"Timeout", "D", 0, qint32(42)},
        {"Timeout", "S", 0, QString("42")},
        {"Flag", "B", 0, false},
        {"On", "B", 0, true},
        {"Word", "D", 13, {}},
        {"Word", "B", 13, {}},
        {"Half", "D", 13, {}},
        {"Missing", "S", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " as " + c.type);
        // A marker that no read produces, so a variable left alone can be told from one that was
        // written.
        QVariant value = QStringLiteral("untouched");
        EXPECT_EQ(NetworkProbe().Read_Setting("hkcu", key, c.name, c.type, QString("dflt"), value), c.status);
        EXPECT_EQ(value, c.value.isValid() ? c.value : QVariant(QStringLiteral("untouched")));
    }
    QVariant value = QStringLiteral("untouched");
    EXPECT_EQ(NetworkProbe().Read_Setting("HKLM", key, "Examiner", "S", QString(), value), 2) << "another root";
    EXPECT_EQ(NetworkProbe().Read_Setting("HKCU", "Software\\Missing", "Examiner", "S", QString(), value), 2);
    EXPECT_EQ(value, QStringLiteral("untouched"));
}

// With a file path as root the status is no error code. For "S" it is the length of the text, 15
// for "Corvane Savings", and a missing key yields the default "dflt" with 4. Text is cut at 254
// characters, so 300 become 254. For "I" and "D" the status is the number itself, "12abc" giving
// 12 and "abc" 0, and the variable is not written.
TEST_F(RegistrySettingsTest, ReadSettingFromASettingsFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Branch.INI");
    {
        // The block ends the life of the QFile, which writes out its buffer and closes before the
        // first read.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Bank]\r\nName=Corvane Savings\r\nCount=12abc\r\nWord=abc\r\nLong=" + QByteArray(300, 'x') +
                   "\r\n");
    }
    struct {
        const char* key;
        const char* type;
        int32_t status;
        QVariant value;  // invalid: left as it was
    } cases[] = {
        {"Name", "S", 15, QString("Corvane Savings")},
        {"Missing", "S", 4, QString("dflt")},
        {"Long", "S", 254, QString(254, 'x')},
        {"Count", "I", 12, {}},
        {"Word", "D", 0, {}},
        {"Missing", "I", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " as " + c.type);
        QVariant value = QStringLiteral("untouched");
        EXPECT_EQ(NetworkProbe().Read_Setting(path, "Bank", c.key, c.type, QString("dflt"), value), c.status);
        EXPECT_EQ(value, c.value.isValid() ? c.value : QVariant(QStringLiteral("untouched")));
    }
}

// A key missing from an existing file gives the default, but a file that does not exist gives 2
// and no default. The same holds for an empty root and for the long root name, with no
// registry.ini present.
TEST_F(RegistrySettingsTest, ReadSettingWithNoRootReadsNothingAndFails) {
    QTemporaryDir folder;
    for (const QString& root : {folder.filePath("missing.ini"), QString("HKEY_LOCAL_MACHINE"), QString()}) {
        SCOPED_TRACE(root.toStdString());
        QVariant value = QStringLiteral("untouched");
        EXPECT_EQ(NetworkProbe().Read_Setting(root, "Bank", "Name", "S", QString("dflt"), value), 2);
        EXPECT_EQ(value, QStringLiteral("untouched"));
    }
}

// The system's own layer: only the loopback address is pinged, only numbers are looked up.
TEST(NetworkLive, PingTheLoopbackAddress) {
    clsNetworkConnectivity net;
    ASSERT_TRUE(net.PingHost("127.0.0.1"));
    EXPECT_EQ(net.PingIpAddress(), "127.0.0.1");
    // -2 depends on the rights of the user running the test, so it leads to a skip, after its
    // message has been checked.
    if (net.PingReturnCode() == -2) {
        EXPECT_EQ(net.PingReturnMessage(), "ping not permitted   [ -2 ]");
        GTEST_SKIP() << "this user may open no ICMP socket";
    }
    EXPECT_EQ(net.PingReturnCode(), 0);
    EXPECT_EQ(net.PingReturnMessage(), "ip success   [ 0 ]");
    // Once more on the same object: the next echo is matched by its own sequence number.
    ASSERT_TRUE(net.PingHost("127.0.0.1"));
    EXPECT_EQ(net.PingReturnCode(), 0);
}

// This needs no right to open an ICMP socket, as the address is turned down first. The address
// text is kept all the same, so a filled PingIpAddress does not mean that the ping worked.
TEST(NetworkLive, TheAllOnesAddressIsABadFormat) {
    clsNetworkConnectivity net;
    ASSERT_TRUE(net.PingHost("255.255.255.255"));
    EXPECT_EQ(net.PingIpAddress(), "255.255.255.255");
    EXPECT_EQ(net.PingReturnCode(), -1);
}

// Qt reads the name on its own path, which gives an independent value to compare with.
TEST(NetworkLive, HostNameIsTheMachines) {
    EXPECT_EQ(clsNetworkConnectivity().GetMyHostName(), QSysInfo::machineHostName());
}

TEST(NetworkLive, LoopbackInterfaceIsListedWithItsLinkType) {
    // The link type is read from sysfs, which a plain container may not mount.
    if (!QFileInfo::exists("/sys/class/net/lo/type")) GTEST_SKIP() << "/sys/class/net is not there: no link types to read";
    bool found = false;
    for (const NetworkInterface& device : networkLayer().interfaces()) {
        if (device.name != "lo") continue;
        found = true;
        EXPECT_TRUE(device.up);
        EXPECT_TRUE(device.loopback);
        EXPECT_EQ(device.hardwareType, 772);
        // Searched for rather than compared as a whole list, since lo may carry further addresses.
        EXPECT_NE(std::find(device.addresses.begin(), device.addresses.end(), Ipv4Bytes{127, 0, 0, 1}),
                  device.addresses.end());
    }
    // Without this a machine that has no lo would pass with nothing checked.
    if (!found) GTEST_SKIP() << "no loopback interface here";
}

// Numeric text needs no name server. dottedAddress gives no value for the all-ones address, just
// as for text that is no address, so a caller cannot tell the two apart.
TEST(NetworkLive, NumericLookupAndDottedAddresses) {
    EXPECT_EQ(networkLayer().lookUp("127.0.0.1"), (std::vector<Ipv4Bytes>{{127, 0, 0, 1}}));
    EXPECT_EQ(dottedAddress("203.0.113.250"), (Ipv4Bytes{203, 0, 113, 250}));
    EXPECT_EQ(dottedAddress("255.255.255.255"), std::nullopt);
    EXPECT_EQ(dottedAddress(""), std::nullopt);
    EXPECT_EQ(dottedAddress("1.2.3.x"), std::nullopt);
}

}  // namespace
