/*
 * Offers four meal periods and adds the chosen one to the narration already in the service entry
 * form. Unlike the phone picker it sets no charge code: the choice lives in PickedText alone until
 * the close reads it.
 */
#include "frmrestaurant.h"

#include "frmservice.h"
#include "folio/narration.h"
#include "desktop/formkit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using namespace folio;

frmRestaurant::frmRestaurant()
{
    setWindowTitle(QStringLiteral("Options"));
    auto* v = new QVBoxLayout(this);
    QRadioButton** buttons[] = {&Option1, &Option2, &Option3, &Option4};
    // Button i takes its caption from mealPeriods()[i], and the click handlers read the same
    // index, so the order of that table ties what is shown to what is written.
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new QRadioButton(mealPeriods()[i], this);
        v->addWidget(*buttons[i]);
    }
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    v->addWidget(cmdClose);
    onSignal(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    onSignal(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    onSignal(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    onSignal(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    onClick(cmdClose, this, &frmRestaurant::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{cmdClose, "cmdClose"}, {Option1, "Option1"}, {Option2, "Option2"}, {Option3, "Option3"},
                           {Option4, "Option4"}});
}

void frmRestaurant::Form_Load()
{
    // Positions are twips at 15 to the pixel, in whole-number division: 3500 / 15 gives 233 and
    // 2500 / 15 gives 166.
    move(3500 / 15, 2500 / 15);
    Option1->setChecked(true);
    Option1_Click();
}

void frmRestaurant::Option1_Click() { PickedText = mealPeriods()[0]; }
void frmRestaurant::Option2_Click() { PickedText = mealPeriods()[1]; }
void frmRestaurant::Option3_Click() { PickedText = mealPeriods()[2]; }
void frmRestaurant::Option4_Click() { PickedText = mealPeriods()[3]; }

void frmRestaurant::cmdClose_Click()
{
    auto* s = static_cast<frmservice*>(forms::findInstance(typeid(frmservice)));
    // The narration is built from the text now in Text9, so the charge's name must be there before
    // this close: "Restaurant" with LUNCH becomes "Restaurant(LUNCH)".
    if (s)
        s->Text9->setText(mealNarration(s->Text9->text(), PickedText));
    // Closed for good: the next opening loads it afresh.
    forms::storeInstance(typeid(*this), nullptr);
    Unload();
    if (s)
        s->focusTo(s->txtbill);
}

}  // namespace hotel
