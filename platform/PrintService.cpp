#include "platform/PrintService.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <algorithm>

#include "platform/EventDispatch.h"
#include "platform/ServiceSlot.h"

// The resolution a document without a device of its own is laid out at.
Q_GUI_EXPORT int qt_defaultDpiX();

namespace {
// Works on a clone, so the wrap mode of the caller's document stays as it is.
std::unique_ptr<QTextDocument> printedCopy(const QTextDocument& document) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    copy->setDefaultTextOption(option);
    return copy;
}

// The margin inside the printable area, in the document's own units (the layout scales them to
// the printer), as a document printed without a page size of its own gets.
double marginUnits() { return 2 / 2.54 * qt_defaultDpiX(); }
double marginPixels(const QPrinter& printer) { return marginUnits() * printer.logicalDpiX() / qt_defaultDpiX(); }

void layOut(PrintedLayout& layout, const QPrinter& printer, double scale) {
    layout.scale = scale;
    layout.page = QSizeF(printer.width() / scale, printer.height() / scale);
    QTextFrameFormat root = layout.document->rootFrame()->frameFormat();
    root.setMargin(marginUnits() / scale);
    layout.document->rootFrame()->setFrameFormat(root);
    layout.document->setPageSize(layout.page);
}

double laidOutWidth(const PrintedLayout& layout) {
    return layout.document->documentLayout()->frameBoundingRect(layout.document->rootFrame()).width();
}
}  // namespace

PrintedLayout printedLayout(const QTextDocument& document, QPrinter& printer) {
    if (printer.pageLayout().margins(QPageLayout::Millimeter).isNull())
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    PrintedLayout layout;
    layout.document = printedCopy(document);
    layout.document->documentLayout()->setPaintDevice(&printer);
    layOut(layout, printer, 1);
    // Too wide: its content at the scale that leaves the margins as they are. A table set to a
    // share of the page grows with the wider page, so measure again until it holds.
    const double printable = printer.width();
    const double margins = 2 * marginPixels(printer);
    for (int pass = 0; pass < 4 && laidOutWidth(layout) > layout.page.width() + 0.5; ++pass) {
        const double content = laidOutWidth(layout) - margins / layout.scale;
        layOut(layout, printer, std::min(layout.scale, (printable - margins) / content));
    }
    return layout;
}

PrintOutcome printDocument(const QTextDocument& document, QPrinter& printer) {
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    const PrintedLayout layout = printedLayout(document, printer);
    QPainter painter(&printer);
    // A printer that could not be opened is in its error state.
    if (!painter.isActive()) return PrintOutcome::Failed;
    const QFont numberFont(layout.document->defaultFont(), &printer);
    const int pages = layout.document->pageCount();
    const double margin = marginPixels(printer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) return PrintOutcome::Failed;
        painter.save();
        painter.scale(layout.scale, layout.scale);
        const QRectF view(0, page * layout.page.height(), layout.page.width(), layout.page.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // The system palette's text colour may be white.
        context.palette.setColor(QPalette::Text, Qt::black);
        layout.document->documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(numberFont);
        const QString number = QString::number(page + 1);
        const QFontMetrics metrics = painter.fontMetrics();
        painter.drawText(QPointF(printer.width() - margin - metrics.horizontalAdvance(number),
                                 printer.height() - margin + metrics.ascent() + 5 * printer.logicalDpiY() / 72.0),
                         number);
    }
    painter.end();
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

// Each call uses up one answer: a file name accepts, while nullopt or an empty queue cancels.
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
ServiceSlot<PrintService, QtPrintService>& slot() {
    static ServiceSlot<PrintService, QtPrintService> service;
    return service;
}
}  // namespace

void installPrintService(std::unique_ptr<PrintService> service) { slot().install(std::move(service)); }

PrintService& printService() { return slot().get(); }

ScriptedPrintService& installScriptedPrinting() { return slot().installNew<ScriptedPrintService>(); }
