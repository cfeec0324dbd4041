#pragma once
// The registry values the program reads, kept in a plain settings file "registry.ini":
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Some\Key]
//   PATH=/usr/bin/some-program
//
// A "[root\key path]" line opens a key, "name=value" lines give its values; lines starting with
// ";" are comments. Key and value names are matched without regard to case; blanks around
// names and values do not count; CR LF and LF line ends both read. The first matching key and
// value win. The file is only ever read; one that cannot be read, or anything but a regular file
// in its place (a FIFO, a folder), is no file.
//
// It is looked for in the program folder, then in the user's config folder
// ($XDG_CONFIG_HOME/CorvaneWin); the first file that holds the key answers for it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class SystemRegistry {
public:
    static constexpr const char* kFileName = "registry.ini";

    // The places looked at, in order.
    static QStringList standInFiles();

    // The text stored for the value (UTF-8, as written); nullopt when no file holds the key
    // or the key has no such value.
    static std::optional<QByteArray> storedValue(const QString& root, const QString& keyPath,
                                                 const QString& valueName);
};
