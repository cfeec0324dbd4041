#include "platform/TypingLimit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Sits on the box and turns every insertion of the user into one cut to the room left. The
// text goes in as given (the box's change handling mends it): only its length is limited.
class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit* box, int most) : QObject(box), box_(box), most_(most) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || reentered_) return false;
        switch (event->type()) {
        case QEvent::KeyPress: return key(static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu: contextMenu(static_cast<QContextMenuEvent*>(event)); return true;
        case QEvent::Drop: return drop(static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease: return middleClick(static_cast<QMouseEvent*>(event));
        case QEvent::InputMethod: return inputMethod(static_cast<QInputMethodEvent*>(event));
        default: return false;
        }
    }

private:
    // Characters that may still go in, the selection being replaced.
    qsizetype room() const { return most_ - (box_->text().size() - box_->selectedText().size()); }

    void insertCut(const QString& text) {
        if (box_->isReadOnly()) return;
        const qsizetype space = room();
        if (space > 0) box_->insert(text.left(space));
    }
    void paste(QClipboard::Mode mode = QClipboard::Clipboard) { insertCut(QApplication::clipboard()->text(mode)); }

    bool key(QKeyEvent* key) {
        if (key->matches(QKeySequence::Paste) || (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier)) {
            paste();
            return true;
        }
        const QString typed = key->text();
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (!command && !typed.isEmpty() && typed.at(0).isPrint()) return room() < typed.size();
        return false;
    }

    // The box's own menu, its Paste re-wired. The items carry no names; Paste is the item
    // connected to the box's paste.
    void contextMenu(QContextMenuEvent* event) {
        QMenu* menu = box_->createStandardContextMenu();
        for (QAction* item : menu->actions()) {
            const bool wasPaste = QObject::disconnect(item, &QAction::triggered, box_, &QLineEdit::paste) ||
                                  QObject::disconnect(item, SIGNAL(triggered()), box_, SLOT(paste()));
            if (wasPaste) QObject::connect(item, &QAction::triggered, this, [this] { paste(); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    // A drop from elsewhere goes in cut; moving text inside the box adds nothing.
    bool drop(QDropEvent* event) {
        if (!event->mimeData()->hasText() || box_->isReadOnly()) return false;
        const bool moveInside = event->source() == box_ && event->dropAction() == Qt::MoveAction;
        const QString text = event->mimeData()->text();
        if (moveInside) return false;
        const qsizetype space = most_ - box_->text().size();
        if (text.size() <= space) return false;
        if (space <= 0) {
            event->ignore();
            return true;
        }
        QMimeData cut;
        cut.setText(text.left(space));
        QDropEvent shortened(event->position(), event->possibleActions(), &cut, event->buttons(), event->modifiers());
        shortened.setDropAction(event->dropAction());
        reentered_ = true;
        QCoreApplication::sendEvent(box_, &shortened);
        reentered_ = false;
        event->setDropAction(shortened.dropAction());
        event->setAccepted(shortened.isAccepted());
        return true;
    }

    // The middle button pastes the selection where the desktop has one.
    bool middleClick(QMouseEvent* event) {
        if (event->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection() ||
            !box_->rect().contains(event->position().toPoint()) || box_->isReadOnly())
            return false;
        box_->deselect();
        paste(QClipboard::Selection);
        return true;
    }

    bool inputMethod(QInputMethodEvent* event) {
        const QString commit = event->commitString();
        const qsizetype space = room() + event->replacementLength();
        if (commit.size() <= space) return false;
        QInputMethodEvent shortened(event->preeditString(), event->attributes());
        shortened.setCommitString(commit.left(std::max<qsizetype>(space, 0)), event->replacementStart(),
                                  event->replacementLength());
        reentered_ = true;
        QCoreApplication::sendEvent(box_, &shortened);
        reentered_ = false;
        return true;
    }

    QLineEdit* box_;
    int most_;
    bool reentered_ = false;
};

}  // namespace

void setTypingLimit(QLineEdit* box, int most) { new TypingLimit(box, most); }
