#include "frmfrontofficenew.h"

#include "ledgerpieces.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>

namespace hotel {

using namespace formkit;
using namespace accounts::pieces;

namespace {

// Typing over a date box: every key but the arrows first selects the one
// character at the caret.
class OverwriteFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            auto* box = qobject_cast<QLineEdit*>(o);
            if (box && k != Qt::Key_Left && k != Qt::Key_Up && k != Qt::Key_Right && !entry::isEnterKey(k))
                box->setSelection(box->cursorPosition(), 1);
        }
        return QObject::eventFilter(o, e);
    }
};

bool validDateText(const QString& t)
{
    return QDate::fromString(t.trimmed(), shortDateFormat()).isValid()
        || QDate::fromString(t.trimmed(), longDateFormat()).isValid();
}

}  // namespace

frmFrontOfficeNew::frmFrontOfficeNew(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmFrontOfficeNew"));
    setWindowTitle(QStringLiteral("Front Office Collection"));
    // At the top of the main window's work area, centred across it.
    setPlacement(Placement::TopCentre);
    DT1 = make<QDateEdit>(this, "DT1");
    DT2 = make<QDateEdit>(this, "DT2");
    for (QDateEdit* d : {DT1, DT2}) {
        d->setDisplayFormat(longDateFormat());
        d->setCalendarPopup(true);
    }
    dtpTime1 = make<QTimeEdit>(this, "dtpTime1");
    dtpTime2 = make<QTimeEdit>(this, "dtpTime2");
    OptDateRange = make<QRadioButton>(this, "OptDateRange", QStringLiteral("Select The Date"));
    OptDateTimeRange = make<QRadioButton>(this, "OptDateTimeRange", QStringLiteral("Date && Time Range"));
    cboshift = make<QComboBox>(this, "cboshift");
    cboUser = make<QComboBox>(this, "cboUser");
    cmdShow = make<QPushButton>(this, "cmdShow", QStringLiteral("&Show"));
    cmdprint = make<QPushButton>(this, "cmdprint", QStringLiteral("&Print"));
    cmdLastDate = make<QPushButton>(this, "cmdLastDate", QStringLiteral("&Last Date"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    FlxGrid1 = make<QTableWidget>(this, "FlxGrid1");
    Text2 = make<QLineEdit>(this, "Text2");
    Text3 = make<QLineEdit>(this, "Text3");
    Text1 = make<QLineEdit>(this, "Text1");
    Text4 = make<QLineEdit>(this, "Text4");

    auto* g = new QGridLayout(this);
    g->addWidget(OptDateRange, 0, 0);
    g->addWidget(DT1, 0, 1);
    g->addWidget(DT2, 0, 2);
    g->addWidget(OptDateTimeRange, 1, 0);
    g->addWidget(dtpTime1, 1, 1);
    g->addWidget(dtpTime2, 1, 2);
    g->addWidget(Text1, 2, 1);
    g->addWidget(Text4, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Select The Shift :"), this), 3, 0);
    g->addWidget(cboshift, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("User :"), this), 4, 0);
    g->addWidget(cboUser, 4, 1);
    g->addWidget(FlxGrid1, 5, 0, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Total Amount "), this), 6, 0);
    g->addWidget(Text2, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Net Amount "), this), 6, 2);
    g->addWidget(Text3, 6, 3);
    int c = 0;
    for (QPushButton* b : {cmdShow, cmdprint, cmdLastDate, cmdClose})
        g->addWidget(b, 7, c++);

    onClick(cmdShow, this, &frmFrontOfficeNew::cmdShow_Click);
    onClick(cmdprint, this, &frmFrontOfficeNew::cmdprint_Click);
    onClick(cmdLastDate, this, &frmFrontOfficeNew::cmdLastDate_Click);
    onClick(cmdClose, this, &frmFrontOfficeNew::cmdClose_Click);
    onEnter(DT1, [this] { DT2->setFocus(); });
    onEnter(DT2, [this] { cmdShow->setFocus(); });
    onEnter(dtpTime1, [this] { dtpTime2->setFocus(); });
    onEnter(dtpTime2, [this] { DT1->setFocus(); });
    // The date boxes are typed over from the fourth character.
    for (QLineEdit* e : {Text1, Text4}) {
        onFocus(e, [e] { e->setCursorPosition(qMin(3, int(e->text().size()))); });
        e->installEventFilter(new OverwriteFilter(e));
    }
    onEnter(Text1, [this] { focusNextChild(); });
    onLeave(Text1, [this] { Text1_LostFocus(); });
    onEnter(Text4, [this] { focusNextChild(); });
    onLeave(Text4, [this] { Text4_LostFocus(); });
    onSignal(OptDateRange, &QRadioButton::clicked, this, [this] { DT1->setFocus(); });
    onSignal(OptDateTimeRange, &QRadioButton::clicked, this, [this] { dtpTime1->setFocus(); });
}

void frmFrontOfficeNew::Form_Load()
{
    // A fixed list: the build knows these four shifts only.
    cboshift->addItems(accounts::shiftNames());
    cboshift->setCurrentIndex(0);
    const RecordSet users = db().query(QStringLiteral("SELECT user_id FROM tbluser ORDER BY user_id"));
    if (!users.isEmpty()) {
        cboUser->addItem(accounts::allUsers());
        for (const RecordRow& r : users.each())
            cboUser->addItem(r.text("user_id"));
        cboUser->setCurrentIndex(0);
    }
    DT1->setDate(G().BusinessDate);
    DT2->setDate(G().BusinessDate);
    m_from = m_to = G().BusinessDate;
    cmdprint->setEnabled(false);
}

accounts::FrontCashFilter frmFrontOfficeNew::filter() const
{
    accounts::FrontCashFilter f;
    f.from = DT1->date();
    f.to = DT2->date();
    f.businessDate = G().BusinessDate;
    f.shift = cboshift->currentText();
    f.user = cboUser->currentText().isEmpty() ? accounts::allUsers() : cboUser->currentText();
    f.administrator = accounts::isAdministrator(db(), variantText(G().UserId));
    return f;
}

void frmFrontOfficeNew::cmdShow_Click()
{
    const accounts::FrontCashResult r = accounts::buildFrontCash(db(), filter());
    m_from = r.from;
    m_to = r.to;
    // An empty build empties the grid too: it shows what this build holds.
    FlxDisplay();
    Text2->setText(r.rows == 0 ? QStringLiteral("0") : r.total.toString());
    Text3->setText(r.rows == 0 ? QStringLiteral("0") : r.net().toString());
    cmdprint->setEnabled(true);
    cmdprint->setFocus();
}

void frmFrontOfficeNew::FlxDisplay() { fillCollectionGrid(FlxGrid1, accounts::frontCashRows(db())); }

void frmFrontOfficeNew::cmdprint_Click()
{
    BusyPointer busy;
    report::ReportRequest r = accounts::frontCashReport(db(), m_from, m_to, m_printVoided);
    if (!m_previewTitle.isEmpty())
        r.windowTitle = m_previewTitle;
    cmdprint->setEnabled(false);
    launch(r);
}

void frmFrontOfficeNew::cmdLastDate_Click()
{
    DT1->setDate(G().BusinessDate.addDays(-1));
    DT2->setDate(G().BusinessDate.addDays(-1));
}

void frmFrontOfficeNew::cmdClose_Click() { Unload(); }

void frmFrontOfficeNew::Text1_LostFocus()
{
    // Only a box with no text at all is passed over: blanks are no date.
    if (Text1->text().isEmpty())
        return;
    if (!validDateText(Text1->text())) {
        ui::msgBox(QStringLiteral("Please Insert the Valid Date Value.........."), ui::Icon::Information,
                   QStringLiteral("DATE"));
        Text1->setFocus();
        return;
    }
    Text4->setFocus();
}

void frmFrontOfficeNew::Text4_LostFocus()
{
    // Only a box with no text at all is passed over: blanks are no date.
    if (Text4->text().isEmpty())
        return;
    if (!validDateText(Text4->text())) {
        ui::msgBox(QStringLiteral("Please Insert the Valid Date Value........."), ui::Icon::Information,
                   QStringLiteral("DATE"));
        Text4->setFocus();
        return;
    }
    cmdShow->setEnabled(true);
    cmdShow->setFocus();
}

}  // namespace hotel
