#include "platform/ProgramLauncher.h"

#include <QProcess>
#include <QStringList>

namespace {
ProgramStarter& starterOverride() {
    static ProgramStarter starter;
    return starter;
}
}  // namespace

bool startProgram(const QString& path) {
    if (starterOverride()) return starterOverride()(path);
    if (path.isEmpty()) return false;
    // The program with no arguments: the path is never parsed as a command line.
    return QProcess::startDetached(path, QStringList());
}

void setProgramStarterOverride(ProgramStarter starter) { starterOverride() = std::move(starter); }
