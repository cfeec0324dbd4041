#pragma once
// A window of the tests put in a registration in place of one of the program's: its name as
// caption, an empty client area, and a close box that closes only it.
#include <QString>

#include "platform/Form.h"

class FakeWindow : public Form {
public:
    explicit FakeWindow(const QString& name) : Form(name) {}

protected:
    void buildControls(QMainWindow*, QWidget*) override {
        setCaption(name());
        setClientSizeTwips(4000, 2000);
    }
};
