/*
 * Checks the rules behind ping, socket start-up and settings roots with tables of inputs and
 * expected results, without opening a socket. The first half covers status texts, version words,
 * dotted addresses, root names and the mapping of ICMP and send errors to status numbers. The
 * second half builds packets byte by byte from small helpers and asks whether each one answers our
 * echo. There a result of 0 means success, another number is an error status, and no value means
 * that the packet doesn't concern our request.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "shared/core/RuntimeError.h"
#include "tests/support/ErrorNumber.h"
#include "utilities/core/NetworkRules.h"

namespace {

// Numbers without a text of their own, here 11024 and -3, share the "unknown" text but still show
// their value. The two blanks after "unknown" are part of it.
TEST(PingStatusText, TextThreeBlanksAndTheStatusInBrackets) {
    struct {
        int32_t status;
        const char* text;
    } cases[] = {
        {0, "ip success   [ 0 ]"},
        {11010, "ip req timed out   [ 11010 ]"},
        {-1, "inet_addr: bad IP format   [ -1 ]"},
        {500, "ping timeout   [ 500 ]"},
        {11255, "ip pending   [ 11255 ]"},
        {11050, "ip general failure   [ 11050 ]"},
        {-2, "ping not permitted   [ -2 ]"},
        {11024, "unknown  msg returned   [ 11024 ]"},
        {11001, "ip buf too_small   [ 11001 ]"},
        {11016, "ip source quench   [ 11016 ]"},
        {11023, "ip addr added   [ 11023 ]"},
        {-3, "unknown  msg returned   [ -3 ]"},
    };
    for (const auto& c : cases) EXPECT_EQ(Ping_Status_Text(c.status), c.text) << c.status;
}

// The low byte is the major number and the high byte the minor one, so 0x0002 is 2.0 and passes
// while 0x0100 is 0.1 and fails. Comparing the words as plain numbers would get both wrong against
// 0x0101.
TEST(SocketsVersion, NeedsOneSocketAndVersionOnePointOneWithTheMajorNumberLow) {
    struct {
        int64_t maxSockets;
        uint16_t version;
        bool accepted;
    } cases[] = {
        {5, 0x0101, true},  {5, 0x0202, true},  {5, 0x0002, true},  {1, 0x0101, true},
        {5, 0x0001, false},  // 1.0
        {5, 0x0100, false},  // 0.1
        {0, 0x0101, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(socketsVersionAccepted(c.maxSockets, c.version), c.accepted)
            << c.maxSockets << " sockets, version word " << std::hex << c.version;
}

TEST(SocketsVersion, BytesOfAWord) {
    EXPECT_EQ(High_Byte(0x1234u), 0x12);
    EXPECT_EQ(Low_Byte(0x1234u), 0x34);
    // Bits above the low 16 are ignored: the word is 0xCDEF, so its high byte is 0xCD.
    EXPECT_EQ(High_Byte(0xABCDEFu), 0xCD);
}

TEST(BytesToDotted, UnsignedDecimalsJoinedByPoints) {
    // 250 would print as -6 if the byte were taken as signed.
    const std::vector<uint8_t> address{203, 0, 113, 250};
    EXPECT_EQ(Bytes_To_Dotted(address), "203.0.113.250");
    const std::vector<uint8_t> high{255, 128, 0, 1};
    EXPECT_EQ(Bytes_To_Dotted(high), "255.128.0.1");
    EXPECT_EQ(Bytes_To_Dotted(std::vector<uint8_t>{}), "");
}

TEST(HiveFromName, ShortNamesInAnyCaseAndFilesOfThatName) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hive-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "settings.ini").string();
    std::ofstream(file) << "[Section]\r\n";

    // A name that isn't one of the short ones counts as a settings file only if a regular file
    // exists there. The long registry names are output of settingsRootName and are not accepted as
    // input.
    struct {
        std::string name;
        SettingsRoot root;
    } cases[] = {
        {"hkcu", SettingsRoot::CurrentUser},
        {"HKLM", SettingsRoot::LocalMachine},
        {"Hku", SettingsRoot::Users},
        {"HKDD", SettingsRoot::DynData},
        {"hkcc", SettingsRoot::CurrentConfig},
        {"HKCR", SettingsRoot::ClassesRoot},
        {file, SettingsRoot::SettingsFile},
        {(folder / "missing.ini").string(), SettingsRoot::None},
        {folder.string(), SettingsRoot::None},  // a folder is no settings file
        {"HKEY_LOCAL_MACHINE", SettingsRoot::None},
        {"", SettingsRoot::None},
    };
    for (const auto& c : cases) EXPECT_EQ(Hive_From_Name(c.name), c.root) << '"' << c.name << '"';
    EXPECT_EQ(settingsRootName(SettingsRoot::LocalMachine), "HKEY_LOCAL_MACHINE");
    EXPECT_EQ(settingsRootName(SettingsRoot::DynData), "HKEY_DYN_DATA");
    EXPECT_EQ(settingsRootName(SettingsRoot::SettingsFile), "");
    std::filesystem::remove_all(folder);
}

TEST(EchoErrors, IcmpErrorsQuotingTheEchoBecomeStatuses) {
    // Codes 5 and 13 of type 3 share the status of code 1, host unreachable. For type 12 both
    // codes tried give the same status. Echo replies (0) and requests (8) are not errors, so they
    // give no value.
    struct {
        int type;
        int code;
        std::optional<int32_t> status;
    } cases[] = {
        {3, 0, 11002}, {3, 1, 11003},  {3, 2, 11004},  {3, 3, 11005},       {3, 4, 11009},
        {3, 5, 11003}, {3, 13, 11003}, {11, 0, 11013}, {11, 1, 11014},      {12, 0, 11015},
        {12, 2, 11015}, {4, 0, 11016}, {5, 1, std::nullopt},  // a redirect says nothing of the echo
        {0, 0, std::nullopt}, {8, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(icmpErrorStatus(c.type, c.code), c.status) << "type " << c.type << " code " << c.code;
}

TEST(EchoErrors, SendErrorsBecomeStatuses) {
    // The two shortages of memory share one status. An errno without a status of its own, such as
    // 0 here, gives 11050, the general failure.
    struct {
        int error;
        int32_t status;
    } cases[] = {
        {ENETUNREACH, 11002}, {EHOSTUNREACH, 11003}, {EMSGSIZE, 11009}, {ENOBUFS, 11006},
        {ENOMEM, 11006},      {EPERM, 11050},        {EACCES, 11050},   {0, 11050},
    };
    for (const auto& c : cases) EXPECT_EQ(sendErrorStatus(c.error), c.status) << "errno " << c.error;
}

}  // namespace

namespace {

// These addresses come from ranges reserved for documentation.
const Ipv4Bytes kPinged{198, 51, 100, 7};
const Ipv4Bytes kRouter{192, 0, 2, 1};
const Ipv4Bytes kHere{192, 0, 2, 2};
// The two bytes differ, so an id read in the wrong byte order would not match.
constexpr uint16_t kId = 0x1234;
constexpr uint16_t kSequence = 7;

// An IPv4 header of `length` bytes (options zeroed) carrying `protocol` between the addresses.
std::vector<uint8_t> ipHeader(const Ipv4Bytes& from, const Ipv4Bytes& to, uint8_t protocol = 1,
                              std::size_t length = 20) {
    std::vector<uint8_t> header(length, 0);
    // The high half is version 4 and the low half the header length in 32-bit words: 20 bytes give
    // 0x45, 24 bytes give 0x46. The length must therefore be a multiple of 4. Total length and
    // checksum stay 0, as the expected answers don't depend on them.
    header[0] = static_cast<uint8_t>(0x40 | (length / 4));
    header[8] = 64;
    header[9] = protocol;
    // The source address starts at byte 12 and the destination at byte 16.
    std::copy(from.begin(), from.end(), header.begin() + 12);
    std::copy(to.begin(), to.end(), header.begin() + 16);
    return header;
}

// An 8-byte ICMP header with id and sequence in network order, high byte first: 0x1234 becomes
// 0x12, 0x34. The checksum is left at 0, so the accepted cases below also show that it isn't
// checked.
std::vector<uint8_t> icmp(uint8_t type, uint8_t code, uint16_t id, uint16_t sequence) {
    return {type, code, 0, 0, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id),
            static_cast<uint8_t>(sequence >> 8), static_cast<uint8_t>(sequence)};
}

std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// An ICMP error from the router about the request `quoted` that we sent to `to`.
std::vector<uint8_t> errorAbout(uint8_t type, uint8_t code, const Ipv4Bytes& to, std::vector<uint8_t> quoted,
                                uint8_t protocol = 1) {
    // The outer header runs from the router to us. After the 8-byte error header comes the start
    // of our own packet, so the inner header runs from us to the pinged address, and the protocol
    // argument applies to it alone.
    return joined({ipHeader(kRouter, kHere), {type, code, 0, 0, 0, 0, 0, 0}, ipHeader(kHere, to, protocol),
                   std::move(quoted)});
}

TEST(EchoRequest, CarriesIdSequenceAndChecksum) {
    // 0x0800 + 0x1234 + 0x0001 = 0x1A35, and its complement is the checksum 0xE5CA.
    EXPECT_EQ(echoRequest(0x1234, 1), (std::array<uint8_t, 8>{8, 0, 0xE5, 0xCA, 0x12, 0x34, 0x00, 0x01}));
    // The carries fold back in: 0x0800 + 0xFFFF + 0xFFFF = 0x207FE, folded 0x0800.
    EXPECT_EQ(echoRequest(0xFFFF, 0xFFFF), (std::array<uint8_t, 8>{8, 0, 0xF7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// A reply must come from the pinged address with our id and sequence. An error may come from any
// router, so there the quoted request decides: its destination, protocol, id and sequence must be
// ours. The 24-byte header shows that the start of the ICMP part must be taken from the packet's
// own length field. On loopback our outgoing request can be received as well and must not pass for
// a reply. Packets too short to hold the compared fields give no value.
TEST(EchoAnswer, RawSocketAcceptsOnlyOurReplyAndErrorsQuotingOurRequest) {
    const Ipv4Bytes loopback{127, 0, 0, 1};
    struct {
        const char* name;
        std::vector<uint8_t> packet;
        Ipv4Bytes sender;
        Ipv4Bytes pinged;
        std::optional<int32_t> answer;
    } cases[] = {
        {"our reply", joined({ipHeader(kPinged, kHere), icmp(0, 0, kId, kSequence)}), kPinged, kPinged, 0},
        {"our reply after IP options", joined({ipHeader(kPinged, kHere, 1, 24), icmp(0, 0, kId, kSequence)}),
         kPinged, kPinged, 0},
        {"our own request on loopback", joined({ipHeader(loopback, loopback), icmp(8, 0, kId, kSequence)}),
         loopback, loopback, std::nullopt},
        {"another program's reply", joined({ipHeader(kPinged, kHere), icmp(0, 0, kId + 1, kSequence)}), kPinged,
         kPinged, std::nullopt},
        {"an earlier echo's reply", joined({ipHeader(kPinged, kHere), icmp(0, 0, kId, kSequence - 1)}), kPinged,
         kPinged, std::nullopt},
        {"a reply from elsewhere", joined({ipHeader(kRouter, kHere), icmp(0, 0, kId, kSequence)}), kRouter,
         kPinged, std::nullopt},
        {"host unreachable for our echo", errorAbout(3, 1, kPinged, icmp(8, 0, kId, kSequence)), kRouter, kPinged,
         11003},
        {"time exceeded for our echo", errorAbout(11, 0, kPinged, icmp(8, 0, kId, kSequence)), kRouter, kPinged,
         11013},
        {"unreachable for another echo", errorAbout(3, 1, kPinged, icmp(8, 0, kId + 1, kSequence)), kRouter,
         kPinged, std::nullopt},
        {"unreachable for another address", errorAbout(3, 1, kRouter, icmp(8, 0, kId, kSequence)), kRouter,
         kPinged, std::nullopt},
        {"unreachable for a datagram", errorAbout(3, 3, kPinged, icmp(8, 0, kId, kSequence), 17), kRouter, kPinged,
         std::nullopt},
        {"redirect", errorAbout(5, 1, kPinged, icmp(8, 0, kId, kSequence)), kRouter, kPinged, std::nullopt},
        {"error quoting too little", errorAbout(3, 1, kPinged, {8, 0, 0, 0}), kRouter, kPinged, std::nullopt},
        {"truncated reply", joined({ipHeader(kPinged, kHere), {0, 0, 0, 0}}), kPinged, kPinged, std::nullopt},
        {"no IPv4 header", icmp(0, 0, kId, kSequence), kPinged, kPinged, std::nullopt},
        {"empty", {}, kPinged, kPinged, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rawEchoAnswer(c.packet, c.sender, c.pinged, kId, kSequence), c.answer) << c.name;
}

TEST(EchoAnswer, DatagramSocketMatchesReplySequenceAndSender) {
    // The kernel puts its own id in; only the sequence and the sender tell echoes apart.
    EXPECT_EQ(datagramEchoAnswer(icmp(0, 0, 999, kSequence), kPinged, kPinged, kSequence), 0);
    // The id 999 is never passed in as an expected value, so each refusal here has another cause:
    // first the sequence, then the sender, then the type.
    EXPECT_EQ(datagramEchoAnswer(icmp(0, 0, 999, kSequence + 1), kPinged, kPinged, kSequence), std::nullopt);
    EXPECT_EQ(datagramEchoAnswer(icmp(0, 0, 999, kSequence), kRouter, kPinged, kSequence), std::nullopt);
    EXPECT_EQ(datagramEchoAnswer(icmp(8, 0, 999, kSequence), kPinged, kPinged, kSequence), std::nullopt);
    // Three bytes are less than the 8-byte ICMP header, so there is no sequence to compare. These
    // packets start at the ICMP type, with no IPv4 header before it.
    EXPECT_EQ(datagramEchoAnswer(std::vector<uint8_t>{0, 0, 0}, kPinged, kPinged, kSequence), std::nullopt);
}

}  // namespace
