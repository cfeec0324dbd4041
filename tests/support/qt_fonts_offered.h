#pragma once
// Runs of this test binary with a fontconfig of its own, one that offers only the fonts of given
// folders, as a machine with only those fonts installed has. Qt reads its fonts once, so the run
// is a child process: the configuration is written into a temporary folder of the parent's, the
// child gets it in FONTCONFIG_FILE and checks at its start that it sees those fonts alone.
#include <QString>
#include <QStringList>

inline const QString kDejaVuFontFolder = QStringLiteral("/usr/share/fonts/truetype/dejavu");

struct FontsOfferedRun {
    int exitCode = -1;  // -1: it did not start or did not end
    QString output;     // its standard output and error together
};

// This binary again on the tests that gtestFilter selects, with only the fonts of folders offered
// (their families must begin with familyPrefix, which the child checks).
FontsOfferedRun runWithFontsOffered(const QStringList& folders, const QString& familyPrefix,
                                    const QString& gtestFilter);
FontsOfferedRun runWithOnlyDejaVu(const QString& gtestFilter);

// True inside such a run.
bool inFontsOfferedRun();
