#include "frmfrontoffice.h"

#include "admin/hub.h"
#include "admin/rights.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVector>

namespace hotel {

using namespace formkit;

frmfrontoffice::frmfrontoffice(QWidget* parent) : frmFrontOfficeNew(parent)
{
    setObjectName(QStringLiteral("frmfrontoffice"));
    setPlacement(Placement::TopCentre);
    OptDateRange->setText(QStringLiteral("Date Range Only"));
    Label1 = make<QLabel>(this, "Label1", QStringLiteral("Front Office Collection"));
    if (auto* g = qobject_cast<QGridLayout*>(layout())) {
        // Each range reads "<first> To <last>".
        for (auto [row, last] : {std::pair<int, QWidget*>{0, DT2}, std::pair<int, QWidget*>{1, dtpTime2}}) {
            g->removeWidget(last);
            g->addWidget(new QLabel(QStringLiteral("To"), this), row, 2);
            g->addWidget(last, row, 3);
        }
        // The title runs across the top: every row of the form moves one down.
        struct Placed {
            QLayoutItem* item;
            int row, column, rows, columns;
        };
        QVector<Placed> placed;
        while (g->count() > 0) {
            Placed p{nullptr, 0, 0, 0, 0};
            g->getItemPosition(0, &p.row, &p.column, &p.rows, &p.columns);
            p.item = g->takeAt(0);
            placed << p;
        }
        g->addWidget(Label1, 0, 0, 1, 4);
        for (const Placed& p : placed)
            g->addItem(p.item, p.row + 1, p.column, p.rows, p.columns);
    }
    // No shift or user here: the older collection counts every clerk's.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QLatin1String("Select The Shift :") || l->text() == QLatin1String("User :"))
            l->hide();
    cboshift->hide();
    cboUser->hide();
    // The keys walk the boxes in the older form's own order, not the order
    // the newer form made them in: the first date, the two date boxes, the
    // grid and the totals, the last date, the options, the times, then the
    // buttons from Close back to Show.
    QWidget* tabs[] = {DT1,      Text1,    Text4,    FlxGrid1, Text2,       Text3,       DT2, OptDateTimeRange,
                       OptDateRange, dtpTime2, dtpTime1, cmdClose, cmdprint, cmdLastDate, cmdShow};
    for (size_t i = 0; i + 1 < std::size(tabs); ++i)
        setTabOrder(tabs[i], tabs[i + 1]);
    // Its print's adjustments and paid-outs count every line of the period.
    m_printVoided = true;
    m_previewTitle = QStringLiteral("Front Office Cash");
}

void frmfrontoffice::Form_Load()
{
    frmFrontOfficeNew::Form_Load();
    OptDateRange->setChecked(true);
}

void frmfrontoffice::applyRight()
{
    const admin::HubRights rights = admin::readHubRights(db(), variantText(G().UserId));
    m_level = int(admin::hub::levelOf(rights.reportLevel(QStringLiteral("Front Office Cash"))));
    const bool anyDates = m_level == admin::kMultiDate;
    DT1->setDate(G().BusinessDate);
    DT2->setDate(G().BusinessDate);
    for (QWidget* w : std::initializer_list<QWidget*>{DT1, DT2, OptDateRange, cmdLastDate})
        w->setEnabled(anyDates);
    if (!anyDates)
        OptDateRange->setChecked(true);
}

accounts::FrontCashFilter frmfrontoffice::filter() const
{
    accounts::FrontCashFilter f;
    f.administrator = m_level == admin::kMultiDate;
    f.from = DT1->date();
    f.to = DT2->date();
    f.businessDate = G().BusinessDate;
    if (OptDateTimeRange->isChecked()) {
        f.timeFrom = dtpTime1->time();
        f.timeTo = dtpTime2->time();
    }
    return f;
}

}  // namespace hotel
