#include "platform/TypingLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit* box, int most) : QObject(box), box_(box), most_(most) {
        box->setAcceptDrops(false);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste) ||
                (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier)) {
                paste();
                return true;
            }
            const QString typed = key->text();
            const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if (!command && !typed.isEmpty() && typed.at(0).isPrint()) return room() < typed.size();
            return false;
        }
        if (event->type() == QEvent::ContextMenu) {
            QMenu* menu = box_->createStandardContextMenu();
            for (QAction* item : menu->actions()) {
                if (item->objectName() != QLatin1String("edit-paste")) continue;
                QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
                QObject::connect(item, &QAction::triggered, this, [this] { paste(); });
            }
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            delete menu;
            return true;
        }
        return false;
    }

private:
    qsizetype room() const { return most_ - (box_->text().size() - box_->selectedText().size()); }
    void paste() {
        if (box_->isReadOnly()) return;
        const qsizetype space = room();
        if (space > 0) box_->insert(QApplication::clipboard()->text().left(space));
    }

    QLineEdit* box_;
    int most_;
};

}  // namespace

void setTypingLimit(QLineEdit* box, int most) { new TypingLimit(box, most); }
