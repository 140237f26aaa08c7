#pragma once
// "Void/UndoVoid/Remarks": one folio line voided, its void taken back, or a
// management and a guest remark stored on it (folio/linevoid.h). Opened by
// the split folio's double click on a line, given that line; every action
// reloads the split folio's lines and closes the dialog.

#include "desktop/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmVoid : public Form {
    Q_OBJECT
public:
    frmVoid();
    void Form_Load() override;
    bool isTopLevelForm() const override { return true; }

    QLabel *lblRcard, *lblItemid, *lblTrno, *lblService;
    QLineEdit *txtManagementRemarks, *txtGuestRemarks;
    QPushButton *cmdVoid, *cmdUndoVoid, *cmdRemarks, *cmdClose;

    // The line the dialog acts on.
    void openFor(qint64 itemid, const QString& rcard, const QString& trno, const QString& service);

    void cmdVoid_Click();
    void cmdUndoVoid_Click();
    void cmdRemarks_Click();
    void cmdClose_Click();

private:
    template <class F>
    void act(F save);
};

}  // namespace hotel
