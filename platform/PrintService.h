#pragma once
// Printing a document through a print dialog, as a service: the program shows a QPrintDialog,
// tests install a scripted one that records each showing and answers with a PDF file or Cancel.
// Both print through printDocument, so a test prints exactly as the program does.
#include <QString>
#include <deque>
#include <memory>
#include <optional>

class QPrinter;
class QTextDocument;
class QWidget;

enum class PrintOutcome {
    Printed,
    Cancelled,  // the dialog was cancelled: nothing printed
    Failed,     // the printer (or the PDF file) could not be opened
};

// Prints printedCopy of the document on the printer set up by a dialog, under the document's
// title (a PDF file's title).
PrintOutcome printDocument(const QTextDocument& document, QPrinter& printer);

// The document as it goes to the printer: its lines break only between words, so that a figure
// or a verdict too wide for its cell widens the column instead of breaking in two.
std::unique_ptr<QTextDocument> printedCopy(const QTextDocument& document);

class PrintService {
public:
    virtual ~PrintService() = default;
    // Shows the print dialog for the document, then prints it unless the dialog was cancelled.
    PrintOutcome print(const QTextDocument& document, QWidget* parent);

protected:
    // Shows the dialog, which sets up the printer; false when it was cancelled.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

class QtPrintService : public PrintService {
protected:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
};

// Each showing takes the next answer: a PDF file to print into, or nullopt for Cancel; an empty
// list cancels.
class ScriptedPrintService : public PrintService {
public:
    std::deque<std::optional<QString>> answers;
    int dialogsShown = 0;

protected:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
};

// Installs the service the program uses; nullptr goes back to the Qt dialog.
void installPrintService(std::unique_ptr<PrintService> service);
PrintService& printService();
// Installs a fresh scripted service and returns it.
ScriptedPrintService& installScriptedPrinting();
