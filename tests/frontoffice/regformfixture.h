#pragma once
// The registration form's helpers for window tests, on top of the
// registration fixture (fofixture.h): the "Mode of Payments" dialog answered
// and a walk-in filled on the form as a clerk would.

#include "fofixture.h"
#include "desktop/forms.h"
#include "frontoffice/windows/frmhotel2.h"
#include "frontoffice/windows/frmhservice.h"
#include "frontoffice/windows/frmrlist.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimeEdit>

// On any fixture built on FrontOfficeTest (the profile tests' too).
template <class Base>
class WithRegistrationForm : public Base {
protected:
    // Answers the next modal "Mode of Payments" dialog with Company or Guest Bill.
    void answerModeOfPayment(bool company)
    {
        this->prompts.onDialog([company](QDialog& d) {
            auto& s = dynamic_cast<hotel::frmhService&>(d);
            if (company)
                s.Option1_Click();
            else
                s.Option2_Click();
            s.Command1_Click();
            return int(QDialog::Accepted);
        });
    }

    // A new walk-in on the registration form with the room taken from the
    // vacant-room list and the mode of payment set, ready for "&Check In".
    hotel::frmhotel2& walkIn(int room, const QString& last = QStringLiteral("SMITH"),
                             const QString& first = QStringLiteral("JOHN"), bool company = false)
    {
        hotel::frmhotel2& f = hotel::form<hotel::frmhotel2>();
        f.cmdNew_Click();
        f.txt1[0]->setText(last);
        f.txt1[1]->setText(first);
        f.cboTitle->setCurrentText(QStringLiteral("MR."));
        f.txt1[2]->setText(QStringLiteral("P1234567"));
        f.Combo1->setCurrentText(QStringLiteral("UNITED KINGDOM"));
        f.Combo2->setCurrentText(QStringLiteral("WALK-IN"));  // a new registration starts with none
        f.dtpBirthDate->setDate(QDate(1980, 3, 5));
        f.txt1[14]->setText(QStringLiteral("3"));
        f.txt1_LostFocus(14);
        hotel::frmrlist& list = hotel::form<hotel::frmrlist>();
        for (int i = 0; i < list.List1->count(); ++i)
            if (hotel::frmrlist::roomOfLine(list.List1->item(i)->text()) == room)
                list.List1->setCurrentRow(i);
        list.cmdOk_Click();
        f.cboPerson->setCurrentText(QStringLiteral("2"));
        f.Option1->setChecked(true);
        answerModeOfPayment(company);
        f.Option1_Click();
        return f;
    }
};

using RegistrationFormTest = WithRegistrationForm<FrontOfficeTest>;
