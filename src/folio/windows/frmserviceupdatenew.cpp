#include "frmserviceupdatenew.h"

#include "accounts/desk/ledgeredit.h"
#include "desktop/formkit.h"
#include "desktop/entry.h"
#include "desktop/listlock.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace hotel {

using namespace folio;

namespace {

// The colour of the text a box shows, focused or not.
void serviceUpdateNewTextColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Text, c);
    w->setPalette(p);
}

}  // namespace

frmServiceUpdateNew::frmServiceUpdateNew()
{
    setObjectName(QStringLiteral("frmServiceUpdateNew"));
    m_auditRoomChange = false;
    // It corrects the registration's lines whether open or checked out.
    m_openOnly = false;
    // One registration is searched: no room or registration choice.
    for (QWidget* w : std::initializer_list<QWidget*>{OptRM, OptReg, txtRegistration})
        w->hide();
    lblRegistration = new QLabel(QStringLiteral("Enter the registration #"), this);
    lblRegistration->setObjectName(QStringLiteral("lblRegistration"));
    if (auto* g = qobject_cast<QGridLayout*>(layout()))
        g->addWidget(lblRegistration, 1, 0);
    TextRoomNo->setEnabled(false);
    // The range as dd-MMM-yyyy, the line's date in the short date form; the
    // grid's ten columns (the registration column is the newer window's).
    DTPicker1->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPicker2->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPdateUpdate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    MSFlexGridSearch->setColumnHidden(10, true);
    // The line keeps its room: the box only shows it, locked, not disabled,
    // so that it is still reached by Tab and tinted while it has the focus.
    txtServiceRoom->setEditable(true);
    formkit::lockList(txtServiceRoom, true);
    txtSname->setReadOnly(false);
    serviceUpdateNewTextColour(txtSname, Qt::blue);
    txtGross->setEnabled(true);
    txtGross->setReadOnly(false);
    // Declared to the bound the correction takes, so that a refusal names it.
    entry::moneyBox(txtGross, QStringLiteral("Gross"), AmountFloor::Any, entry::WhenEmpty::Refused, folio::mostCorrected());
    entry::moneyBox(txtAmount, QStringLiteral("Amount"), AmountFloor::Any, entry::WhenEmpty::Zero, folio::mostCorrected());
    formkit::onLeave(TextRoomNo, [this] { TextRoomNo_LostFocus(); }, formkit::asField);
    formkit::onLeave(txtAmount, [this] { txtAmount_LostFocus(); }, formkit::asField);
    formkit::onLeave(txtGross, [this] { txtGross_LostFocus(); }, formkit::asField);
    formkit::onEnter(txtGross, [this] { cmdSave->setFocus(); }, formkit::asField);
    // The gross box is tinted like the amount boxes while it has the focus,
    // its text red until a gross is split back.
    entry::tintOnFocus(txtGross, QColor(192, 192, 255));
    formkit::onFocus(txtGross, [this] { serviceUpdateNewTextColour(txtGross, Qt::red); }, formkit::asField);
}

void frmServiceUpdateNew::Form_Load()
{
    frmServiceUpdateGuest::Form_Load();
    formkit::clearList(txtServiceRoom);
    // Until the first search the grid shows its header and one empty row.
    MSFlexGridSearch->setRowCount(1);
    m_rates = frontOfficeRates(db());
    // The access word guards the search alone: the line's date picker is
    // open from the start and the word never switches it.
    DTPdateUpdate->setEnabled(true);
    // The clerk starts with the access word.
    txtPW->setFocus();
}

void frmServiceUpdateNew::TextRoomNo_KeyPress()
{
    DTPicker1->setDate(G().BusinessDate);
    DTPicker2->setDate(G().BusinessDate);
    cmdShow->setFocus();
}

void frmServiceUpdateNew::TextRoomNo_LostFocus()
{
    const QString typed = TextRoomNo->text().trimmed();
    bool number = false;
    const qint64 n = typed.toLongLong(&number);
    if (typed.isEmpty())
        TextRoomNo->setText(QStringLiteral("0"));
    else if (number && n >= 0)
        TextRoomNo->setText(QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')));
}

void frmServiceUpdateNew::cmdShow_Click()
{
    showLines(everyLineOfRegistration(db(), TextRoomNo->text(), DTPicker1->date(), DTPicker2->date()));
}

void frmServiceUpdateNew::MSFlexGridSearch_Click(int row)
{
    frmServiceUpdateGuest::MSFlexGridSearch_Click(row);
    txtAmount->setFocus();
}

void frmServiceUpdateNew::txtPW_KeyPress()
{
    const bool on = accounts::ledgerAccessCodeMatches(db(), txtPW->text());
    for (QWidget* w : std::initializer_list<QWidget*>{DTPicker1, DTPicker2, TextRoomNo})
        w->setEnabled(on);
    if (on)
        TextRoomNo->setFocus();
    else
        MSFlexGridSearch->setEnabled(false);
}

// The line's text is free to change here.
void frmServiceUpdateNew::txtSname_GotFocus() {}

void frmServiceUpdateNew::txtAmount_LostFocus()
{
    const std::optional<Money> amount = entry::typedValue(txtAmount);
    if (!amount)
        return;
    const LineAmounts a = amountsOfNet(*amount, m_rates.first, m_rates.second);
    txtService->setText(a.service.toString());
    txtTax->setText(a.tax.toString());
}

void frmServiceUpdateNew::txtGross_LostFocus()
{
    // What is no number gets the form's own words, which name no box; a
    // number past the box's bound is refused naming the box and the bound.
    // Either way the box is marked and keeps the focus and what was typed.
    const std::optional<Money> gross = entry::typedPeek(txtGross);
    if (!gross) {
        // Read by the box's kind over the widest range an amount takes: a
        // number it is, only past the bound.
        entry::TypedBox wide = *entry::typedBox(txtGross);
        wide.range = NumberRange::from(-kMostEntered, kMostEntered, wide.range.decimals);
        if (entry::typedRead(wide, txtGross->text())) {
            entry::typedValue(txtGross);
            return;
        }
        ui::msgBox(QStringLiteral("Please enter the Numeric Kye...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        entry::focusField(txtGross);
        return;
    }
    const LineAmounts a = amountsOfGross(*gross, m_rates.first, m_rates.second);
    txtAmount->setText(a.amount.toString());
    txtService->setText(a.service.toString());
    txtTax->setText(a.tax.toString());
    serviceUpdateNewTextColour(txtGross, Qt::black);
}

}  // namespace hotel
