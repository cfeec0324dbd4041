#pragma once
// The network connectivity class's rules that need no network: status texts, the sockets
// version test, dotted addresses, settings roots, and how ICMP errors and send errors become
// echo statuses.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using Ipv4Bytes = std::array<uint8_t, 4>;  // in network order: {127, 0, 0, 1}

// Echo statuses the class produces itself.
inline constexpr int32_t kPingSuccess = 0;
inline constexpr int32_t kPingBadAddress = -1;        // "inet_addr: bad IP format"
inline constexpr int32_t kPingNotPermitted = -2;      // no echo socket could be opened
inline constexpr int32_t kPingTimedOut = 11010;
inline constexpr int32_t kPingGeneralFailure = 11050;

// "ip success   [ 0 ]": the text of the status, three blanks, "[ ", the status, " ]".
std::string Ping_Status_Text(int32_t status);

// Bits 8 to 15 and bits 0 to 7 of a value.
inline uint8_t High_Byte(uint32_t value) { return static_cast<uint8_t>((value >> 8) & 0xFF); }
inline uint8_t Low_Byte(uint32_t value) { return static_cast<uint8_t>(value & 0xFF); }

// The sockets layer is usable with at least one socket and a version of at least 1.1
// (major number in the low byte, minor in the high byte).
bool socketsVersionAccepted(int64_t maxSockets, uint16_t version);

// Byte values in decimal joined with "." ("203.0.113.250").
std::string Bytes_To_Dotted(std::span<const uint8_t> bytes);

// Settings roots: the registry's predefined roots, 1 for a settings file, 0 for none.
enum class SettingsRoot : uint32_t {
    None = 0,
    SettingsFile = 1,
    ClassesRoot = 0x80000000u,
    CurrentUser = 0x80000001u,
    LocalMachine = 0x80000002u,
    Users = 0x80000003u,
    CurrentConfig = 0x80000005u,
    DynData = 0x80000006u,
};

// "HKCU", "HKLM", "HKU", "HKDD", "HKCC", "HKCR" (any case) name a registry root; any other
// name is a settings file when a regular file of that name exists, otherwise no root.
SettingsRoot Hive_From_Name(std::string_view name);

// "HKEY_LOCAL_MACHINE" for a registry root; empty for the others.
std::string settingsRootName(SettingsRoot root);

// The status of an ICMP error that quotes our echo; nullopt for a message that says nothing
// about the echo (a redirect, say): the wait goes on.
std::optional<int32_t> icmpErrorStatus(int type, int code);

// The status of an echo that could not be sent (errno of the send).
int32_t sendErrorStatus(int errorNumber);

// An echo request without data: type 8, code 0, checksum, id, sequence (network order).
std::array<uint8_t, 8> echoRequest(uint16_t id, uint16_t sequence);

// What a packet read from a raw ICMP socket (IP header first) says about our echo to `pinged`:
// 0 for the reply from it with our id and sequence, the status of an ICMP error quoting that
// echo, nullopt for anything else (our own request seen on loopback, other programs' echoes).
std::optional<int32_t> rawEchoAnswer(std::span<const uint8_t> packet, const Ipv4Bytes& sender,
                                     const Ipv4Bytes& pinged, uint16_t id, uint16_t sequence);

// The same for a datagram echo socket, which hands over the ICMP message alone and only the
// replies to its own id.
std::optional<int32_t> datagramEchoAnswer(std::span<const uint8_t> packet, const Ipv4Bytes& sender,
                                          const Ipv4Bytes& pinged, uint16_t sequence);
