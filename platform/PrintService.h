#pragma once
// Printing a document through a print dialog, as a service: the program shows a QPrintDialog,
// tests install a scripted one that records each showing and answers with a PDF file or Cancel.
// Both print through printDocument, so a test prints exactly as the program does.
#include <QSizeF>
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

// Prints the document as laid out by printedLayout on the printer set up by a dialog, under the
// document's title (a PDF file's title), with the page number at the foot of each page.
PrintOutcome printDocument(const QTextDocument& document, QPrinter& printer);

// A copy of the document laid out for the printer's pages, 2 cm inside the printable area (a
// printer without margins gets 2 mm). Its lines break only between words, so that a figure or a
// verdict too wide for its cell widens the column instead of breaking in two. A copy wider
// than that (a table whose figures do not fit the paper in the fonts at hand) is laid out on a
// wider page and drawn smaller, just enough for the widest line to fit, margins kept: the
// printout shrinks to fit instead of running past the paper. A copy that fits has scale 1.
struct PrintedLayout {
    std::unique_ptr<QTextDocument> document;  // laid out in the printer's device pixels
    double scale = 1;                         // printer pixels per layout pixel, at most 1
    QSizeF page;                              // one page in layout pixels: the printable area / scale
};
PrintedLayout printedLayout(const QTextDocument& document, QPrinter& printer);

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
