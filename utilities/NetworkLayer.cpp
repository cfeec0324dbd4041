#include "utilities/NetworkLayer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/errqueue.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>

#include "utilities/core/NetworkRules.h"

namespace {

using Clock = std::chrono::steady_clock;

// A busy machine may deliver many foreign ICMP packets to a raw socket; the wait ends at the
// deadline or after this many, whichever comes first.
constexpr int kMostPacketsPerEcho = 4096;

uint16_t word(const uint8_t* at) { return static_cast<uint16_t>((at[0] << 8) | at[1]); }

Ipv4Bytes bytesOf(const in_addr& address) {
    Ipv4Bytes bytes;
    std::memcpy(bytes.data(), &address, 4);
    return bytes;
}

uint32_t millisecondsSince(Clock::time_point start) {
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

class PosixEchoSocket : public EchoSocket {
public:
    PosixEchoSocket(int fd, bool raw) : fd_(fd), raw_(raw) {}
    ~PosixEchoSocket() override { ::close(fd_); }
    PosixEchoSocket(const PosixEchoSocket&) = delete;
    PosixEchoSocket& operator=(const PosixEchoSocket&) = delete;

    EchoReply send(const Ipv4Bytes& address, uint16_t id, uint16_t sequence,
                   std::chrono::milliseconds timeout) override {
        const Clock::time_point start = Clock::now();
        const Clock::time_point deadline = start + timeout;

        const std::array<uint8_t, 8> packet = echoRequest(id, sequence);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        std::memcpy(&to.sin_addr, address.data(), 4);
        if (::sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0)
            return {address, sendErrorStatus(errno), 0};

        for (int packets = 0; packets < kMostPacketsPerEcho; ++packets) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) break;
            pollfd wait{fd_, POLLIN, 0};
            const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) break;
            std::optional<EchoReply> answer;
            if (wait.revents & POLLERR) answer = readErrorQueue(address, sequence);
            else if (wait.revents & POLLIN) answer = readPacket(address, id, sequence);
            if (answer) {
                answer->roundTripMs = millisecondsSince(start);
                return *answer;
            }
        }
        return {address, kPingTimedOut, 0};
    }

private:
    // A reply, or an ICMP error quoting our echo, from the socket's ordinary queue.
    std::optional<EchoReply> readPacket(const Ipv4Bytes& address, uint16_t id, uint16_t sequence) {
        uint8_t buffer[1500];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got = ::recvfrom(fd_, buffer, sizeof buffer, MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got <= 0) return std::nullopt;
        const std::span<const uint8_t> packet(buffer, static_cast<std::size_t>(got));
        const Ipv4Bytes sender = bytesOf(from.sin_addr);
        const std::optional<int32_t> status = raw_ ? rawEchoAnswer(packet, sender, address, id, sequence)
                                                   : datagramEchoAnswer(packet, sender, address, sequence);
        if (!status) return std::nullopt;
        return EchoReply{sender, *status, 0};
    }

    // An ICMP error (or a local one) for our echo from a datagram socket's error queue.
    std::optional<EchoReply> readErrorQueue(const Ipv4Bytes& address, uint16_t sequence) {
        uint8_t data[576];
        alignas(cmsghdr) uint8_t control[512];
        sockaddr_in target{};
        iovec part{data, sizeof data};
        msghdr message{};
        message.msg_name = &target;
        message.msg_namelen = sizeof target;
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(fd_, &message, MSG_ERRQUEUE | MSG_DONTWAIT);
        if (got < 0) {
            // Nothing queued: take the pending error off, so the wait does not wake for it again.
            int pending = 0;
            socklen_t size = sizeof pending;
            ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &pending, &size);
            return std::nullopt;
        }
        // The queued packet is the echo we sent.
        if (got >= 8 && word(data + 6) != sequence) return std::nullopt;
        for (cmsghdr* item = CMSG_FIRSTHDR(&message); item; item = CMSG_NXTHDR(&message, item)) {
            if (item->cmsg_level != SOL_IP || item->cmsg_type != IP_RECVERR) continue;
            sock_extended_err error;
            std::memcpy(&error, CMSG_DATA(item), sizeof error);
            Ipv4Bytes reporter = address;
            const auto* offender = reinterpret_cast<const sockaddr_in*>(
                reinterpret_cast<const uint8_t*>(CMSG_DATA(item)) + sizeof error);
            if (item->cmsg_len >= CMSG_LEN(sizeof error + sizeof(sockaddr_in))) {
                sockaddr_in from;
                std::memcpy(&from, offender, sizeof from);
                if (from.sin_family == AF_INET) reporter = bytesOf(from.sin_addr);
            }
            if (error.ee_origin == SO_EE_ORIGIN_ICMP) {
                if (const auto status = icmpErrorStatus(error.ee_type, error.ee_code))
                    return EchoReply{reporter, *status, 0};
            } else if (error.ee_origin == SO_EE_ORIGIN_LOCAL) {
                return EchoReply{reporter, sendErrorStatus(static_cast<int>(error.ee_errno)), 0};
            }
        }
        return std::nullopt;
    }

    int fd_;
    bool raw_;
};

