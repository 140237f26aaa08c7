// The Contact Person tab of frmVendor.

#include "frmvendor.h"
#include "desktop/entry.h"

#include "core/globals.h"
#include "desktop/linepick.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "sales/contacts.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace hotel {

using sales::ContactResult;
using ui::Icon;

namespace {

sales::ContactFields contactFields(const frmVendor& f)
{
    return {f.txtConName->text(),  f.txtDesg->text(),     f.txtConMoblile->text(),
            f.txtConPhone->text(), f.txtConEmail->text(), f.dtpDOB->date()};
}

}  // namespace

void frmVendor::cmdOk_Click()
{
    if (txtVendorNo->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Plase write company register name "), Icon::None, QString());
        return;
    }
    const sales::ContactList l = sales::listContacts(db(), txtVendorNo->text());
    if (!l.found)
        ui::msgBox(QStringLiteral("Record Not Found"), Icon::None, QString());
    LV2->clear();
    // The list's columns, each read by its name; the birth date as a short date.
    for (const RecordRow& row : l.rows.each()) {
        QStringList cols;
        for (const char* column : {"Name", "Desig", "Mobile", "HPhone", "Email", "DOB", "ID"}) {
            const QString name = QString::fromLatin1(column);
            cols << (name == QLatin1String("DOB") ? (row.isNull(name) ? QString() : ShortDate(row.date(name)))
                                                  : row.text(name));
        }
        new QTreeWidgetItem(LV2, cols);
    }
    // Edit takes the contact the list stands on.
    formkit::standOnFirstLine(LV2);
    txtVendorNo->setEnabled(false);
    cmdOk->setEnabled(false);
}

void frmVendor::cmdConNew_Click()
{
    prcEnableContactFields(true);
    cmdConSave->setEnabled(true);
    cmdConUpdate->hide();
    cmdConNew->setEnabled(false);
    txtConName->setFocus();
}

void frmVendor::cmdConSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    const sales::ContactFields c = contactFields(*this);
    const ContactResult r = sales::saveContact(db(), c, txtRegName->text(), txtFullName->text());
    switch (r.kind) {
    case ContactResult::Saved: break;
    case ContactResult::DuplicateMobile:
        ui::msgBox(sales::contactMessage(r, c), Icon::Information, QStringLiteral("Warning"));
        return;
    default:
        ui::msgBox(sales::contactMessage(r, c), Icon::None, QString());
        return;
    }
    ui::msgBox(QStringLiteral("Contact Person Save Successfully"), Icon::None, QStringLiteral("SAVE"));
    cmdOk_Click();
    prcEnableContactFields(false);
    cmdConSave->setEnabled(false);
    cmdConNew->setEnabled(true);
    cmdConNext->setFocus();
}

void frmVendor::cmdConEdit_Click()
{
    prcEnableContactFields(true);
    if (QTreeWidgetItem* line = LV2->currentItem()) {
        txtConName->setText(line->text(0));
        txtDesg->setText(line->text(1));
        txtConMoblile->setText(line->text(2));
        txtConPhone->setText(line->text(3));
        txtConEmail->setText(line->text(4));
        const QDate dob = QDate::fromString(line->text(5), shortDateFormat());
        if (dob.isValid())
            dtpDOB->setDate(dob);
        txtconId->setText(line->text(6));
    }
    cmdConEdit->setEnabled(false);
    cmdConUpdate->show();
    cmdConUpdate->setFocus();
}

void frmVendor::cmdConUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    const sales::ContactFields c = contactFields(*this);
    const ContactResult r = sales::updateContact(db(), entry::shownWhole(txtconId), c, variantText(G().UserId));
    switch (r.kind) {
    case ContactResult::Updated: break;
    case ContactResult::NotOwner:
        ui::msgBox(sales::contactMessage(r, c), Icon::Information, QStringLiteral("Warning"));
        cmdConCancel->setFocus();
        return;
    default:
        ui::msgBox(sales::contactMessage(r, c), Icon::Information, QStringLiteral("Warning"));
        return;
    }
    ui::msgBox(QStringLiteral("Record Update Successfully"), Icon::None, QStringLiteral("Update"));
    cmdConEdit->setEnabled(true);
    cmdConUpdate->hide();
    cmdOk_Click();
}

void frmVendor::cmdConCancel_Click()
{
    prcEnableContactFields(false);
    txtVendorNo->setEnabled(true);
    cmdOk->setEnabled(true);
    cmdConNew->setEnabled(true);
    cmdConEdit->setEnabled(true);
    LV2->clear();
    for (QLineEdit* e : {txtVendorNo, txtConName, txtDesg, txtConPhone, txtConMoblile, txtConEmail, txtConRemark})
        e->clear();
    // The contact chosen by Edit is let go: an Update now would write the
    // emptied boxes over it.
    cmdConUpdate->hide();
    txtconId->clear();
}

void frmVendor::cmdConNext_Click()
{
    SSTab1->setCurrentIndex(2);
    txtSearchOffer->setText(txtFullName->text());
    cmdOfferNew->setEnabled(true);
    cmdOfferNew->setFocus();
}

void frmVendor::cmdConExit_Click() { Unload(); }

}  // namespace hotel
