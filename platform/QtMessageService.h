#pragma once
// The message boxes of the program: a modal QMessageBox with the icon and buttons of the style
// (Msg:: values added together) and the title, a dialog of the window that asked
// (Form::askingWindow()) centred over it; a line break may be written "\r", "\n" or "\r\n".
// The text is shown as plain text. Returns the Msg::Answer of the button pressed; closing the box
// otherwise answers as its Esc button would (Cancel, else No, else the first button).
#include <QString>

#include "shared/core/MessageService.h"

class QtMessageService : public MessageService {
public:
    int show(const std::string& prompt, int style, const std::string& title) override;
};

// Installs the Qt message boxes as the program's message service.
void installQtMessageService();

// The prompt with "\r\n" and "\r" turned into "\n".
QString messageBoxText(const std::string& prompt);

// A message through the installed service; an empty title gives the application title.
int MsgBox(const QString& prompt, int style = Msg::OkOnly, const QString& title = QString());
