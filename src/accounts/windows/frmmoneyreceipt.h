/*
 * The window that finds money receipts by date or by typed text and reprints one. The option
 * handlers open the matching input, a search fills ListPesk, and its current line feeds both the
 * labels and the preview.
 */
#pragma once

#include "desktop/forms.h"
#include <QVariant>
class QLabel;
class QLineEdit;
class QListWidget;
class QDateEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmMoneyReceipt : public Form {
    Q_OBJECT
public:
    frmMoneyReceipt(QWidget* parent = nullptr);
    void Form_Load() override;

    QRadioButton *OptDate, *OptMRNo, *OptRegistration, *OptReservation;
    QLineEdit* txtSearch;
    QDateEdit* DTPdate;
    QPushButton* cmdSearch;
    QListWidget* ListPesk;
    QLabel *lblTaka, *lblPayMode, *lblUserId;
    QPushButton *cmdpreview, *cmdClose;

    void OptDate_Click();
    void OptText_Click();   // MR No., By Registration, By Reservation
    void cmdSearch_Click();
    // Also called by cmdSearch_Click for the first line found.
    void ListPesk_Click();
    void cmdpreview_Click();
    void cmdClose_Click();
};

}  // namespace hotel
