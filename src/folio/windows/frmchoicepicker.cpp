/*
 * Builds one radio button for each choice of a description and, on closing, lets the description's
 * narration function turn the checked index into text. The text goes into the service entry form
 * if that is loaded, and is dropped otherwise. The two pickers differ only in the choices and the
 * narration they pass in.
 */
#include "frmchoicepicker.h"

#include "frmservice.h"
#include "folio/narration.h"
#include "desktop/formkit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using namespace folio;

ChoicePicker::ChoicePicker(Description d) : m_d(std::move(d))
{
    setWindowTitle(QStringLiteral("Option"));
    auto* v = new QVBoxLayout(this);
    for (const QString& c : m_d.choices) {
        auto* b = new QRadioButton(c, this);
        Option1 << b;
        v->addWidget(b);
    }
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    v->addWidget(cmdClose);
    onClick(cmdClose, this, &ChoicePicker::cmdClose_Click);
}

// Integer division: the window lands at 366, 133.
void ChoicePicker::Form_Load() { move(5500 / 15, 2000 / 15); }

void ChoicePicker::cmdClose_Click()
{
    int chosen = -1;
    for (int i = 0; i < Option1.size() && chosen < 0; ++i)
        if (Option1[i]->isChecked())
            chosen = i;
    // Built before Unload, since m_d goes with this window.
    const QString text = m_d.narration(chosen);
    frmservice* s = loadedForm<frmservice>();
    // Closed for good: the next opening loads it afresh.
    forms::storeInstance(typeid(*this), nullptr);
    Unload();
    if (s) {
        s->Text9->setText(text);
        s->focusTo(s->txtbill);
    }
}

frmoption::frmoption() : ChoicePicker({businessCentreChoices(), businessCentreNarration}) {}

frmDaylong::frmDaylong() : ChoicePicker({dayLongChoices(), dayLongNarration}) {}

}  // namespace hotel
