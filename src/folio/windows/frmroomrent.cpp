/*
 * Works out which kind of room rent is posted and for how much. Each choice writes the charge code
 * and the amount into the shared posting values, and the close copies the amount, narration and
 * advance mark into the service entry form. The amount rests on StayRoomRent, which the service
 * form's room lookup fills, so the room must be looked up first.
 */
#include "frmroomrent.h"

#include "frmservice.h"
#include "folio/handover.h"
#include "folio/narration.h"
#include "folio/servicecharge.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using namespace folio;

frmRoomrent::frmRoomrent()
{
    setWindowTitle(QStringLiteral("Room Rent"));
    setObjectName(QStringLiteral("frmRoomrent"));
    auto* v = new QVBoxLayout(this);
    for (int i = 0; i < int(roomRentVariants().size()); ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(roomRentVariants()[i].caption), this);
        b->setObjectName(QString::fromLatin1(roomRentVariants()[i].control));
        Option << b;
        v->addWidget(b);
        // The index is captured by value, so each button keeps its own place in
        // roomRentVariants(); Option, the table and m_chosen share that numbering.
        onSignal(b, &QRadioButton::clicked, this, [this, i] { choose(i); });
    }
    DTPdate = new QDateEdit(this);
    DTPdate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPdate->setVisible(false);
    v->addWidget(DTPdate);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    v->addWidget(cmdClose);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { ui::guarded([&] { cmdClose_Click(); }); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{DTPdate, "DTPdate"}, {cmdClose, "cmdClose"}});
}

QRadioButton* frmRoomrent::option(const QString& control) const
{
    for (QRadioButton* b : Option)
        if (b->objectName() == control)
            return b;
    // No button of that name gives null, which the caller must check.
    return nullptr;
}

void frmRoomrent::showModal()
{
    // The dialog lives only for this call, so each showing starts afresh; what must outlast it
    // goes to the posting values or the service form.
    frmRoomrent dlg;
    dlg.Form_Load();
    ui::execDialog(dlg);
}

void frmRoomrent::Form_Load()
{
    move(2000 / 15, 2000 / 15);
    DTPdate->setDate(G().BusinessDate);
    Option[0]->setChecked(true);
    choose(0);
}

void frmRoomrent::choose(int index)
{
    const RoomRentVariant& v = roomRentVariants()[index];
    // Needed when choose() is called from code rather than by a click; it emits no clicked signal,
    // so choose() is not entered again.
    Option[index]->setChecked(true);
    m_chosen = index;
    PostingValues& p = postingValues();
    p.PostServiceCode = QStringLiteral("SR001");
    PickedText = QString::fromLatin1(v.picked);
    p.RoomRentAmount = roomRentAmount(v, p.StayRoomRent);
    if (v.advance) {
        DTPdate->setVisible(true);
        DTPdate->setFocus();
    }
}

void frmRoomrent::cmdClose_Click()
{
    const RoomRentVariant& v = roomRentVariants()[m_chosen];
    PostingValues& p = postingValues();
    auto* s = static_cast<frmservice*>(forms::findInstance(typeid(frmservice)));
    if (s) {
        s->Text9->setText(roomRentNarration(v, DTPdate->date()));
        s->lblAdvanceRM->setText(v.advance ? QStringLiteral("1") : QStringLiteral("0"));
        s->Text11->setText(plainAmount(p.RoomRentAmount));
    }
    // Written for an advance only; for another variant the date held from before stays as it was.
    if (v.advance)
        p.AdvanceRentDate = DTPdate->date();
    // accept() hides the dialog before the focus moves to the amount box, where Enter or leaving
    // works out service charge and VAT.
    accept();
    if (s) {
        s->txtbill->setText(s->Text2->text());
        s->focusTo(s->Text11);
    }
}

}  // namespace hotel
