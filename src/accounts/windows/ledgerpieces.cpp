#include "ledgerpieces.h"

#include "desktop/reportlaunch.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTableWidget>
#include "core/helpers.h"

namespace hotel::accounts::pieces {

void optionGroup(QWidget* parent, std::initializer_list<QRadioButton*> options)
{
    auto* g = new QButtonGroup(parent);
    for (QRadioButton* o : options)
        g->addButton(o);
}

void launch(const report::ReportRequest& r) { report::ReportLaunch(r); }

namespace {
const QStringList kCollectionCaptions = {QStringLiteral("Room No."), QStringLiteral("Bill No."),
                                         QStringLiteral("Description"), QStringLiteral("Transiant"),
                                         QStringLiteral("City Account"), QStringLiteral("Others"),
                                         QStringLiteral("Amount"), QString(), QStringLiteral("CheckNo")};
}  // namespace

void fillCollectionGrid(QTableWidget* FlxGrid1, const RecordSet& rows)
{
    QStringList captions{QStringLiteral("Sl No.")};
    captions << kCollectionCaptions;
    FlxGrid1->clear();
    FlxGrid1->setColumnCount(captions.size());
    FlxGrid1->setHorizontalHeaderLabels(captions);
    FlxGrid1->setRowCount(rows.rowCount());
    int line = 0;
    // The grid's columns after the line number are the read's, in their order.
    for (const RecordRow& row : rows.each()) {
        FlxGrid1->setItem(line, 0, new QTableWidgetItem(QString::number(line + 1)));
        for (int c = 0; c < 9; ++c) {
            auto* item = new QTableWidgetItem(c < rows.columnCount() ? variantText(row.field(c)) : QString());
            if (line % 2 == 0)
                item->setBackground(QColor(221, 224, 225));
            FlxGrid1->setItem(line, c + 1, item);
        }
        ++line;
    }
    // The line number, room and bill columns are as wide as their heading and
    // their widest value need, and never narrower than their set widths: a
    // room number or a registration card is read whole, never cut.
    const int least[] = {33, 33, 47};
    for (int c = 0; c < 3; ++c) {
        FlxGrid1->resizeColumnToContents(c);
        FlxGrid1->setColumnWidth(c, qMax(least[c], FlxGrid1->columnWidth(c)));
    }
    FlxGrid1->setColumnWidth(3, 200);
}

}  // namespace hotel::accounts::pieces
