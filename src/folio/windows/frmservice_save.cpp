// The service entry form's save: the checks and the question while nothing
// is locked, the values handed to the posting save, its result shown after
// the transaction, then the receipt printed.

#include "frmservice.h"

#include "folio/handover.h"
#include "folio/moneyreceipt.h"
#include "folio/posting.h"
#include "folio/servicecharge.h"
#include "desktop/entry.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using namespace folio;

namespace {

void warnOnSave(const QString& text) { ui::msgBox(text, ui::Icon::Information, QStringLiteral("Warning")); }

QString groupRoomText(int room)
{
    return QLatin1Char(' ') + QString::number(room) + QStringLiteral("  is a group room, Room transfer not possible ... !!!");
}

QDate dateOfBox(const QString& text)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
    return d.isValid() ? d : G().BusinessDate;
}

}  // namespace

void frmservice::cmdSave_Click()
{
    // A day closed at another workstation meanwhile is said before anything
    // chosen or typed is refused, and before the question.
    if (!ui::dayStillOpen())
        return;
    PostingValues& v = postingValues();
    if (Option25->isChecked()) {
        warnOnSave(QStringLiteral("Please select a service then save ... !!!"));
        return;
    }
    if (ui::msgBox(QStringLiteral("Would you like to save it ... !!!"), ui::Icon::Information, QStringLiteral("Warning"),
                   ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    const bool transfer = v.PostServiceCode == QLatin1String("SPT05");
    if (transfer && StayGroupNo != 0) {
        warnOnSave(groupRoomText(postingRoom()));
        return;
    }
    if (transfer && v.TransferRoomGroupNo != 0) {
        warnOnSave(groupRoomText(v.TransferRoomNo));
        return;
    }
    const bool noServiceNeeded = Option8->isChecked() || Option23->isChecked() || Option12->isChecked();
    if (Text2->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please Enter Room No."), ui::Icon::Critical, QStringLiteral("Message"));
        focusTo(Text2);
        return;
    }
    if (Text9->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please select Service"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    if (txtbill->text().isEmpty() && !Option8->isChecked()) {
        ui::msgBox(QStringLiteral("Please Enter The Bill No."), ui::Icon::Information, QStringLiteral("Message"));
        focusTo(txtbill);
        return;
    }
    if (Text11->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please Enter Ammount"), ui::Icon::Critical, QStringLiteral("Message"));
        focusTo(Text11);
        return;
    }
    // A payment, paid-out or refund line carries money: 0 or less is no
    // such line. No amount is larger than the ledger keeps, never read as 0.
    // The amount is paid or charged in whole poisa; the service charge and
    // VAT the form works out from it keep their millionths (33.333 on 333.33).
    const bool moneyLine = Option8->isChecked() || Option12->isChecked() || Option3->isChecked();
    const std::optional<Money> typedAmount = entry::typedValue(Text11);
    if (!typedAmount)
        return;
    if (moneyLine && typedAmount->sign() <= 0) {
        ui::msgBox(amountRefusal(AmountFault::NotAboveZero, QStringLiteral("Amount")), ui::Icon::Information,
                   QStringLiteral("Message"));
        entry::focusField(Text11);
        return;
    }
    if (!entry::amountAccepted(Text16, QStringLiteral("Service"), AmountFloor::Any)
        || !entry::amountAccepted(Text15, QStringLiteral("VAT"), AmountFloor::Any))
        return;
    // The percentages the service charge and VAT are worked out from: one
    // that is no percentage ("10%", "1O") is refused naming its box, never
    // saved as a service charge of 0.
    if (!noServiceNeeded && (!entry::typedValue(txtSer) || !entry::typedValue(txtTax)))
        return;
    if (Text16->text().isEmpty() && !noServiceNeeded) {
        ui::msgBox(QStringLiteral("Please Add Service Charge"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    if (Text15->text().isEmpty() && !noServiceNeeded) {
        ui::msgBox(QStringLiteral("Please Add G.tax "), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }

    PostingData d;
    const std::optional<qint64> room = entry::typedWhole(Text2);
    if (!room)
        return;
    d.roomNo = int(*room);
    d.roomText = Text2->text();
    d.guestNames = Text3->toPlainText();
    d.passports = Text4->toPlainText();
    d.company = Text5->text();
    d.narration = Text9->text();
    d.date = dateOfBox(Text10->text());
    d.amountText = Text11->text();
    // Read whole, as their checks judged them: "1,500" is 1500, not 1.
    d.amount = *typedAmount;
    d.service = entry::boxAmount(Text16);
    d.tax = entry::boxAmount(Text15);
    d.billNo = txtbill->text();
    d.code = v.PostServiceCode;
    d.group = v.PostServiceGroup;
    d.adjustment = v.AdjustMode;
    d.payment = Option8->isChecked() && !v.AdjustMode;
    // A label the advance picker fills, not typed: its leading number is the advance.
    if (!entry::shownMoney(lblAdvanceRM).isZero())
        d.advanceDate = v.AdvanceRentDate;
    d.payWord = v.PayWord;
    d.settleSide = G().SettleSide;
    d.accountNo = v.PayAccountNo;
    d.accountName = v.PayAccountName;
    d.cardAccountName = G().CardAccountName;
    d.transferRoom = v.TransferRoomNo;
    d.receiptGuestName = G().MrGuestName;
    d.onAccountOf = G().MrOnAccountOf;
    d.receiptPayMode = G().MrPayMode;
    d.bankName = G().MrBankName;
    d.chequeDate = G().MrChequeDate;

    const PostingResult r = postToFolio(db(), clerkContext(), d);
    switch (r.kind) {
    case PostingResult::Saved: break;
    case PostingResult::NoStay:
        warnOnSave(QStringLiteral("Room %1 has no in-house guest, nothing is posted ...!!!").arg(r.room));
        return;
    case PostingResult::NoRouting:
        warnOnSave(QStringLiteral("Room %1 has no bill routing for \"%2\", nothing is posted ...!!!").arg(r.room).arg(d.group));
        return;
    case PostingResult::PayingGroupRoom:
    case PostingResult::ReceivingGroupRoom:
        warnOnSave(groupRoomText(r.room));
        return;
    case PostingResult::NoReceivingStay:
        warnOnSave(QStringLiteral("Room %1 has no in-house guest any more, the transfer is not posted ...!!!").arg(r.room));
        return;
    case PostingResult::NoSide:
        warnOnSave(QStringLiteral("Please choose the payment again in Payment Receive ...!!!"));
        return;
    case PostingResult::NoAccount:
        warnOnSave(QStringLiteral("The account of this payment is not in the account list, nothing is posted ...!!!"));
        return;
    case PostingResult::NotPoisa:
        ui::msgBox(entry::poisaRefusal(QStringLiteral("Amount")), ui::Icon::Information, QStringLiteral("Message"));
        entry::focusField(Text11);
        return;
    case PostingResult::ReceiptsUsedUp:
        warnOnSave(QStringLiteral("All %1 money receipt numbers of this day are used, nothing is posted ...!!!")
                 .arg(kLastReceiptSerial));
        return;
    }
    if (!r.receiptNo.isEmpty())
        printReceipt(r.receiptNo);
    v.AdjustMode = false;
    // The entry the note spoke of is saved, on the day it named.
    lblDateMoved->setVisible(false);
    ui::msgBox(QStringLiteral("Record has been saved successfully"), ui::Icon::None, QStringLiteral("Cofirmation"));
    lblAdvanceRM->setText(QStringLiteral("0"));
    cmdSave->setEnabled(false);
    Command6->setEnabled(true);
    // No charge chosen: the focus goes to the "none" choice, which selects
    // it, and its click moves the focus on to "&More" when that is enabled.
    focusTo(Option25);
    selectOption(Option25);
}

void frmservice::printReceipt(const QString& number) { report::ReportLaunch(CrystalReport1, receiptReport(number)); }

}  // namespace hotel
