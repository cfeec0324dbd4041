/*
 * Stands in for a wing's first window with a form that holds one wrapped label built from its
 * caption. The accessor creates the form on its first call and returns the same one afterwards.
 */
#include "app/WingPlaceholders.h"

#include <QLabel>
#include <QMainWindow>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "shared/FormExit.h"

namespace {
class PlaceholderWindow : public Form {
public:
    PlaceholderWindow(const QString& name, const QString& caption) : Form(name), caption_(caption) {}

protected:
    void buildControls(QMainWindow*, QWidget* client) override {
        setCaption(caption_);
        setClientSizeTwips(6000, 1800);
        auto* label = addControl<QLabel>(client, "lblNotReady", 240, 240, 5520, 1320);
        label->setWordWrap(true);
        label->setText(caption_ + " is not available in this version of the program.");
    }
    void Form_Unload(bool&) override { Exit_On_Close_Check(); }

private:
    // Kept from the constructor because buildControls runs later and uses it twice, for the title
    // and the message.
    QString caption_;
};
}  // namespace

Form& statementSelectionWindow() {
    static PlaceholderWindow window("frmStatementUseandSelect", "Periodic Statements");
    return window;
}
