#pragma once
// Help topics by context number. Topic N is the page N.html of the topic folder (by default the
// "help" folder of the program folder); one viewer window shows it.
//
// - showTopic reuses the open viewer, shows the topic in it and raises it. The viewer belongs to
//   the owner's window, like a help window owned by its caller: it stays usable while that window
//   is modal and closes when that window is destroyed. A later call from another window moves it
//   there. A new viewer, and one that moves to another window, opens beside that window (right of
//   it where the screen has room, else left of it, else over its middle), with the size the user
//   last gave a viewer.
// - A topic page that does not exist shows a short "not available" page instead.
// - The viewer is no Form: its activation is not the activation of one of our windows.
// - Esc, its close box and closeAll close it; links between topic pages work, with Back and Forward.
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QTextBrowser>

class QAction;

// The text of the page shown for a topic that has no page.
extern const char* const kHelpTopicMissingText;
// The viewer's title; a topic's own title follows it after " - ".
extern const char* const kHelpViewerTitle;

class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpViewer : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* owner);

    HelpBrowser* browser() const { return browser_; }
    // The context number last asked for.
    int contextNumber() const { return contextNumber_; }
    void showContext(int contextNumber, const QString& pagePath);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateTitle();

    HelpBrowser* browser_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    int contextNumber_ = 0;
};

// Where a viewer of the size (frame included) opens for an owner's frame on a screen's work area.
QPoint helpViewerPosition(const QRect& owner, const QSize& viewer, const QRect& screen);

class HelpService {
public:
    // An empty folder means the "help" folder of the program folder.
    static void setTopicFolder(const QString& folder);
    static QString topicFolder();
    static QString topicPath(int contextNumber);

    // Shows the topic of the context number; owner is the window asking (nullptr: the window
    // Form::askingWindow() names).
    static void showTopic(QWidget* owner, int contextNumber);
    // Closes every help viewer.
    static void closeAll();
    // The viewers that are open (shown).
    static QList<HelpViewer*> openViewers();
};
