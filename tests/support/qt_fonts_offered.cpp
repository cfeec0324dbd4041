/*
 * Starts this test binary again as a child process whose fontconfig knows only the given font
 * folders, and hands back its exit code and output. The parent writes the configuration into a
 * temporary folder and passes its path, with the expected family prefix, through environment
 * variables. The prefix variable also marks the child as such: only there does the global check
 * compare the offered families, before the tests run.
 */
#include "tests/support/qt_fonts_offered.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const char* const kPrefixVariable = "APY_TEST_FONT_FAMILIES";

QString configText(const QStringList& folders, const QString& cache) {
    QString text = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    // Escaped because the path lands in XML: a folder named R&D would otherwise make the
    // configuration malformed.
    for (const QString& folder : folders) text += "  <dir>" + folder.toHtmlEscaped() + "</dir>\n";
    text += "  <cachedir>" + cache.toHtmlEscaped() + "</cachedir>\n";
    // The system's rules (which family stands in for Arial or sans-serif) without its folders.
    text += "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    return text;
}

// In the child: every family Qt can use is one of those offered, or the run proves nothing.
class OfferedFontsCheck : public testing::Environment {
public:
    void SetUp() override {
        if (!inFontsOfferedRun()) return;
        const QString prefix = qEnvironmentVariable(kPrefixVariable);
        const QStringList families = QFontDatabase::families();
        ASSERT_FALSE(families.isEmpty()) << "no font at all is offered";
        // Generic names (Monospace, Serif) are listed too; they must come down to an offered font.
        for (const QString& family : families) {
            const QString resolved = QFontInfo(QFont(family)).family();
            ASSERT_TRUE(resolved.startsWith(prefix))
                << family.toStdString() << " (" << resolved.toStdString()
                << ") is offered too: FONTCONFIG_FILE was not the one written";
        }
    }
};
// Registered before main runs; googletest owns the object. A fatal failure in its SetUp makes
// googletest skip the tests and fail the run, so the parent sees a non-zero exit code.
[[maybe_unused]] const testing::Environment* const g_check = testing::AddGlobalTestEnvironment(new OfferedFontsCheck);
}  // namespace

bool inFontsOfferedRun() { return qEnvironmentVariableIsSet(kPrefixVariable); }

FontsOfferedRun runWithFontsOffered(const QStringList& folders, const QString& familyPrefix,
                                    const QString& gtestFilter) {
    FontsOfferedRun run;
    QTemporaryDir dir;
    QFile config(dir.filePath("fonts.conf"));
    if (!dir.isValid() || !config.open(QIODevice::WriteOnly)) {
        run.output = "the font configuration could not be written";
        return run;
    }
    config.write(configText(folders, dir.filePath("cache")).toUtf8());
    config.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", config.fileName());
    environment.insert(kPrefixVariable, familyPrefix);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + gtestFilter});
    // waitForFinished is also false when the child never started. A failed start, a crash and 90
    // seconds without an end all leave exitCode at -1; failing tests end normally and give
    // googletest's 1.
    if (!child.waitForFinished(90'000) || child.exitStatus() != QProcess::NormalExit) {
        child.kill();
        // Waits for the killed child to be gone, so that readAll gets what it still wrote.
        child.waitForFinished();
        run.output = QString::fromLocal8Bit(child.readAll()) + "\n(the run did not end by itself)";
        return run;
    }
    run.exitCode = child.exitCode();
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

FontsOfferedRun runWithOnlyDejaVu(const QString& gtestFilter) {
    return runWithFontsOffered({kDejaVuFontFolder}, "DejaVu", gtestFilter);
}
