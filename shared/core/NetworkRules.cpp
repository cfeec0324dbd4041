/*
 * Translates ping, socket version and settings root codes into texts, statuses or yes/no answers,
 * and reads whole numbers from texts. No function keeps state, so they can be called in any order;
 * the one look outside the arguments is the file test in Hive_From_Name. Ping results share one
 * set of numbers: icmpErrorStatus and sendErrorStatus turn an ICMP message or an errno value into
 * a status, and Ping_Status_Text turns a status into the text to show.
 */
#include "shared/core/NetworkRules.h"

#include <cerrno>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "shared/core/RuntimeError.h"

namespace {

// A number without a case gets the default text, so a status newly returned by the functions below
// needs a case here too.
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

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF, and a plain char may be negative.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Only name is converted, so shortName must already be in upper case. Comparing the lengths first
// rules out prefixes and keeps the index inside both texts.
bool sameUpper(std::string_view name, std::string_view shortName) {
    if (name.size() != shortName.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (upper(name[i]) != shortName[i]) return false;
    return true;
}

}  // namespace

// The number is added so that a status without a text of its own can still be told: 11010 gives
// "ip req timed out   [ 11010 ]".
std::string Ping_Status_Text(int32_t status) {
    return std::string(statusText(status)) + "   [ " + std::to_string(status) + " ]";
}

// The major version sits in the low byte. 1.1 is the lowest accepted: 0x0101 passes, 0x0001 (1.0)
// fails, and 0x0002 (2.0) passes because the minor number counts only under major 1.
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

// The short names are tried first, in any case, so a file called "hkcu" is never taken for a
// settings file. Long names such as "HKEY_USERS" are not in the table and go on to the file test.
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
    // With an error_code the file test reports a failed lookup as false instead of throwing, and
    // the result is then None.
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
        // Codes 0 to 3 follow the order of the statuses: code 3, port unreachable, gives 11005.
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

// Call it only after a failed send: 0 has no case and would come back as a general failure.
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

int32_t leadingWholeNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked at each digit so that a long row of digits cannot overflow the 64-bit value. The
        // limit is one above INT32_MAX because the sign comes later: 2147483648 must pass here for
        // "-2147483648" to be read, and without the minus it is refused below.
        if (value > int64_t{INT32_MAX} + 1) raiseRuntimeError(ErrOverflow);
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) raiseRuntimeError(ErrOverflow);
    return static_cast<int32_t>(value);
}
