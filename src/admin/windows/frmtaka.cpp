/*
 * Shows the stored rates as editable text and sends them back in three separate saves, one per
 * button. Form_Load fills the boxes; each save button first asks whether the business day is still
 * open, then passes the texts on and gives the result to answer(). That method turns a refusal
 * into a message and puts the cursor in the box concerned, and only its true lets the caller write
 * a status note and disable the button. Refresh stands apart: it uses none of the boxes.
 */
#include "frmtaka.h"

#include "desktop/formkit.h"
#include "desktop/statusnote.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using admin::RateField;
using admin::RateSaveResult;

// The boxes and buttons are made as children of the form and pass to Frame1 or Frame2 when that
// frame's layout takes them. Each layout must therefore be installed on its frame, as its
// constructor does, for the widgets to end up inside it.
frmtaka::frmtaka(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmtaka"));
    setWindowTitle(QStringLiteral("Change $, Servece, Tax..."));

    Text1 = formkit::line(this, "Text1");
    Text2 = formkit::line(this, "Text2");
    Text3 = formkit::line(this, "Text3");
    TextSer = formkit::line(this, "TextSer");
    TextTax = formkit::line(this, "TextTax");
    cmdUpdate = formkit::button(this, "cmdUpdate", "&Dollar Update");
    cmdRefresh = formkit::button(this, "cmdRefresh", "Refresh");
    cmdSrvTaxUpdate = formkit::button(this, "cmdSrvTaxUpdate", "Frontoffice Update");
    cmdRestUpdate = formkit::button(this, "cmdRestUpdate", "Restaurant Update");
    cmdClose = formkit::button(this, "cmdClose", "C&lose");

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QGridLayout(Frame1);
    f1->addWidget(new QLabel(QStringLiteral("Rate $ = Tk."), Frame1), 0, 0);
    f1->addWidget(Text1, 0, 1);
    f1->addWidget(cmdUpdate, 0, 2);
    f1->addWidget(cmdRefresh, 0, 3);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(Frame2);
    // A doubled ampersand shows as one, as in every caption of the program.
    f2->addWidget(new QLabel(QStringLiteral("Frontoffice Service Charge & Tax"), Frame2), 0, 0, 1, 5);
    f2->addWidget(new QLabel(QStringLiteral("Service"), Frame2), 1, 0);
    f2->addWidget(Text2, 1, 1);
    f2->addWidget(new QLabel(QStringLiteral("Tax"), Frame2), 1, 2);
    f2->addWidget(Text3, 1, 3);
    f2->addWidget(cmdSrvTaxUpdate, 1, 4);
    f2->addWidget(new QLabel(QStringLiteral("Restaurant Service Charge & Tax"), Frame2), 2, 0, 1, 5);
    f2->addWidget(new QLabel(QStringLiteral("Service"), Frame2), 3, 0);
    f2->addWidget(TextSer, 3, 1);
    f2->addWidget(new QLabel(QStringLiteral("Tax"), Frame2), 3, 2);
    f2->addWidget(TextTax, 3, 3);
    f2->addWidget(cmdRestUpdate, 3, 4);
    f2->addWidget(cmdClose, 4, 4);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Frame1);
    lay->addWidget(Frame2);

    onClick(cmdUpdate, this, &frmtaka::cmdUpdate_Click);
    onClick(cmdRefresh, this, &frmtaka::cmdRefresh_Click);
    onClick(cmdSrvTaxUpdate, this, &frmtaka::cmdSrvTaxUpdate_Click);
    onClick(cmdRestUpdate, this, &frmtaka::cmdRestUpdate_Click);
    onClick(cmdClose, this, &frmtaka::cmdClose_Click);
}

// Text1 to Text3 come from the front-office part of the stored rates, TextSer and TextTax from the
// restaurant part. Both parts come from one readRates call.
void frmtaka::Form_Load()
{
    // 1000 twips below the top of the main window's area, centred.
    CenterForm(this, 67);
    const admin::StoredRates s = admin::readRates(db());
    Text1->setText(s.frontOffice.rate);
    Text2->setText(s.frontOffice.service);
    Text3->setText(s.frontOffice.tax);
    TextSer->setText(s.restaurant.service);
    TextTax->setText(s.restaurant.tax);
}

