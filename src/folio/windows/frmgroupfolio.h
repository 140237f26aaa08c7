#pragma once
// "Group Folio": books an extra folio number (tblFolio) for a reservation, or
// frees one. The reservation form opens it with the reservation number
// (openFor); its list holds the free folio numbers as read when it opened.

#include "desktop/forms.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace hotel {

class frmGroupFolio : public Form {
    Q_OBJECT
public:
    frmGroupFolio();
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;

    // The reservation form's "Add &Group Folio": refuses an empty reservation
    // number, otherwise opens the dialog for it with its booked folio shown.
    static void openFor(const QString& reservationNo);

    void cmdSave_Click();    // "&Save Filio"
    void cmdCancel_Click();  // "&Folio Cancel"
    void cmdClose_Click();   // "C&lose"

    QLabel* lblResNo;
    QComboBox* cboFolio;
    QPushButton *cmdSave, *cmdCancel, *cmdClose;
};

}  // namespace hotel
