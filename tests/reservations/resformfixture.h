#pragma once
// The reservation form's helper for window tests, on top of the
// reservations' fixture (resfixture.h): a booking entered on the form.

#include "resfixture.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "reservations/windows/frmhotel1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>

class ReservationFormTest : public ReservationTest {
protected:
    // What the form prints goes nowhere (the window fixture closes the
    // previews and drops the handler after each test).
    void prepare() override
    {
        ReservationTest::prepare();
        hotel::report::setPrintHandler([](const hotel::report::ReportDocument&) { return true; });
    }

    // "&New" on the reservation form, then the fields a booking of one room needs.
    hotel::frmhotel1& newBooking(int room, const QDate& arrival, int nights,
                                 const QString& company = QStringLiteral("N/A"))
    {
        using namespace hotel;
        frmhotel1& f = form<frmhotel1>();
        f.cmdNew_Click();
        f.cboTitle->setCurrentText("MR.");
        f.txtLName->setText("SMITH");
        f.txtFName->setText("JOHN");
        f.cboBilling->setCurrentText("GUEST");
        f.cboPayMethod->setCurrentText("CASH");
        f.txtPassport->setText("P123");
        f.DTPicker1->setDate(arrival);
        f.txtNo_Night->setText(QString::number(nights));
        f.txtNo_Night_LostFocus();
        f.txtFlt->setText("N/A");
        f.txtfltETD->setText("N/A");
        f.cboNational->setCurrentText("UNITED KINGDOM");
        f.txtCompany->setCurrentIndex(f.txtCompany->findText(company));
        if (f.txtCaller->currentText().isEmpty())
            f.txtCaller_LostFocus();
        if (f.txtAddress->text().isEmpty())
            f.txtAddress->setText("john@example.org");
        if (f.txtPhone->text().isEmpty())
            f.txtPhone->setText("0170");
        f.cboRType->setCurrentText("DELUXE");
        f.cboRType_LostFocus();
        f.txtRoomNo->setText(QString::number(room));
        f.txtNoOfRoom->setText("1");
        f.txtEtd_LostFocus();
        if (f.txtRemarks->text().isEmpty())
            f.txtRemarks->setText("N/A");
        return f;
    }
};
