#include "platform/HelpService.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

#include "platform/AppPaths.h"

const char* const kHelpTopicMissingText = "This help topic is not available.";
const char* const kHelpViewerTitle = "CorvaneWin Help";

namespace {

QString& topicFolderSetting() {
    static QString folder;
    return folder;
}

QPointer<HelpViewer>& currentViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// Where the user last left the viewer, so that a new one opens there again.
QByteArray& lastGeometry() {
    static QByteArray geometry;
    return geometry;
}

QString missingTopicPage() {
    return QStringLiteral("<html><body><p>%1</p></body></html>").arg(QString::fromUtf8(kHelpTopicMissingText));
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QVariant data = QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource && !data.isValid()) return missingTopicPage();
    return data;
}

HelpViewer::HelpViewer(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("helpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kHelpViewerTitle));

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    setCentralWidget(browser_);

    QToolBar* tools = addToolBar(QStringLiteral("Navigation"));
    tools->setObjectName(QStringLiteral("helpToolBar"));
    tools->setMovable(false);
    tools->setFloatable(false);
    back_ = tools->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    back_->setObjectName(QStringLiteral("helpBack"));
    back_->setShortcut(QKeySequence::Back);
    back_->setEnabled(false);
    forward_ = tools->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    forward_->setObjectName(QStringLiteral("helpForward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });

    if (lastGeometry().isEmpty() || !restoreGeometry(lastGeometry())) resize(640, 560);
}

void HelpViewer::showContext(int contextNumber, const QString& pagePath) {
    contextNumber_ = contextNumber;
    const QFileInfo page(pagePath);
    // Pages link to each other by their bare names.
    browser_->setSearchPaths({page.absolutePath()});
    const QUrl url = QUrl::fromLocalFile(page.absoluteFilePath());
    // The same page again is read again: it may have been written since.
    if (browser_->source() == url) browser_->reload(); else browser_->setSource(url);
    updateTitle();
}

void HelpViewer::updateTitle() {
    const QString topic = browser_->documentTitle().trimmed();
    const QString title = QString::fromUtf8(kHelpViewerTitle);
    setWindowTitle(topic.isEmpty() ? title : title + QStringLiteral(" - ") + topic);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void HelpViewer::closeEvent(QCloseEvent* event) {
    lastGeometry() = saveGeometry();
    // Already on its way out: the next topic opens a new viewer.
    if (currentViewer() == this) currentViewer() = nullptr;
    QMainWindow::closeEvent(event);
}

void HelpService::setTopicFolder(const QString& folder) { topicFolderSetting() = folder; }

QString HelpService::topicFolder() {
    return topicFolderSetting().isEmpty() ? QDir(programFolder()).filePath(QStringLiteral("help"))
                                          : topicFolderSetting();
}

QString HelpService::topicPath(int contextNumber) {
    return QDir(topicFolder()).filePath(QString::number(contextNumber) + QStringLiteral(".html"));
}

void HelpService::showTopic(QWidget* owner, int contextNumber) {
    QWidget* top = owner ? owner->window() : nullptr;
    QPointer<HelpViewer>& viewer = currentViewer();
    if (viewer && top == viewer) top = viewer->parentWidget();
    if (!viewer) {
        static bool closesAtQuit = false;
        if (!closesAtQuit && QCoreApplication::instance()) {
            closesAtQuit = true;
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             QCoreApplication::instance(), [] { closeAll(); });
        }
        viewer = new HelpViewer(top);
    } else if (viewer->parentWidget() != top) {
        const QByteArray geometry = viewer->saveGeometry();
        viewer->setParent(top, viewer->windowFlags());
        viewer->restoreGeometry(geometry);
    }
    viewer->showContext(contextNumber, topicPath(contextNumber));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void HelpService::closeAll() {
    QPointer<HelpViewer>& viewer = currentViewer();
    if (!viewer) return;
    lastGeometry() = viewer->saveGeometry();
    delete viewer.data();
}

QList<HelpViewer*> HelpService::openViewers() {
    QList<HelpViewer*> open;
    if (HelpViewer* viewer = currentViewer(); viewer && viewer->isVisible()) open.append(viewer);
    return open;
}
