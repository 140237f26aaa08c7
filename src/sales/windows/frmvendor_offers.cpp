// The Offer tab of frmVendor: the company's negotiated room rates, the four
// figures that follow one another (sales/offers.h) and the password-checked
// update.

#include "frmvendor.h"
#include "desktop/entry.h"

#include "core/globals.h"
#include "desktop/linepick.h"
#include "core/helpers.h"
#include "desktop/formkit.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace hotel {

using sales::OfferResult;
using ui::Icon;

namespace {

QString plainNumber(const QVariant& v) { return v.isNull() ? QString() : Money::fromSql(v).toString(); }

}  // namespace

sales::OfferBoxes frmVendor::offerBoxes() const
{
    return {txtOfferDiscount->text(), txtOfferDisPercent->text(), txtAfterDiscount->text(), txtOfferRateTk->text()};
}

void frmVendor::setOfferBoxes(const sales::OfferBoxes& b)
{
    txtOfferDiscount->setText(b.percent);
    txtOfferDisPercent->setText(b.amount);
    txtAfterDiscount->setText(b.newRate);
    txtOfferRateTk->setText(b.taka);
}

static sales::OfferFields offerFields(const frmVendor& f)
{
    return {f.cboServiceName->currentText(), f.txtOfferDiscount->text(), f.txtOfferDisPercent->text(),
            f.DTPOfferStartDate->date(),     f.DTPOfferEndDate->date(),  f.txtOfferDescription->text()};
}

// ---------------------------------------------------------------- the figures

void frmVendor::roomTypeChosen(bool picked)
{
    const QString type = cboServiceName->currentText();
    if (type.isEmpty())
        return;
    if (const std::optional<Money> rack = sales::rackRate(db(), type)) {
        lblRackRate->setText(rack->toString());
        txtOfferRateTk->setText(sales::rackInTaka(*rack, DollarRate));
    }
    if (picked)
        txtOfferDiscount->setFocus();
}

void frmVendor::cboServiceName_Change()
{
    // A text that names a listed room type is that item: the list then takes
    // no leaving of the box for a pick, which would move the focus and set
    // the Taka rate over the figures of the offer on screen.
    const int item = cboServiceName->findText(cboServiceName->currentText(), Qt::MatchExactly);
    if (item >= 0 && item != cboServiceName->currentIndex()) {
        const QSignalBlocker quiet(cboServiceName);
        cboServiceName->setCurrentIndex(item);
    }
    roomTypeChosen(false);
}
void frmVendor::cboServiceName_Click() { roomTypeChosen(true); }

namespace {

std::optional<Money> rackOf(const QComboBox* type)
{
    if (type->currentText().trimmed().isEmpty())
        return std::nullopt;
    return sales::rackRate(db(), type->currentText());
}

// A figure left holding no number of its box works nothing out: it is
// refused as the save refuses it, and the clerk corrects it in place.
bool figureReads(QLineEdit* box)
{
    const QString refusal = entry::typedRefusal(box);
    if (refusal.isEmpty())
        return true;
    ui::msgBox(refusal, Icon::Information, QStringLiteral("Warning"));
    entry::focusField(box);
    return false;
}

}  // namespace

void frmVendor::txtOfferDiscount_LostFocus()
{
    if (!figureReads(txtOfferDiscount))
        return;
    sales::OfferBoxes b = offerBoxes();
    sales::fromPercent(b, rackOf(cboServiceName), sales::boxNumber(lblRackRate->text()), DollarRate);
    setOfferBoxes(b);
}

void frmVendor::prcRecalcFromAmount()
{
    if (!figureReads(txtOfferDisPercent))
        return;
    sales::OfferBoxes b = offerBoxes();
    const bool agrees = sales::fromAmount(b, sales::boxNumber(lblRackRate->text()), DollarRate);
    setOfferBoxes(b);
    if (agrees)
        txtOfferDescription->setFocus();
}

void frmVendor::prcRecalcFromNewRate()
{
    if (!figureReads(txtAfterDiscount))
        return;
    sales::OfferBoxes b = offerBoxes();
    sales::fromNewRate(b, rackOf(cboServiceName), DollarRate);
    setOfferBoxes(b);
}

void frmVendor::txtOfferDisPercent_LostFocus() { prcRecalcFromAmount(); }
void frmVendor::txtAfterDiscount_LostFocus() { prcRecalcFromNewRate(); }

void frmVendor::txtOfferRateTk_LostFocus()
{
    if (!figureReads(txtOfferRateTk))
        return;
    sales::OfferBoxes b = offerBoxes();
    sales::fromTaka(b, rackOf(cboServiceName), DollarRate);
    setOfferBoxes(b);
}

// ---------------------------------------------------------------- the buttons

