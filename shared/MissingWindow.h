#pragma once
// Stands in for a window this version of the program does not have yet: the window's name and
// caption, and a note that it is not available. The registrations through which one window
// reaches another hand it out until the real window is registered.
#include <QString>

#include "platform/Form.h"

class MissingWindow : public Form {
public:
    // closeBoxEndsProgram: its close box acts as that of a main window (Exit_On_Close_Check);
    // otherwise, as for a modal window of a wing, it only closes this window.
    MissingWindow(const QString& name, const QString& caption, const QString& message,
                  bool closeBoxEndsProgram = true);

protected:
    void buildControls(QMainWindow* window, QWidget* client) override;
    void Form_Unload(bool& cancel) override;

private:
    QString caption_;
    QString message_;
    bool closeBoxEndsProgram_;
};
