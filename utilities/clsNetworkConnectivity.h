#pragma once
// A general utility: the local host name and address, whether a host answers an ICMP echo, and
// whether a dial-up connection is active. The system side goes through networkLayer().
//
// Not re-entrant: pending window events run between the steps of a ping, and one of them may
// start another PingHost on the same object.
#include <QString>
#include <QVariant>
#include <cstdint>

#include "utilities/NetworkLayer.h"
#include "utilities/core/NetworkRules.h"

class clsNetworkConnectivity {
public:
    clsNetworkConnectivity();

    QString GetMyHostName();
    QString GetMyIpAddress();
    // False only when the sockets layer cannot be started.
    bool PingHost(const QString& hostName);
    QString PingIpAddress() const { return m_lastAddress; }
    int32_t PingReturnCode() const { return m_lastStatus; }
    QString PingReturnMessage() const { return m_lastMessage; }
    bool AmIConnectedViaModem();

protected:
    // Root "HKCU"... reads the registry stand-in, a settings file's name reads that file.
    // Type "S" sets the value to a text, "B" to a flag, "D" to a 32-bit number.
    // Registry: 0, 2 for a missing key or value, 13 for a stored text that is no number.
    // Settings file: "S" gives the length of the text read; any other type gives the leading
    // whole number (default 0) and leaves the value alone. No root: 2, nothing read.
    int32_t Read_Setting(const QString& rootName, const QString& keyPath, const QString& valueName,
                         const QString& type, const QVariant& defaultValue, QVariant& value);
    QString Get_Ip_Address();
    QString Get_Host_Name();
    void Sockets_Cleanup();
    bool Sockets_Initialize();
    int32_t Send_Ping(const QString& dottedAddress, EchoReply& reply);
    QString Resolve_Host(const QString& hostName);
    bool Ping_Host_Core(const QString& hostName);
    bool Remote_Access_Active();

private:
    QString m_lastAddress;
    QString m_lastMessage;
    int32_t m_lastStatus = 0;
    uint16_t m_echoId;
    uint16_t m_echoSequence = 0;
};
