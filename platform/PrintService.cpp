#include "platform/PrintService.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include "platform/EventDispatch.h"

std::unique_ptr<QTextDocument> printedCopy(const QTextDocument& document) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    copy->setDefaultTextOption(option);
    return copy;
}

PrintOutcome printDocument(const QTextDocument& document, QPrinter& printer) {
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    printedCopy(document)->print(&printer);
    // print() gives no answer of its own; a printer that could not be opened is in its error state.
    return printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed;
}

PrintOutcome PrintService::print(const QTextDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(printer, parent)) return PrintOutcome::Cancelled;
    return printDocument(document, printer);
}

bool QtPrintService::choosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return execDialog(dialog) == QDialog::Accepted;
}

bool ScriptedPrintService::choosePrinter(QPrinter& printer, QWidget*) {
    ++dialogsShown;
    if (answers.empty()) return false;
    const std::optional<QString> answer = answers.front();
    answers.pop_front();
    if (!answer) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*answer);
    return true;
}

namespace {
std::unique_ptr<PrintService>& slot() {
    static std::unique_ptr<PrintService> service;
    return service;
}
}  // namespace

void installPrintService(std::unique_ptr<PrintService> service) { slot() = std::move(service); }

PrintService& printService() {
    if (!slot()) slot() = std::make_unique<QtPrintService>();
    return *slot();
}

ScriptedPrintService& installScriptedPrinting() {
    auto service = std::make_unique<ScriptedPrintService>();
    ScriptedPrintService& scripted = *service;
    installPrintService(std::move(service));
    return scripted;
}