class PosixNetworkLayer : public NetworkLayer {
public:
    SocketsStart startSockets() override {
        // Nothing to start: the layer works when a plain IPv4 socket can be had.
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return {};
        ::close(fd);
        rlimit files{};
        int64_t most = 0;
        if (::getrlimit(RLIMIT_NOFILE, &files) == 0)
            most = files.rlim_cur == RLIM_INFINITY ||
                           files.rlim_cur > static_cast<rlim_t>(std::numeric_limits<int64_t>::max())
                       ? std::numeric_limits<int64_t>::max()
                       : static_cast<int64_t>(files.rlim_cur);
        return {true, most, 0x0101};
    }

    void cleanupSockets() override {}

    std::optional<std::string> hostName() override {
        char name[256] = {};
        if (::gethostname(name, sizeof name) != 0) return std::nullopt;
        name[sizeof name - 1] = '\0';
        return std::string(name);
    }

    std::vector<Ipv4Bytes> lookUp(const std::string& name) override {
        std::vector<Ipv4Bytes> found;
        if (name.empty()) return found;
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* list = nullptr;
        if (::getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0) return found;
        for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
            if (entry->ai_family != AF_INET || !entry->ai_addr) continue;
            sockaddr_in address;
            std::memcpy(&address, entry->ai_addr, sizeof address);
            found.push_back(bytesOf(address.sin_addr));
        }
        ::freeaddrinfo(list);
        return found;
    }

    std::vector<NetworkInterface> interfaces() override {
        std::vector<NetworkInterface> all;
        ifaddrs* list = nullptr;
        if (::getifaddrs(&list) != 0) return all;
        for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
            if (!entry->ifa_name) continue;
            const std::string name = entry->ifa_name;
            auto it = std::find_if(all.begin(), all.end(), [&](const NetworkInterface& i) { return i.name == name; });
            if (it == all.end()) {
                NetworkInterface added;
                added.name = name;
                added.up = (entry->ifa_flags & IFF_UP) != 0;
                added.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
                added.hardwareType = linkType(name);
                all.push_back(std::move(added));
                it = all.end() - 1;
            }
            if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
                sockaddr_in address;
                std::memcpy(&address, entry->ifa_addr, sizeof address);
                it->addresses.push_back(bytesOf(address.sin_addr));
            }
        }
        ::freeifaddrs(list);
        return all;
    }

    std::unique_ptr<EchoSocket> openEcho() override {
        // A datagram echo socket needs no privilege where the group may ping; a raw one does.
        bool raw = false;
        int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (fd < 0) {
            fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
            raw = true;
        }
        if (fd < 0) return nullptr;
        if (!raw) {
            const int on = 1;
            ::setsockopt(fd, SOL_IP, IP_RECVERR, &on, sizeof on);
        }
        return std::make_unique<PosixEchoSocket>(fd, raw);
    }

private:
    // The link type of an interface (an alias "eth0:1" has that of "eth0"); -1 when unknown.
    static int linkType(const std::string& name) {
        const std::string device = name.substr(0, name.find(':'));
        if (device.empty() || device.find('/') != std::string::npos || device == "." || device == "..")
            return -1;
        std::ifstream in("/sys/class/net/" + device + "/type");
        int type = -1;
        if (!(in >> type)) return -1;
        return type;
    }
};

NetworkLayer*& layerOverride() {
    static NetworkLayer* layer = nullptr;
    return layer;
}

}  // namespace

NetworkLayer& networkLayer() {
    static PosixNetworkLayer system;
    if (layerOverride()) return *layerOverride();
    return system;
}

void setNetworkLayerOverride(NetworkLayer* layer) { layerOverride() = layer; }

std::optional<Ipv4Bytes> dottedAddress(const std::string& text) {
    const in_addr_t address = ::inet_addr(text.c_str());
    if (address == INADDR_NONE) return std::nullopt;
    in_addr value{};
    value.s_addr = address;
    return bytesOf(value);
}
