#include "frmfunsearch.h"
#include "core/companylist.h"

#include "frmfunction.h"
#include "funwin.h"

#include "banquets/reservation.h"
#include "banquets/search.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/widgethelpers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/placement.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace hotel {

using namespace banquets;
using formkit::make;

namespace {

// The result list reaches 1020 twips past the window's left edge: each
// line is drawn from that far into it, so the zero-padded booking number it
// begins with (which the pick reads back) stays out of sight and the clerk
// reads what follows it.
class FunSearchLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted(option);
        shifted.rect.adjust(-twipsToPixels(1020), 0, 0, 0);
        painter->save();
        painter->setClipRect(option.rect);
        QStyledItemDelegate::paint(painter, shifted, index);
        painter->restore();
    }
};

}  // namespace

frmFunSearch::frmFunSearch(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmFunSearch"));
    setWindowTitle(QStringLiteral("Searching"));
    setPlacement(Placement::TopLeft);
    auto* g = new QGridLayout(this);
    Combo1 = make<QComboBox>(this, "Combo1");
    Combo1->addItems({QStringLiteral("Host Name"), QStringLiteral("Company Name"), QStringLiteral("Booking No."),
                      QStringLiteral("Function Date")});
    Combo1->setCurrentIndex(-1);
    Text22 = make<QLineEdit>(this, "Text22");
    Combo2 = make<QComboBox>(this, "Combo2");
    Combo2->setEditable(true);
    // A company typed is searched for, never added to the list.
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setVisible(false);
    List2 = make<QListWidget>(this, "List2");
    List2->setItemDelegate(new FunSearchLineDelegate(List2));
    TXTREG = make<QLineEdit>(this, "TXTREG");
    TXTREG->setVisible(false);
    g->addWidget(new QLabel(QStringLiteral("Search By"), this), 0, 0);
    g->addWidget(Combo1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Type The Keyword"), this), 1, 0);
    g->addWidget(Text22, 1, 1);
    g->addWidget(Combo2, 1, 1);
    g->addWidget(List2, 2, 0, 14, 2);
    const struct {
        QLineEdit** box;
        const char* name;
        const char* caption;
    } boxes[] = {{&txtRcard, "txtRcard", "Booking No."},         {&txtgname, "txtgname", "Host Name"},
                 {&txtpassno, "txtpassno", "Company Name"},      {&txtnational, "txtnational", "Function Date"},
                 {&txtCompany, "txtCompany", "Function Time"},   {&txtAddress, "txtAddress", "End Date"},
                 {&txtoccuption, "txtoccuption", "End Time"},   {&txtarrival, "txtarrival", "Person"},
                 {&txtdep, "txtdep", "Shift"},                   {&txtRoom, "txtRoom", "Event"},
                 {&txtrent, "txtrent", "Function Type"},         {&txtGrossRate, "txtGrossRate", "Company Address"},
                 {&txtRegistration, "txtRegistration", "Contact No."}, {&txtRemarks, "txtRemarks", "Contact Person"}};
    int row = 0;
    for (const auto& b : boxes) {
        *b.box = make<QLineEdit>(this, b.name);
        g->addWidget(new QLabel(QString::fromLatin1(b.caption), this), row, 2);
        g->addWidget(*b.box, row++, 3);
    }
    // The clerk may type another booking over the one shown; Add To Booking copies it.
    entry::rowBox(txtRcard, QStringLiteral("Booking No."), 32767, entry::WhenEmpty::Zero);
    AddToReservation = make<QPushButton>(this, "AddToReservation", QStringLiteral("Add To Booking"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    g->addWidget(AddToReservation, row, 2);
    g->addWidget(cmdClose, row, 3);
    onSignal(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    formkit::onFocus(Text22, [this] {
        if (Combo1->currentText().isEmpty())
            Combo1->setFocus();
    });
    formkit::onEnter(Text22, [this] { Text22_Enter(); });
    onSignal(Combo2, &QComboBox::activated, this, [this] { ui::guarded([this] { prcCompanySearch(); }); });
    formkit::onLeave(Combo2, [this] { prcCompanySearch(); });
    formkit::onEnter(Combo2, [this] { prcCompanySearch(); });
    // A click on the line shown shows it again, over what was typed since.
    formkit::onPick(List2, [this] { ui::guarded([this] { prcShowBooking(); }); });
    // Scrolling the list shows the chosen line's booking again, as a click does.
    onSignal(List2->verticalScrollBar(), &QScrollBar::valueChanged, this,
             [this] { ui::guarded([this] { prcShowBooking(); }); });
    // Enter moves on from the particulars as Tab does, but from the number,
    // the company's address and its telephone.
    for (QLineEdit* e : {txtgname, txtpassno, txtnational, txtCompany, txtAddress, txtoccuption, txtarrival, txtdep,
                         txtRoom, txtrent, txtRemarks})
        entry::enterActsAsTab(e);
    onClick(AddToReservation, this, &frmFunSearch::AddToReservation_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmFunSearch::Form_Load()
{
    Combo2->clear();
    Combo2->addItem(QStringLiteral("N/A"));
    fillList(db(), Combo2, companyNamesSql());
}

void frmFunSearch::Combo1_Click()
{
    if (Combo1->currentText() == QLatin1String("Company Name")) {
        Combo2->setEditText(QStringLiteral("Enter your company name here"));
        Combo2->setVisible(true);
    } else {
        formkit::emptyList(Combo2);
        Combo2->setVisible(false);
    }
}

void frmFunSearch::showLines(const QStringList& lines, QWidget* again, bool fullStop)
{
    List2->clear();
    if (!lines.isEmpty()) {
        List2->addItems(lines);
        return;
    }
    const QString text = fullStop ? QStringLiteral("Sorry Record Not Foud, Continue ?.")
                                  : QStringLiteral("Sorry Record Not Foud, Continue ?");
    if (ui::msgBox(text, ui::Icon::Information, QStringLiteral("Message"), ui::Buttons::YesNo,
                   ui::Answer::Yes) == ui::Answer::Yes) {
        if (auto* e = qobject_cast<QLineEdit*>(again))
            e->clear();
        else if (auto* c = qobject_cast<QComboBox*>(again))
            formkit::emptyList(c);
        again->setFocus();
    } else {
        cmdClose->setFocus();
    }
}

void frmFunSearch::Text22_Enter()
{
    if (Text22->text().isEmpty())
        return;
    showLines(searchReservations(db(), Combo1->currentText(), Text22->text()), Text22, true);
}

void frmFunSearch::prcCompanySearch()
{
    if (Combo2->currentText().isEmpty() || !Combo2->isVisible())
        return;
    showLines(searchByCompany(db(), Combo2->currentText()), Combo2, false);
}

void frmFunSearch::prcShowBooking()
{
    QListWidgetItem* it = List2->currentItem();
    const qint64 no = it ? lineBookingNo(it->text()) : 0;
    const std::optional<RecordSet> rs = reservation(db(), no);
    if (!rs)
        return;
    txtRcard->setText(rs->text("bookingno"));
    txtgname->setText(rs->text("bookby"));
    txtpassno->setText(rs->text("comname"));
    txtnational->setText(win::dayText(variantDate(rs->value("fundate"))));
    txtCompany->setText(rs->text("funtime"));
    txtAddress->setText(win::dayText(variantDate(rs->value("enddate"))));
    txtoccuption->setText(rs->text("endtime"));
    txtarrival->setText(rs->text("setupfor"));
    txtdep->setText(rs->text("shift"));
    txtRoom->setText(rs->text("event"));
    txtrent->setText(rs->text("funtype"));
    txtGrossRate->setText(rs->text("comaddr"));
    txtRegistration->setText(rs->text("comcont"));
    txtRemarks->setText(rs->text("hotelcont"));
    TXTREG->setText(QString::number(no));
}

void frmFunSearch::AddToReservation_Click()
{
    if (TXTREG->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please select a record ...!!!"), ui::Icon::Information, QStringLiteral("Warming"));
        return;
    }
    // The number the box holds, the pick's or one typed over it, read whole
    // (the booking numbers' 16-bit range); an emptied box names no booking.
    const std::optional<qint64> booking = entry::typedWhole(txtRcard);
    if (!booking)
        return;
    if (!windows::open(QStringLiteral("frmfunction")))
        return;
    frmfunction& f = form<frmfunction>();
    f.cmdNew_Click();
    f.intBookingNo = *booking;
    f.prcDysplay();
    f.bookingno();
    // A copy is a new reservation: it is written by Save, under a new number.
    f.cmdSave->setEnabled(true);
    Unload();
    f.fundate->setFocus();
}

}  // namespace hotel
