/*
 * Finds money receipts, shows the amount, payment mode and receiving user of the chosen one, and
 * prints it again. The search option decides which input is open, the date or the text box;
 * findReceipts gets both, with the kind of search. Each list line carries its receipt number, and
 * receiptNoOfLine takes it out again for the details and for the preview, so the form keeps no
 * receipt of its own. A search picks its first line, so details appear without a click.
 */
#include "frmmoneyreceipt.h"

#include "ledgerpieces.h"
#include "accounts/desk/guestledger.h"
#include "accounts/desk/receiptsearch.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"
#include "folio/moneyreceipt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using namespace formkit;
using namespace accounts::pieces;

frmMoneyReceipt::frmMoneyReceipt(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmMoneyReceipt"));
    setWindowTitle(QStringLiteral("Money Receipt Search ..."));
    // At the top of the main window's work area, centred across it.
    setPlacement(Placement::TopCentre);
    OptDate = make<QRadioButton>(this, "OptDate", QStringLiteral("By Date"));
    OptMRNo = make<QRadioButton>(this, "OptMRNo", QStringLiteral("MR No."));
    OptRegistration = make<QRadioButton>(this, "OptRegistration", QStringLiteral("By Registration"));
    OptReservation = make<QRadioButton>(this, "OptReservation", QStringLiteral("By Reservation"));
    optionGroup(this, {OptDate, OptMRNo, OptRegistration, OptReservation});
    txtSearch = make<QLineEdit>(this, "txtSearch");
    DTPdate = dateBox(this, "DTPdate");
    cmdSearch = make<QPushButton>(this, "cmdSearch", QStringLiteral("&Search"));
    ListPesk = make<QListWidget>(this, "ListPesk");
    lblTaka = make<QLabel>(this, "lblTaka");
    lblPayMode = make<QLabel>(this, "lblPayMode");
    lblUserId = make<QLabel>(this, "lblUserId");
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("&Preview"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* g = new QGridLayout(this);
    int c = 0;
    for (QRadioButton* o : {OptDate, OptMRNo, OptRegistration, OptReservation})
        g->addWidget(o, 0, c++);
    g->addWidget(txtSearch, 1, 0, 1, 2);
    g->addWidget(DTPdate, 1, 2);
    g->addWidget(cmdSearch, 1, 3);
    g->addWidget(ListPesk, 2, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Taka :"), this), 3, 0);
    g->addWidget(lblTaka, 3, 1);
    g->addWidget(lblPayMode, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Received By"), this), 4, 0);
    g->addWidget(lblUserId, 4, 1);
    g->addWidget(cmdpreview, 5, 2);
    g->addWidget(cmdClose, 5, 3);
    onSignal(OptDate, &QRadioButton::clicked, this, [this] { OptDate_Click(); });
    // The three text searches open the same box and differ only when cmdSearch_Click reads the
    // options, so one handler serves them.
    for (QRadioButton* o : {OptMRNo, OptRegistration, OptReservation})
        onSignal(o, &QRadioButton::clicked, this, [this] { OptText_Click(); });
    onClick(cmdSearch, this, &frmMoneyReceipt::cmdSearch_Click);
    // A line chosen by a click or by the keys shows its receipt.
    formkit::onPick(ListPesk, guardedCall(this, &frmMoneyReceipt::ListPesk_Click));
    onClick(cmdpreview, this, &frmMoneyReceipt::cmdpreview_Click);
    onClick(cmdClose, this, &frmMoneyReceipt::cmdClose_Click);
}

void frmMoneyReceipt::Form_Load()
{
    DTPdate->setDate(G().BusinessDate);
    // setChecked does not emit clicked, so OptDate_Click, which would close the text box and move
    // the focus, does not run here.
    OptDate->setChecked(true);
    txtSearch->setEnabled(true);
}

void frmMoneyReceipt::OptDate_Click()
{
    txtSearch->setEnabled(false);
    DTPdate->setEnabled(true);
    DTPdate->setFocus();
}

// Disabling an input does not empty it: a date or text entered earlier is still there when its
// option is clicked again.
void frmMoneyReceipt::OptText_Click()
{
    DTPdate->setEnabled(false);
    txtSearch->setEnabled(true);
    txtSearch->setFocus();
}

void frmMoneyReceipt::cmdSearch_Click()
{
    const accounts::ReceiptSearch by = OptDate->isChecked() ? accounts::ReceiptSearch::ByDate
        : OptMRNo->isChecked()                              ? accounts::ReceiptSearch::ByOnAccountOf
                                                            : accounts::ReceiptSearch::ByRegistration;
    const QStringList lines = accounts::findReceipts(db(), by, txtSearch->text(), DTPdate->date());
    ListPesk->clear();
    ListPesk->addItems(lines);
    // A lone "0" is not a receipt line; it is left unselected and no details are read for it.
    if (lines.size() == 1 && lines.first() == QLatin1String("0"))
        return;
    // With no lines at all there is no row 0, the current item stays null and ListPesk_Click
    // returns at once.
    ListPesk->setCurrentRow(0);
    ListPesk_Click();
}

void frmMoneyReceipt::ListPesk_Click()
{
    // The list emptied for a new search chooses nothing.
    if (!ListPesk->currentItem())
        return;
    const QString no = accounts::receiptNoOfLine(ListPesk->currentItem()->text());
    // A number of "0" stands for no receipt, so the labels are emptied rather than left showing
    // the line chosen before.
    if (no == QLatin1String("0")) {
        lblTaka->clear();
        lblPayMode->clear();
        lblUserId->clear();
        return;
    }
    const accounts::ReceiptDetail d = accounts::receiptDetail(db(), no);
    if (!d.found)
        return;
    lblTaka->setText(d.taka);
    lblPayMode->setText(d.payMode);
    lblUserId->setText(d.userId);
}

void frmMoneyReceipt::cmdpreview_Click()
{
    // The number is read from the list at the click, not remembered from ListPesk_Click, so the
    // highlighted line is the one printed. With no line chosen the report is requested with an
    // empty number.
    const QString no = ListPesk->currentItem() ? accounts::receiptNoOfLine(ListPesk->currentItem()->text()) : QString();
    launch(folio::receiptReport(no));
}

void frmMoneyReceipt::cmdClose_Click() { Unload(); }

}  // namespace hotel
