/*
 * Answers questions about the local host name and address, a ping and a dial-up link, with
 * networkLayer() doing the system work. The name, address and ping operations start the sockets
 * layer first, do their lookups and then clean it up. A ping resolves the host, sends its echoes
 * and leaves address, status and message in members, which the Ping getters read afterwards. The
 * dial-up check asks the stored setting first and turns to the list of interfaces when that
 * setting is missing.
 */
#include "utilities/clsNetworkConnectivity.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/EventDispatch.h"
#include "platform/SystemRegistry.h"
#include "shared/core/IniFile.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

namespace {

// With three attempts, a host that never answers costs up to 1.5 seconds of waiting, besides the
// name lookup.
constexpr auto kEchoTimeout = std::chrono::milliseconds(500);
constexpr int kMostEchoAttempts = 3;

constexpr int32_t kSettingMissing = 2;
constexpr int32_t kSettingNotANumber = 13;

const char* const kRemoteAccessKey = "System\\CurrentControlSet\\Services\\RemoteAccess";

// Replies are told apart by an id of the process and the object.
uint16_t newEchoId() {
    // Shared by all objects of the process and atomic, so objects made on different threads still
    // draw different counts.
    static std::atomic<uint32_t> objects{0};
    const uint32_t object = ++objects;
    // Unsigned arithmetic wraps without harm and the low 16 bits are kept: process 2 and object 1
    // give 81006 + 977 = 81983, which becomes 16447. Because 977 is odd, ids within one process
    // repeat only after 65536 objects.
    return static_cast<uint16_t>((static_cast<uint32_t>(::getpid()) * 40503u + object * 977u) & 0xFFFFu);
}

// The whole block with first byte 127 is loopback, not just its best-known address.
bool isLoopback(const Ipv4Bytes& address) { return address[0] == 127; }

QString dotted(const Ipv4Bytes& address) { return QString::fromStdString(Bytes_To_Dotted(address)); }

int32_t utf8Characters(const std::string& text) {
    int32_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

clsNetworkConnectivity::clsNetworkConnectivity() : m_echoId(newEchoId()) {}

QString clsNetworkConnectivity::GetMyHostName() { return Get_Host_Name(); }

QString clsNetworkConnectivity::GetMyIpAddress() { return Get_Ip_Address(); }

bool clsNetworkConnectivity::PingHost(const QString& hostName) { return Ping_Host_Core(hostName); }

bool clsNetworkConnectivity::AmIConnectedViaModem() { return Remote_Access_Active(); }

bool clsNetworkConnectivity::Sockets_Initialize() {
    const SocketsStart start = networkLayer().startSockets();
    if (!start.started) return false;
    if (!socketsVersionAccepted(start.maxSockets, start.version)) {
        // The layer did start, so it is released here; callers clean up only after a true result.
        Sockets_Cleanup();
        return false;
    }
    return true;
}

void clsNetworkConnectivity::Sockets_Cleanup() { networkLayer().cleanupSockets(); }

QString clsNetworkConnectivity::Get_Host_Name() {
    if (!Sockets_Initialize()) return {};
    const std::optional<std::string> name = networkLayer().hostName();
    Sockets_Cleanup();
    // Going through c_str() ends the name at its first NUL, and the bytes are decoded in the local
    // encoding.
    return name ? QString::fromLocal8Bit(name->c_str()) : QString();
}

QString clsNetworkConnectivity::Get_Ip_Address() {
    if (!Sockets_Initialize()) return {};
    NetworkLayer& layer = networkLayer();
    QString address;
    if (const std::optional<std::string> name = layer.hostName()) {
        // The own name often resolves to a loopback address only; the machine's own address
        // is then that of an interface that is up.
        std::optional<Ipv4Bytes> chosen;
        std::optional<Ipv4Bytes> loopback;
        // The first address that is not loopback wins. The first loopback address is remembered as
        // a last resort, used when no interface offers a better one.
        for (const Ipv4Bytes& found : layer.lookUp(*name)) {
            if (!isLoopback(found)) {
                chosen = found;
                break;
            }
            if (!loopback) loopback = found;
        }
        if (!chosen) {
            for (const NetworkInterface& device : layer.interfaces()) {
                if (device.up && !device.loopback && !device.addresses.empty()) {
                    chosen = device.addresses.front();
                    break;
                }
            }
        }
        // With neither an outside address nor a loopback one, chosen stays empty and so does the
        // returned text.
        if (!chosen) chosen = loopback;
        if (chosen) address = dotted(*chosen);
    }
    Sockets_Cleanup();
    return address;
}

QString clsNetworkConnectivity::Resolve_Host(const QString& hostName) {
    const std::vector<Ipv4Bytes> found = networkLayer().lookUp(hostName.toStdString());
    // An empty text means the name was not resolved; otherwise the first address found is used.
    return found.empty() ? QString() : dotted(found.front());
}

int32_t clsNetworkConnectivity::Send_Ping(const QString& dottedText, EchoReply& reply) {
    const std::optional<Ipv4Bytes> address = dottedAddress(dottedText.toStdString());
    if (!address) return kPingBadAddress;
    const std::unique_ptr<EchoSocket> echo = networkLayer().openEcho();
    // Never report an echo that was not sent as answered.
    if (!echo) return kPingNotPermitted;
    // The sequence number grows before each send, so a new object's first echo carries 1 and a
    // retry differs from the echo before it. After 65535 it wraps to 0. The early returns above
    // leave both the number and reply untouched.
    reply = echo->send(*address, m_echoId, ++m_echoSequence, kEchoTimeout);
    return reply.status;
}

bool clsNetworkConnectivity::Ping_Host_Core(const QString& hostName) {
    // Set before the layer is started, so that a failed start leaves this status and message for
    // the getters.
    m_lastStatus = -1;
    m_lastMessage = QStringLiteral("-1 Bad SocketsInitialize");
    doEvents();
    if (!Sockets_Initialize()) return false;
    doEvents();
    m_lastAddress = Resolve_Host(hostName);
    doEvents();
    EchoReply reply;
    int32_t status = Send_Ping(m_lastAddress, reply);
    // Only a timeout is tried again; any other status ends the ping at once. The send above is the
    // first attempt, so the loop adds two at most.
    for (int attempt = 1; attempt < kMostEchoAttempts && status == kPingTimedOut; ++attempt) {
        doEvents();
        status = Send_Ping(m_lastAddress, reply);
    }
    doEvents();
    m_lastStatus = status;
    m_lastMessage = QString::fromStdString(Ping_Status_Text(status));
    Sockets_Cleanup();
    // True means the ping was carried out, not that the host answered; that is told by the status.
    return true;
}

bool clsNetworkConnectivity::Remote_Access_Active() {
    QVariant value;
    const int32_t status = Read_Setting(QStringLiteral("HKLM"), QString::fromLatin1(kRemoteAccessKey),
                                        QStringLiteral("Remote Connection"), QStringLiteral("S"),
                                        QStringLiteral("N"), value);
    if (status == 0) {
        const QString text = value.toString();
        // The first character must have the code 1, as in binary data. The digit "1" has the code
        // 49 and does not count as active.
        return !text.isEmpty() && text.front().unicode() == 1;
    }
    if (status != kSettingMissing) return false;
    // Nothing stored: a dial-up link is a PPP interface that is up (tunnels are point-to-point
    // as well, but they are not dial-up).
    for (const NetworkInterface& device : networkLayer().interfaces())
        if (device.up && device.hardwareType == kPppHardwareType) return true;
    return false;
}

int32_t clsNetworkConnectivity::Read_Setting(const QString& rootName, const QString& keyPath,
                                             const QString& valueName, const QString& type,
                                             const QVariant& defaultValue, QVariant& value) {
    const std::string name = rootName.toStdString();
    const SettingsRoot root = Hive_From_Name(name);
    if (root == SettingsRoot::None) return kSettingMissing;

    if (root == SettingsRoot::SettingsFile) {
        // For this root, the root name itself is the path of the settings file, and the key path
        // serves as its section.
        const IniFile file(name);
        if (type == QLatin1String("S")) {
            const std::string text =
                file.readString(keyPath.toStdString(), valueName.toStdString(), defaultValue.toString().toStdString());
            value = QString::fromStdString(text);
            // The result is a length here, not an error code: 0 means an empty text, and 2 a text
            // of two characters.
            return utf8Characters(text);
        }
        return toInt32(leadingWholeNumber(file.readString(keyPath.toStdString(), valueName.toStdString(), "0")));
    }

    const std::optional<QByteArray> stored =
        SystemRegistry::storedValue(QString::fromStdString(settingsRootName(root)), keyPath, valueName);
    // The default value plays no part for the registry roots: a missing entry gives 2 and leaves
    // value as it was.
    if (!stored) return kSettingMissing;
    const std::string text = stored->toStdString();
    if (type == QLatin1String("S")) {
        value = QString::fromUtf8(*stored);
    } else if (type == QLatin1String("B") || type == QLatin1String("D")) {
        if (!isNumber(text)) return kSettingNotANumber;
        double number = 0;
        try {
            number = numericValue(text);
        } catch (const RuntimeError&) {
            return kSettingNotANumber;  // too large for any number
        }
        if (type == QLatin1String("B")) {
            // Any number other than zero is true, so -1 counts as well as 1.
            value = number != 0;
        } else {
            // Checked before the cast, because converting a double outside the range of the
            // integer type is undefined. Both 2147483648 and 1.5 are refused with 13.
            if (number < INT32_MIN || number > INT32_MAX || number != std::trunc(number))
                return kSettingNotANumber;
            value = static_cast<qint32>(number);
        }
    }
    // A type other than "S", "B" or "D" also ends here with 0, with value unchanged.
    return 0;
}
