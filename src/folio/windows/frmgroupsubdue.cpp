#include "frmgroupsubdue.h"

#include "frmservice.h"
#include "desktop/formkit.h"
#include "desktop/ui.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

frmGroupSubDue::frmGroupSubDue()
{
    setWindowTitle(QStringLiteral("Group Sub Room  Due"));
    setObjectName(QStringLiteral("frmGroupSubDue"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Dues Room And Amounts"), this));
    // One header row and 199 rows for dues; the row number stands in column 0.
    msfgGroupSubDue = new QTableWidget(199, 3, this);
    msfgGroupSubDue->setHorizontalHeaderLabels({QString(), QStringLiteral("Room No."), QStringLiteral("Due")});
    msfgGroupSubDue->verticalHeader()->setVisible(false);
    msfgGroupSubDue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(msfgGroupSubDue);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    v->addWidget(cmdOk);
    v->addWidget(cmdClose);
    onSignal(msfgGroupSubDue, &QTableWidget::cellDoubleClicked, this,
            [this] { ui::guarded([&] { msfgGroupSubDue_DblClick(); }); });
    // Enter on a room takes it as the double click does.
    formkit::onEnter(msfgGroupSubDue, [this] { msfgGroupSubDue_DblClick(); });
    onSignal(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{msfgGroupSubDue, "msfgGroupSubDue"}, {cmdOk, "cmdOk"}, {cmdClose, "cmdClose"}});
}

void frmGroupSubDue::setDues(const QVector<Due>& dues)
{
    for (int i = 0; i < dues.size() && i < msfgGroupSubDue->rowCount(); ++i) {
        msfgGroupSubDue->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        msfgGroupSubDue->setItem(i, 1, new QTableWidgetItem(dues[i].room));
        auto* amount = new QTableWidgetItem(dues[i].amount);
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        msfgGroupSubDue->setItem(i, 2, amount);
    }
    // Every room and amount shown whole ("8602.50", not "8602.5"), and the
    // list as wide as its columns.
    QHeaderView* h = msfgGroupSubDue->horizontalHeader();
    const QFontMetrics fm(msfgGroupSubDue->font());
    const int margin = 2 * msfgGroupSubDue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, msfgGroupSubDue)
        + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 4;
    int total = 2 * msfgGroupSubDue->frameWidth()
        + msfgGroupSubDue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, msfgGroupSubDue);
    for (int c = 0; c < msfgGroupSubDue->columnCount(); ++c) {
        int w = QFontMetrics(h->font()).horizontalAdvance(msfgGroupSubDue->horizontalHeaderItem(c)
                                                              ? msfgGroupSubDue->horizontalHeaderItem(c)->text()
                                                              : QString());
        w = qMax(w, fm.horizontalAdvance(c == 2 ? QStringLiteral("99999999.99") : QStringLiteral("9999")));
        for (int i = 0; i < dues.size() && i < msfgGroupSubDue->rowCount(); ++i)
            if (const QTableWidgetItem* it = msfgGroupSubDue->item(i, c))
                w = qMax(w, fm.horizontalAdvance(it->text()));
        msfgGroupSubDue->setColumnWidth(c, w + margin);
        total += w + margin;
    }
    msfgGroupSubDue->setMinimumWidth(total);
}

void frmGroupSubDue::showModal(const QVector<Due>& dues)
{
    frmGroupSubDue dlg;
    dlg.setDues(dues);
    // The first room chosen on entry, for Enter to take it.
    if (!dues.isEmpty())
        dlg.msfgGroupSubDue->setCurrentCell(0, 1);
    dlg.msfgGroupSubDue->setFocus();
    ui::execDialog(dlg);
}

static frmservice* serviceForm() { return static_cast<frmservice*>(forms::findInstance(typeid(frmservice))); }

void frmGroupSubDue::msfgGroupSubDue_DblClick()
{
    const int row = msfgGroupSubDue->currentRow();
    auto cell = [this, row](int c) {
        const QTableWidgetItem* item = row >= 0 ? msfgGroupSubDue->item(row, c) : nullptr;
        return item ? item->text() : QString();
    };
    if (cell(1).trimmed().isEmpty())
        return;  // a row without a room takes nothing
    frmservice* s = serviceForm();
    if (s) {
        s->cmdCheckoutMaster->setEnabled(false);
        s->cmdCheckOut->setEnabled(false);
        // The room comes looked up, as Enter in the room box would look it
        // up, with its due: the pay kind chosen next finds its guest and
        // keeps both, where it would empty an entry of no guest.
        s->handOver(0, cell(1), cell(2));
        s->cmdSave->setEnabled(true);
        s->Text2->setEnabled(true);
    }
    accept();
    // The room box takes the focus once the list is gone.
    if (s)
        s->focusTo(s->Text2);
}

void frmGroupSubDue::cmdOk_Click()
{
    if (frmservice* s = serviceForm()) {
        s->cmdCheckoutMaster->setEnabled(false);
        s->cmdCheckOut->setEnabled(false);
    }
    accept();
}

void frmGroupSubDue::cmdClose_Click() { reject(); }

}  // namespace hotel
