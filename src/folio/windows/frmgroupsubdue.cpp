#include "frmgroupsubdue.h"

#include "frmservice.h"
#include "desktop/formkit.h"
#include "desktop/ui.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    onSignal(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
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
    frmservice* s = serviceForm();
    if (s) {
        s->Text2->setText(cell(1));
        s->Text11->setText(cell(2));
        s->cmdCheckoutMaster->setEnabled(false);
        s->cmdCheckOut->setEnabled(false);
        s->cmdSave->setEnabled(true);
        s->SSTab1->setCurrentIndex(0);
        s->Text2->setEnabled(true);
    }
    accept();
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