void frmVendor::cmdOfferOk_Click()
{
    if (txtSearchOffer->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Plase Insert Company Name"), Icon::Information, QStringLiteral("Search"));
        return;
    }
    const sales::OfferList l = sales::listOffers(db(), txtSearchOffer->text());
    if (!l.found)
        ui::msgBox(QStringLiteral("Record not found"), Icon::None, QString());
    lstViewOffer->clear();
    const RecordSet& rows = l.rows;
    for (int i = 0; i < rows.rowCount(); ++i) {
        auto date = [](const QVariant& v) { return v.isNull() ? QString() : ShortDate(variantDate(v)); };
        new QTreeWidgetItem(lstViewOffer, {l.shortName, variantText(rows.at(i, "SType")), date(rows.at(i, "FromDate")),
                                           date(rows.at(i, "ToDate")), plainNumber(rows.at(i, "DisPct")),
                                           plainNumber(rows.at(i, "DisAmount")), variantText(rows.at(i, "DisID")),
                                           variantText(rows.at(i, "Desription"))});
    }
    // Edit takes the offer the list stands on.
    formkit::standOnFirstLine(lstViewOffer);
    txtSearchOffer->setEnabled(false);
    cmdOfferOk->setEnabled(false);
    // Update for the marketing right or the company's stored reference user.
    cmdOfferUpdate->setEnabled(sales::mayUpdateOffers(db(), l.vid, variantText(G().UserId)));
}

void frmVendor::cmdOfferNew_Click()
{
    prcEnableOfferFields(true);
    cmdOfferNew->setEnabled(false);
    cmdOfferUpdate->hide();
    cmdOfferSave->setEnabled(true);
    cboServiceName->setFocus();
}

void frmVendor::cmdOfferCancel_Click()
{
    txtSearchOffer->setEnabled(true);
    txtSearchOffer->clear();
    cmdOfferOk->setEnabled(true);
    cmdOfferNew->setEnabled(true);
    cmdOfferEdit->setEnabled(true);
    lstViewOffer->clear();
    formkit::emptyList(cboServiceName);
    for (QLineEdit* e : {txtOfferDiscount, txtOfferDisPercent, txtOfferRateTk, txtAfterDiscount, txtOfferDescription,
                         txtPW})
        e->clear();
    lblRackRate->clear();
}

void frmVendor::lstViewOffer_Click() { prcEnableOfferFields(true); }

void frmVendor::cmdOfferEdit_Click()
{
    prcEnableOfferFields(true);
    QTreeWidgetItem* line = lstViewOffer->currentItem();
    if (!line)
        return;
    cboServiceName->setEditText(line->text(1));
    roomTypeChosen(false);
    const QDate from = QDate::fromString(line->text(2), shortDateFormat());
    const QDate to = QDate::fromString(line->text(3), shortDateFormat());
    if (from.isValid())
        DTPOfferStartDate->setDate(from);
    if (to.isValid())
        DTPOfferEndDate->setDate(to);
    txtOfferDiscount->setText(line->text(4));
    txtOfferDisPercent->setText(line->text(5));
    txtOfferid->setText(line->text(6));
    txtOfferDescription->setText(line->text(7));
    sales::OfferBoxes b = offerBoxes();
    sales::forEdit(b, sales::boxNumber(lblRackRate->text()), DollarRate);
    setOfferBoxes(b);
    cmdOfferUpdate->show();
    cmdOfferEdit->setEnabled(false);
    cboServiceName->setEnabled(true);
    cboServiceName->setFocus();
    // The amount follows the stored percent and today's rack rate.
    txtOfferDiscount_LostFocus();
}

void frmVendor::cmdOfferSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    const OfferResult r = sales::saveOffer(db(), txtSearchOffer->text(), offerFields(*this));
    switch (r.kind) {
    case OfferResult::Saved:
        ui::msgBox(QStringLiteral("Company offer Save Successfully"), Icon::None, QStringLiteral("SAVE"));
        prcEnableOfferFields(false);
        break;
    case OfferResult::NoCompany: ui::msgBox(sales::offerMessage(r), Icon::None, QString()); break;
    default:
        // The entry stays for correction.
        ui::msgBox(sales::offerMessage(r), Icon::Information, QStringLiteral("Warning"));
        return;
    }
    cmdOfferOk_Click();
    cmdOfferNew->setEnabled(true);
    cmdOfferSave->setEnabled(false);
}

void frmVendor::cmdOfferUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    const OfferResult r = sales::updateOffer(db(), entry::shownWhole(txtOfferid), offerFields(*this),
                                             offerBoxes(), variantText(G().UserId), txtPW->text(), G().UserPassword);
    // A wrong or empty password writes nothing and leaves the tab in edit mode, silently.
    if (r.kind == OfferResult::WrongPassword)
        return;
    if (r.kind != OfferResult::Updated) {
        ui::msgBox(sales::offerMessage(r), Icon::Information, QStringLiteral("Warning"));
        return;
    }
    ui::msgBox(QStringLiteral("Record Update Successfully"), Icon::None, QStringLiteral("Update"));
    txtPW->clear();
    cmdOfferOk_Click();
    cmdOfferUpdate->hide();
    cmdOfferEdit->setEnabled(true);
}

void frmVendor::cmdOfferExit_Click() { Unload(); }

}  // namespace hotel
