#include "frmfrontrebillback.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hotel {

frmFrontRebillBack::frmFrontRebillBack()
{
    setObjectName(QStringLiteral("frmFrontRebillBack"));
    // This form knows the line's date box as txtDate.
    txtdate->setObjectName(QStringLiteral("txtDate"));
    m_style = folio::olderRebillStyle();
    cboPay->clear();
    cboPay->addItems(m_style.modes);
    cbocharge->setEditable(true);
    // Refilled for a pay mode, the box holds nothing: a name typed into it is
    // the name alone, and no account is charged that the clerk did not pick.
    m_chargeToFirstChosen = false;
    dtpkdate = formkit::dateBox(this, "dtpkdate");
    cmdShow = new QPushButton(QStringLiteral("&Show Data"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    if (auto* g = qobject_cast<QGridLayout*>(layout())) {
        g->addWidget(dtpkdate, 7, 0);
        g->addWidget(cmdShow, 7, 1);
    }
    formkit::onLeave(cbocharge, [this] { cbocharge_LostFocus(); }, formkit::asField);
    // A typed account or room is an entry too.
    formkit::onEnter(cbocharge, [this] {
        if (!cbocharge->currentText().trimmed().isEmpty()) {
            cmdSave->setEnabled(true);
            cmdSave->setFocus();
        }
    }, formkit::asField);
    onClick(cmdShow, this, &frmFrontRebillBack::cmdShow_Click);
}

void frmFrontRebillBack::Form_Load()
{
    dtpkdate->setDate(G().BusinessDate);
    frmFrontRebill::Form_Load();
    // Its list lists any day: a business date without payment lines leaves
    // it open for the lines "&Show Data" brings.
    DataGrid1->setEnabled(true);
    // The room search is where the clerk starts: the window opens there.
    txtRoomSearch->setFocus();
}

void frmFrontRebillBack::cmdShow_Click() { list(dtpkdate->date(), 0); }

std::optional<QStringList> frmFrontRebillBack::chargeToItems(const QString& mode)
{
    Database& d = db();
    if (mode == QLatin1String("Card"))
        return folio::rebillBackCardAccounts(d);
    if (mode == QLatin1String("Com"))
        return folio::rebillBackCompanyAccounts(d);
    if (mode == QLatin1String("RT"))
        return folio::rebillBackRooms(d);
    return std::nullopt;
}

void frmFrontRebillBack::cbocharge_LostFocus()
{
    const QString typed = cbocharge->currentText().trimmed();
    if (typed.isEmpty())
        return;
    bool number = false;
    const int room = typed.toInt(&number);
    Database& d = db();
    if (number) {
        // The room as typed, whole.
        if (!d.exists(QStringLiteral("SELECT 1 FROM rlist WHERE Room_No = ? AND Gust = 1"), {room})) {
            ui::msgBox(QStringLiteral("This Room no. is not Exsist or Checked Out."), ui::Icon::Information,
                       QStringLiteral("EMPTY"));
            formkit::emptyList(cbocharge);
            cbocharge->setFocus();
        }
        return;
    }
    // The account name as typed: a blank before or after it makes it no
    // account's name.
    if (!d.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ?"), {cbocharge->currentText()})) {
        ui::msgBox(QStringLiteral("This Company Name Is Not Exsist.\r\nPlease Put the Right Company Name.."),
                   ui::Icon::Information, QStringLiteral("COMPANY NAME"));
        formkit::emptyList(cbocharge);
        cbocharge->setFocus();
    }
}

}  // namespace hotel
