#pragma once
// What the network connectivity class asks of the system: the sockets layer, the host name and
// its addresses, the network interfaces, and one ICMP echo at a time. Tests replace the whole
// layer (setNetworkLayerOverride), so that no name is ever looked up and nothing leaves the
// machine.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "utilities/core/NetworkRules.h"

struct SocketsStart {
    bool started = false;     // false: nothing to clean up
    int64_t maxSockets = 0;
    uint16_t version = 0;     // major number in the low byte
};

struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    int hardwareType = -1;    // the interface's link type; 512 is PPP
    std::vector<Ipv4Bytes> addresses;
};

inline constexpr int kPppHardwareType = 512;

struct EchoReply {
    Ipv4Bytes address{};      // who answered (or reported the error)
    int32_t status = 0;       // 0, 11010 when nothing came back in time, or an ICMP/send error
    uint32_t roundTripMs = 0;
};

// One open echo facility; closed when destroyed.
class EchoSocket {
public:
    virtual ~EchoSocket() = default;
    // Sends one echo without data to the address and waits for its answer.
    virtual EchoReply send(const Ipv4Bytes& address, uint16_t id, uint16_t sequence,
                           std::chrono::milliseconds timeout) = 0;
};

class NetworkLayer {
public:
    virtual ~NetworkLayer() = default;
    virtual SocketsStart startSockets() = 0;
    virtual void cleanupSockets() = 0;
    // nullopt when the system gives no name.
    virtual std::optional<std::string> hostName() = 0;
    // The IPv4 addresses of a name, in the resolver's order; empty when not found.
    virtual std::vector<Ipv4Bytes> lookUp(const std::string& name) = 0;
    virtual std::vector<NetworkInterface> interfaces() = 0;
    // nullptr when no echo socket may be opened.
    virtual std::unique_ptr<EchoSocket> openEcho() = 0;
};

// The layer in use: the override when one is set, otherwise the system's.
NetworkLayer& networkLayer();

// Tests: a layer that replaces the system's; nullptr restores it. The caller keeps it alive.
void setNetworkLayerOverride(NetworkLayer* layer);

// A dotted address read as the resolver's address parser reads it; nullopt for a text that is
// no address. The all-ones address 255.255.255.255 reads as no address too.
std::optional<Ipv4Bytes> dottedAddress(const std::string& text);
