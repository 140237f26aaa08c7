#include "reportperiod.h"

#include "core/helpers.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace hotel::sales {

ReportPeriodBoxes makeReportPeriod(QWidget* owner)
{
    auto picker = [owner](const char* name) {
        auto* d = new QDateEdit(owner);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(longDateFormat());
        d->setCalendarPopup(true);
        return d;
    };
    ReportPeriodBoxes p;
    p.from = picker("date1");
    p.to = picker("date2");
    p.row = new QHBoxLayout;
    p.row->addWidget(new QLabel(QStringLiteral("Between"), owner));
    p.row->addWidget(p.from);
    p.row->addWidget(new QLabel(QStringLiteral("To"), owner));
    p.row->addWidget(p.to);
    return p;
}

void presetReportPeriod(const ReportPeriodBoxes& p, const QDate& day)
{
    p.from->setDate(day);
    p.to->setDate(day);
}

}  // namespace hotel::sales
