#include "frmfrontrebillback.h"

#include "folio/splitpayment.h"
#include "desktop/controlevents.h"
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
    m_style = folio::olderRebillStyle();
    cboPay->clear();
    cboPay->addItems(m_style.modes);
    cbocharge->setEditable(true);
    dtpkdate = new QDateEdit(this);
    dtpkdate->setObjectName(QStringLiteral("dtpkdate"));
    dtpkdate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpkdate->setCalendarPopup(true);
    cmdShow = new QPushButton(QStringLiteral("&Show Data"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    if (auto* g = qobject_cast<QGridLayout*>(layout())) {
        g->addWidget(dtpkdate, 7, 0);
        g->addWidget(cmdShow, 7, 1);
    }
    auto* events = new ControlEvents(this);
    events->onFocusOut(cbocharge, [this] { ui::guarded([this] { cbocharge_LostFocus(); }); });
    // A typed account or room is an entry too.
    events->onEnter(cbocharge, [this] {
        if (!cbocharge->currentText().trimmed().isEmpty()) {
            cmdSave->setEnabled(true);
            cmdSave->setFocus();
        }
    });
    onClick(cmdShow, this, &frmFrontRebillBack::cmdShow_Click);
}

void frmFrontRebillBack::Form_Load()
{
    dtpkdate->setDate(G().BusinessDate);
    frmFrontRebill::Form_Load();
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
        return folio::split::transferRooms(d, 0);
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
            cbocharge->setEditText(QString());
            cbocharge->setFocus();
        }
        return;
    }
    if (!d.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ?"), {typed})) {
        ui::msgBox(QStringLiteral("This Company Name Is Not Exsist.\r\nPlease Put the Right Company Name.."),
                   ui::Icon::Information, QStringLiteral("COMPANY NAME"));
        cbocharge->setEditText(QString());
        cbocharge->setFocus();
    }
}

}  // namespace hotel
