/*
 * Shows numbered help topics, each an HTML page in the topic folder, in a single viewer window
 * that is reused from one request to the next. A request finds the window that asked, creates the
 * viewer or moves it to that owner, then loads the page and brings the viewer to the front. The
 * current viewer and its last size are kept in function-local statics, which the viewer updates as
 * it closes. The pointer to the viewer is a QPointer, so it turns null when the viewer is deleted,
 * whether by closing, by closeAll or along with its owner window.
 */
#include "platform/HelpService.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

#include "platform/AppPaths.h"
#include "platform/Form.h"
#include "platform/WindowPlace.h"

const char* const kHelpTopicMissingText = "This help topic is not available.";
const char* const kHelpViewerTitle = "CorvaneWin Help";

namespace {

// Empty until a folder is set; topicFolder() then falls back to the help folder under the program
// folder.
QString& topicFolderSetting() {
    static QString folder;
    return folder;
}

QPointer<HelpViewer>& currentViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// The size the user last gave the viewer, so that a new one opens with it again.
QSize& lastSize() {
    static QSize size(640, 560);
    return size;
}

// Beside the window that asked, or over it; nowhere else.
void placeBeside(HelpViewer* viewer, QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect ownerFrame = owner ? owner->frameGeometry() : screen->availableGeometry();
    // A viewer not yet shown has no frame of its own to measure, so the thickness of the owner's
    // frame stands in for it.
    const QSize frameExtra = owner ? ownerFrame.size() - owner->geometry().size() : QSize();
    viewer->move(helpViewerPosition(ownerFrame, viewer->size() + frameExtra, screen->availableGeometry()));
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
    // Only pages get the substitute text; a missing image or style sheet stays invalid, as
    // QTextBrowser returned it.
    if (type == QTextDocument::HtmlResource && !data.isValid()) return missingTopicPage();
    return data;
}

HelpViewer::HelpViewer(QWidget* owner) : QMainWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("helpViewer"));
    // Closing destroys the window, so its size has to be saved in closeEvent for the next viewer.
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

    resize(lastSize());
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
    lastSize() = size();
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
    // Topic 12 is the file 12.html in the topic folder; whether it exists is not checked here,
    // since loadResource supplies a page for a missing one.
    return QDir(topicFolder()).filePath(QString::number(contextNumber) + QStringLiteral(".html"));
}

// Tries the right side, then the left, then centres over the owner. With an owner spanning x 100
// to 899, a viewer 640 wide and a screen ending at 1919, 899 + 640 = 1539 fits, so the viewer
// starts at 900. QRect::right() is the last pixel inside, hence the + 1.
QPoint helpViewerPosition(const QRect& owner, const QSize& viewer, const QRect& screen) {
    const int top = owner.top();
    QPoint at;
    if (owner.right() + viewer.width() <= screen.right()) at = QPoint(owner.right() + 1, top);
    else if (owner.left() - viewer.width() >= screen.left()) at = QPoint(owner.left() - viewer.width(), top);
    else return centredOver(owner, viewer, screen);
    return keptOnScreen(at, viewer, screen);
}

void HelpService::showTopic(QWidget* owner, int contextNumber) {
    QWidget* top = owner ? owner->window() : Form::askingWindow();
    QPointer<HelpViewer>& viewer = currentViewer();
    // Help asked for from the viewer itself keeps the present owner; otherwise the viewer would be
    // made its own parent.
    if (viewer && top == viewer) top = viewer->parentWidget();
    if (!viewer) {
        // The flag keeps the quit connection to one, however many viewers are opened in turn.
        static bool closesAtQuit = false;
        if (!closesAtQuit && QCoreApplication::instance()) {
            closesAtQuit = true;
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             QCoreApplication::instance(), [] { closeAll(); });
        }
        viewer = new HelpViewer(top);
        placeBeside(viewer, top);
    } else if (viewer->parentWidget() != top) {
        // setParent hides the window and, without the flags, would make it a plain child widget;
        // show() below brings it back. A viewer whose owner is unchanged skips this branch and
        // stays where the user put it.
        const QSize size = viewer->size();
        viewer->setParent(top, viewer->windowFlags());
        viewer->resize(size);
        placeBeside(viewer, top);
    }
    viewer->showContext(contextNumber, topicPath(contextNumber));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void HelpService::closeAll() {
    QPointer<HelpViewer>& viewer = currentViewer();
    if (!viewer) return;
    // Deleting sends no close event, so the size is saved here as well.
    lastSize() = viewer->size();
    delete viewer.data();
}

QList<HelpViewer*> HelpService::openViewers() {
    QList<HelpViewer*> open;
    if (HelpViewer* viewer = currentViewer(); viewer && viewer->isVisible()) open.append(viewer);
    return open;
}
