/*
 * Offers the kinds of call and hands the chosen one to the service entry form. A choice puts its
 * charge code into the shared posting values at once, while its caption waits in PickedText until
 * the close turns it into the narration. Form_Load makes the first choice, so a close without any
 * click still has a code and a caption.
 */
#include "frmphone.h"

#include "frmservice.h"
#include "folio/handover.h"
#include "folio/narration.h"
#include "desktop/formkit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using namespace folio;

frmphone::frmphone()
{
    setWindowTitle(QStringLiteral("TelePhone"));
    auto* v = new QVBoxLayout(this);
    QRadioButton** buttons[] = {&Option1, &Option2, &Option3};
    // The button members are filled through their addresses, so phoneChoices() must hold exactly
    // three entries, in the order of the choose() indexes.
    for (size_t i = 0; i < phoneChoices().size(); ++i) {
        *buttons[i] = new QRadioButton(QString::fromLatin1(phoneChoices()[i].caption), this);
        v->addWidget(*buttons[i]);
    }
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    v->addWidget(cmdClose);
    onSignal(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    onSignal(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    onSignal(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    onClick(cmdClose, this, &frmphone::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{cmdClose, "cmdClose"}, {Option1, "Option1"}, {Option2, "Option2"}, {Option3, "Option3"}});
}

void frmphone::Form_Load()
{
    move(2400 / 15, 2500 / 15);
    Option1->setChecked(true);
    // setChecked() emits no clicked signal, so the first choice is recorded by this call.
    choose(0);
}

void frmphone::choose(int i)
{
    postingValues().PostServiceCode = QString::fromLatin1(phoneChoices()[i].code);
    PickedText = QString::fromLatin1(phoneChoices()[i].caption);
}

void frmphone::Option1_Click() { choose(0); }
void frmphone::Option2_Click() { choose(1); }
void frmphone::Option3_Click() { choose(2); }

void frmphone::cmdClose_Click()
{
    auto* s = static_cast<frmservice*>(forms::findInstance(typeid(frmservice)));
    // Without a service entry form the picker just closes and the narration is dropped.
    if (s)
        s->Text9->setText(phoneNarration(PickedText));
    // Closed for good: the next opening loads it afresh.
    forms::storeInstance(typeid(*this), nullptr);
    Unload();
    if (s)
        s->focusTo(s->txtbill);
}

}  // namespace hotel
