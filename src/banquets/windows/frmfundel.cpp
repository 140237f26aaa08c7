/*
 * Deletes the settlement of one function, named by the number typed into the only box. The delete
 * button is off until the text changes. Its handler checks that the day is open, reads the number,
 * looks for a settlement, asks for confirmation and then leaves the work to deleteSettlement. The
 * handler shows the result of that call and turns the button off again when the settlement is
 * missing or gone.
 */
#include "frmfundel.h"

#include "funwin.h"

#include "banquets/settlement.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace hotel {

using namespace banquets;
using formkit::make;

frmFunDel::frmFunDel(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmFunDel"));
    setWindowTitle(QStringLiteral("Function "));
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Discard Function Bill Sattlement "), this), 0, 0, 1, 3);
    g->addWidget(make<QLabel>(this, "Label2", QStringLiteral("Enter Function No: ")), 1, 0);
    Text1 = make<QLineEdit>(this, "Text1");
    // Function numbers are 32-bit.
    Text1->setMaxLength(10);
    g->addWidget(Text1, 1, 1, 1, 2);
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("Delete"));
    Command2 = make<QPushButton>(this, "Command2", QStringLiteral("Close"));
    g->addWidget(Command1, 2, 1);
    g->addWidget(Command2, 2, 2);
    // A function number names a row: anything but its digits is refused at
    // the delete, naming the box, rather than dropped key by key into
    // another number ("12abc" into 12).
    entry::rowBox(Text1, QStringLiteral("Function No"), std::numeric_limits<int>::max());
    formkit::onKey(Text1, [](QKeyEvent* k) { return formkit::isEnter(k) || k->key() == Qt::Key_Backspace; });
    // Any change of text turns the button on, including the clearing done by Command1_Click after
    // a delete.
    onSignal(Text1, &QLineEdit::textChanged, this, [this] { Command1->setEnabled(true); });
    onClick(Command1, this, &frmFunDel::Command1_Click, QStringLiteral("The settlement could not be deleted"));
    onSignal(Command2, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmFunDel::Form_Load() { Command1->setEnabled(false); }

void frmFunDel::Command1_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (Text1->text().trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Enter Function No first."), ui::Icon::None, QStringLiteral("Function No"));
        return;
    }
    const std::optional<qint64> number = entry::typedWhole(Text1);
    if (!number)
        return;
    // The number goes on in its plain form, so one read as 7 is passed as "7" whatever was typed
    // around it.
    const QString functionNo = QString::number(*number);
    // Looked up before the question, so that nobody is asked to confirm the delete of a settlement
    // that is not there.
    if (!hasSettlement(db(), functionNo)) {
        ui::msgBox(QStringLiteral("This Function No not found"), ui::Icon::None, QStringLiteral("Not Found"));
        Text1->setFocus();
        Command1->setEnabled(false);
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure to delete the bill sattlement?"), ui::Icon::Question,
                   QStringLiteral("Confirmation"), ui::Buttons::YesNo, ui::Answer::Yes) != ui::Answer::Yes)
        return;
    const SettlementDeleteResult r = deleteSettlement(db(), functionNo, clerkContext());
    // Number and button stay as they are here, so the same delete can be tried again.
    if (r.kind == SettlementDeleteResult::FolioClosed) {
        ui::msgBox(QStringLiteral("The room's folio line of this bill is already settled."), ui::Icon::Information,
                   QStringLiteral("DELETE"));
        return;
    }
    // The settlement was there before the question, but it can go while the question stands open,
    // so the delete itself reports a miss as well.
    if (r.kind == SettlementDeleteResult::NotFound) {
        ui::msgBox(QStringLiteral("This Function No not found"), ui::Icon::None, QStringLiteral("Not Found"));
        Command1->setEnabled(false);
        return;
    }
    ui::msgBox(QStringLiteral("Bill sattlement has been deleted."), ui::Icon::Information, QStringLiteral("DELETE"));
    // Clearing fires textChanged, which enables the button, so the disabling has to come after it.
    Text1->clear();
    Command1->setEnabled(false);
}

}  // namespace hotel
