/*
 * Prepares a Qt process and runs the registered benchmarks in it. The platform variable must be
 * set before QApplication is built, and the message service and the file check come before the
 * first benchmark.
 */
#include "bench/QtBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/AppPaths.h"
#include "shared/core/MessageService.h"

namespace {

class FailingMessages : public MessageService {
public:
    int show(const std::string& prompt, int, const std::string&) override {
        fprintf(stderr, "unexpected message: %s\n", prompt.c_str());
        // Ends the process inside show, so no caller goes on with an answer nobody gave.
        std::exit(1);
    }
};

}  // namespace

int runQtBenchmarks(int argc, char** argv, std::initializer_list<const char*> programFiles) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    installMessageService(std::make_unique<FailingMessages>());
    for (const char* name : programFiles)
        if (!QFile::exists(programFolder() + "/" + name)) {
            fprintf(stderr, "%s is not beside the program\n", name);
            return 1;
        }
    // QApplication has already taken its own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
