#include "utilities/core/NetworkRules.h"

#include <cerrno>
#include <cctype>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shared/core/RuntimeError.h"

namespace {

const char* statusText(int32_t status) {
    switch (status) {
    case -2: return "ping not permitted";
    case -1: return "inet_addr: bad IP format";
    case 0: return "ip success";
    case 500: return "ping timeout";
    case 11001: return "ip buf too_small";
    case 11002: return "ip dest net unreachable";
    case 11003: return "ip dest host unreachable";
    case 11004: return "ip dest prot unreachable";
    case 11005: return "ip dest port unreachable";
    case 11006: return "ip no resources";
    case 11007: return "ip bad option";
    case 11008: return "ip hw_error";
    case 11009: return "ip packet too_big";
    case 11010: return "ip req timed out";
    case 11011: return "ip bad req";
    case 11012: return "ip bad route";
    case 11013: return "ip ttl expired transit";
    case 11014: return "ip ttl expired reassem";
    case 11015: return "ip param_problem";
    case 11016: return "ip source quench";
    case 11017: return "ip option too_big";
    case 11018: return "ip bad destination";
    case 11019: return "ip addr deleted";
    case 11020: return "ip spec mtu change";
    case 11021: return "ip mtu_change";
    case 11022: return "ip unload";
    case 11023: return "ip addr added";
    case 11050: return "ip general failure";
    case 11255: return "ip pending";
    default: return "unknown  msg returned";
    }
}

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool sameUpper(std::string_view name, std::string_view shortName) {
    if (name.size() != shortName.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (upper(name[i]) != shortName[i]) return false;
    return true;
}

constexpr uint8_t kEchoRequest = 8;
constexpr uint8_t kEchoReply = 0;
constexpr std::size_t kIcmpHeader = 8;
constexpr std::size_t kLeastIpHeader = 20;

uint16_t word(const uint8_t* at) { return static_cast<uint16_t>((at[0] << 8) | at[1]); }

// The length of the IPv4 header at the start of the bytes; 0 when they hold none.
std::size_t ipHeaderLength(std::span<const uint8_t> bytes) {
    if (bytes.size() < kLeastIpHeader || (bytes[0] >> 4) != 4) return 0;
    const std::size_t length = std::size_t{bytes[0] & 0x0Fu} * 4;
    return length >= kLeastIpHeader && length <= bytes.size() ? length : 0;
}

}  // namespace

std::string Ping_Status_Text(int32_t status) {
    return std::string(statusText(status)) + "   [ " + std::to_string(status) + " ]";
}

bool socketsVersionAccepted(int64_t maxSockets, uint16_t version) {
    if (maxSockets < 1) return false;
    const uint8_t major = Low_Byte(version);
    const uint8_t minor = High_Byte(version);
    if (major < 1) return false;
    if (major == 1 && minor < 1) return false;
    return true;
}

std::string Bytes_To_Dotted(std::span<const uint8_t> bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text += '.';
        text += std::to_string(static_cast<unsigned>(bytes[i]));
    }
    return text;
}

SettingsRoot Hive_From_Name(std::string_view name) {
    struct Short { const char* name; SettingsRoot root; };
    static constexpr Short kRoots[] = {
        {"HKCU", SettingsRoot::CurrentUser}, {"HKLM", SettingsRoot::LocalMachine},
        {"HKU", SettingsRoot::Users},        {"HKDD", SettingsRoot::DynData},
        {"HKCC", SettingsRoot::CurrentConfig}, {"HKCR", SettingsRoot::ClassesRoot},
    };
    for (const Short& s : kRoots)
        if (sameUpper(name, s.name)) return s.root;
    if (name.empty()) return SettingsRoot::None;
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(name), error) ? SettingsRoot::SettingsFile
                                                                                : SettingsRoot::None;
}