// Hands the texts over as typed, untrimmed and unparsed. A value that is refused comes back to
// answer() as a BadValue with its field.
admin::RateTexts frmtaka::frontOfficeTexts() const { return {Text1->text(), Text2->text(), Text3->text()}; }

// Saved returns before any message, and RowMissing moves no cursor, since no typed value is at
// fault. Only BadValue goes on to the second switch, which turns the field into a message and the
// box to correct.
bool frmtaka::answer(const RateSaveResult& r)
{
    switch (r.kind) {
    case RateSaveResult::Saved: return true;
    case RateSaveResult::RowMissing:
        ui::msgBox(QStringLiteral("The rate settings row is missing from the database; nothing was saved ...!!!"),
                   ui::Icon::Critical, QStringLiteral("Warning"));
        return false;
    case RateSaveResult::BadValue: break;
    }
    QString text;
    QLineEdit* at = nullptr;
    const QString percent = QStringLiteral(" must be a number from 0 to 100, nothing was saved ...!!!");
    switch (r.field) {
    case RateField::DollarRate:
        text = QStringLiteral("The Doller rate must be a number above 0 and below 10000, nothing was saved ...!!!");
        at = Text1;
        break;
    case RateField::Service:
        text = QStringLiteral("The Frontoffice service charge") + percent;
        at = Text2;
        break;
    case RateField::Tax:
        text = QStringLiteral("The Frontoffice VAT") + percent;
        at = Text3;
        break;
    case RateField::RestaurantService:
        text = QStringLiteral("The Restaurant service charge") + percent;
        at = TextSer;
        break;
    case RateField::RestaurantTax:
        text = QStringLiteral("The Restaurant tax") + percent;
        at = TextTax;
        break;
    case RateField::None: break;
    }
    ui::msgBox(text, ui::Icon::Information, QStringLiteral("Warning"));
    // The pointer is still null when the result names no field. Otherwise the refused text is
    // selected, so the next key typed replaces it.
    if (at) {
        at->setFocus();
        at->selectAll();
    }
    return false;
}

void frmtaka::cmdUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    RateSaveResult r;
    {
        // The inner block ends the BusyPointer before answer() can open a message box.
        BusyPointer busy;
        r = admin::saveDollarRate(db(), frontOfficeTexts(), variantText(G().UserId), G().BusinessDate);
    }
    if (answer(r)) {
        ui::statusNote(QStringLiteral("Saved: the dollar rate %1").arg(Text1->text().trimmed()));
        // A refused value leaves the button enabled, so the clerk can correct the box and press
        // again.
        cmdUpdate->setEnabled(false);
    }
}

void frmtaka::cmdSrvTaxUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // All three front-office texts travel together, so the text in the dollar rate box is handed
    // over here too, along with the user and the business date.
    if (answer(admin::saveFrontOfficeRates(db(), frontOfficeTexts(), variantText(G().UserId), G().BusinessDate))) {
        ui::statusNote(QStringLiteral("Saved: the front office service charge %1 % and VAT %2 %")
                           .arg(Text2->text().trimmed(), Text3->text().trimmed()));
        cmdSrvTaxUpdate->setEnabled(false);
    }
}

void frmtaka::cmdRestUpdate_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // Only the two texts of the restaurant row are passed; unlike the front-office saves, this
    // call takes neither the user nor the business date.
    if (answer(admin::saveRestaurantRates(db(), {TextSer->text(), TextTax->text()}))) {
        ui::statusNote(QStringLiteral("Saved: the restaurant service charge %1 % and tax %2 %")
                           .arg(TextSer->text().trimmed(), TextTax->text().trimmed()));
        cmdRestUpdate->setEnabled(false);
    }
}

// Stores no typed value and does not ask whether the day is open. The message stands after the
// call, so an exception from refreshMarketingOffers skips it.
void frmtaka::cmdRefresh_Click()
{
    {
        BusyPointer busy;
        admin::refreshMarketingOffers(db());
    }
    ui::msgBox(QStringLiteral("Marketing Offer is updated ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
    cmdClose->setFocus();
}

void frmtaka::cmdClose_Click() { Unload(); }

}  // namespace hotel
