/*
 * Turns a prompt, a style number and a title into a modal message box and returns the answer of
 * the button pressed. Bit masks split the style into an icon and a list pairing Qt buttons with
 * answers; show builds the box from that list and maps the clicked button back through it. MsgBox
 * goes through the installed service, which is this one after installQtMessageService.
 */
#include "platform/QtMessageService.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <vector>

#include "platform/EventDispatch.h"
#include "platform/Form.h"

namespace {

// The icon and the buttons use separate bits: style 36 gives 32 here and 4 in buttonsOf.
QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case Msg::Critical: return QMessageBox::Critical;
    case Msg::Question: return QMessageBox::Question;
    case Msg::Exclamation: return QMessageBox::Warning;
    case Msg::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

// Never empty, as both front() calls need; the first entry becomes the default button.
std::vector<ButtonChoice> buttonsOf(int style) {
    using B = QMessageBox;
    switch (style & 7) {
    case Msg::OkCancel: return {{B::Ok, Msg::Ok}, {B::Cancel, Msg::Cancel}};
    case Msg::AbortRetryIgnore: return {{B::Abort, Msg::Abort}, {B::Retry, Msg::Retry}, {B::Ignore, Msg::Ignore}};
    case Msg::YesNoCancel: return {{B::Yes, Msg::Yes}, {B::No, Msg::No}, {B::Cancel, Msg::Cancel}};
    case Msg::YesNo: return {{B::Yes, Msg::Yes}, {B::No, Msg::No}};
    case Msg::RetryCancel: return {{B::Retry, Msg::Retry}, {B::Cancel, Msg::Cancel}};
    default: return {{B::Ok, Msg::Ok}};
    }
}

// The answer of Esc or of closing the box.
int escapeAnswer(const std::vector<ButtonChoice>& buttons) {
    // The whole list is searched for Cancel before No counts, so Yes/No/Cancel gives Cancel;
    // Abort/Retry/Ignore has neither and gives Abort.
    for (const auto& b : buttons)
        if (b.answer == Msg::Cancel) return Msg::Cancel;
    for (const auto& b : buttons)
        if (b.answer == Msg::No) return Msg::No;
    return buttons.front().answer;
}

}  // namespace

QString messageBoxText(const std::string& prompt) {
    QString text = QString::fromStdString(prompt);
    // Pairs go first; otherwise "a\r\nb" would end up with two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int QtMessageService::show(const std::string& prompt, int style, const std::string& title) {
    // A dialog of the window that asked: over it, in front of it, without a button to minimise it.
    QMessageBox box(Form::askingWindow());
    useDialogFrame(&box);
    // Without this, Qt guesses the format and could render a prompt containing tags as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconOf(style));
    box.setWindowTitle(QString::fromStdString(title.empty() ? std::string(kApplicationTitle) : title));
    box.setText(messageBoxText(prompt));

    const auto buttons = buttonsOf(style);
    std::vector<std::pair<QAbstractButton*, int>> answers;
    for (const auto& b : buttons) answers.emplace_back(box.addButton(b.button), b.answer);
    box.setDefaultButton(static_cast<QPushButton*>(answers.front().first));
    const int onEscape = escapeAnswer(buttons);
    for (const auto& [button, answer] : answers)
        if (answer == onEscape) box.setEscapeButton(button);

    execDialog(box);
    for (const auto& [button, answer] : answers)
        if (box.clickedButton() == button) return answer;
    // Reached when the box ended without a click on one of its buttons.
    return onEscape;
}

void installQtMessageService() { installMessageService(std::make_unique<QtMessageService>()); }

int MsgBox(const QString& prompt, int style, const QString& title) {
    return showMessage(prompt.toStdString(), style, title.toStdString());
}
