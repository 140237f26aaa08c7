#pragma once
// "Adjustment Split Bill...": the adjustment codes (those beginning with "D")
// of tblservice_Code in their display order; a pick hands the code and its
// name to the window that opened the picker, which is passed in. The older
// hold-bill picker (frmAdjustment) is this window under its own name and
// caption.

#include "desktop/forms.h"

#include <functional>

class QListWidget;
class QPushButton;

namespace hotel {

class frmAdjustmentSplit : public Form {
    Q_OBJECT
public:
    frmAdjustmentSplit();
    void Form_Load() override;

    QListWidget* ListService;
    QPushButton *cmdOk, *cmdClose;

    // The caller: what a pick hands over, and what Close gives back.
    struct Caller {
        std::function<void(const QString& code, const QString& name)> picked;
        std::function<void()> closed;
    };
    static void openFor(Caller caller);

    void cmdOk_Click();
    void cmdClose_Click();

protected:
    // The name and caption a picker of another caller shows.
    struct Look {
        QString name, caption;
    };
    explicit frmAdjustmentSplit(const Look& look);
    Caller m_caller;
};

}  // namespace hotel