std::string settingsRootName(SettingsRoot root) {
    switch (root) {
    case SettingsRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case SettingsRoot::CurrentUser: return "HKEY_CURRENT_USER";
    case SettingsRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case SettingsRoot::Users: return "HKEY_USERS";
    case SettingsRoot::CurrentConfig: return "HKEY_CURRENT_CONFIG";
    case SettingsRoot::DynData: return "HKEY_DYN_DATA";
    case SettingsRoot::None:
    case SettingsRoot::SettingsFile: break;
    }
    return {};
}

std::optional<int32_t> icmpErrorStatus(int type, int code) {
    switch (type) {
    case 3:  // destination unreachable
        if (code >= 0 && code <= 3) return 11002 + code;
        if (code == 4) return 11009;  // fragmentation needed
        return 11003;
    case 11:  // time exceeded
        if (code == 0) return 11013;
        if (code == 1) return 11014;
        return std::nullopt;
    case 12: return 11015;  // parameter problem
    case 4: return 11016;   // source quench
    default: return std::nullopt;
    }
}

int32_t sendErrorStatus(int errorNumber) {
    switch (errorNumber) {
    case ENETUNREACH: return 11002;
    case EHOSTUNREACH: return 11003;
    case EMSGSIZE: return 11009;
    case ENOBUFS:
    case ENOMEM: return 11006;
    default: return kPingGeneralFailure;
    }
}

std::array<uint8_t, 8> echoRequest(uint16_t id, uint16_t sequence) {
    std::array<uint8_t, 8> packet = {kEchoRequest, 0, 0, 0, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id),
                                     static_cast<uint8_t>(sequence >> 8), static_cast<uint8_t>(sequence)};
    uint32_t sum = 0;
    for (std::size_t i = 0; i < packet.size(); i += 2) sum += word(&packet[i]);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    const auto check = static_cast<uint16_t>(~sum);
    packet[2] = static_cast<uint8_t>(check >> 8);
    packet[3] = static_cast<uint8_t>(check);
    return packet;
}

std::optional<int32_t> rawEchoAnswer(std::span<const uint8_t> packet, const Ipv4Bytes& sender,
                                     const Ipv4Bytes& pinged, uint16_t id, uint16_t sequence) {
    const std::size_t header = ipHeaderLength(packet);
    if (header == 0 || packet.size() < header + kIcmpHeader) return std::nullopt;
    const std::span<const uint8_t> icmp = packet.subspan(header);
    if (icmp[0] == kEchoReply) {
        if (word(&icmp[4]) == id && word(&icmp[6]) == sequence && sender == pinged) return kPingSuccess;
        return std::nullopt;
    }
    const std::optional<int32_t> status = icmpErrorStatus(icmp[0], icmp[1]);
    if (!status) return std::nullopt;
    // An error quotes the IP header of the packet it is about and that packet's first 8 bytes.
    const std::span<const uint8_t> quoted = icmp.subspan(kIcmpHeader);
    const std::size_t quotedHeader = ipHeaderLength(quoted);
    if (quotedHeader == 0 || quoted.size() < quotedHeader + kIcmpHeader) return std::nullopt;
    constexpr uint8_t kIcmpProtocol = 1;
    if (quoted[9] != kIcmpProtocol || !std::equal(pinged.begin(), pinged.end(), quoted.begin() + 16))
        return std::nullopt;
    const std::span<const uint8_t> request = quoted.subspan(quotedHeader);
    if (request[0] != kEchoRequest || word(&request[4]) != id || word(&request[6]) != sequence)
        return std::nullopt;
    return status;
}

std::optional<int32_t> datagramEchoAnswer(std::span<const uint8_t> packet, const Ipv4Bytes& sender,
                                          const Ipv4Bytes& pinged, uint16_t sequence) {
    if (packet.size() < kIcmpHeader || packet[0] != kEchoReply) return std::nullopt;
    if (word(&packet[6]) != sequence || sender != pinged) return std::nullopt;
    return kPingSuccess;
}
