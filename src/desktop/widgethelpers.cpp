#include "desktop/widgethelpers.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QWidget>

#include <map>

namespace hotel {

static void addRows(QComboBox* combo, const RecordSet& rs)
{
    // The list's entries are the read's one column, whatever it is named.
    for (const RecordRow& row : rs.each())
        if (!row.field(0).isNull())
            combo->addItem(variantText(row.field(0)));
}

void fillList(Database& db, QComboBox* combo, const QString& sql, const Params& params)
{
    addRows(combo, db.query(sql, params));
    // The list is offered, not chosen: the first entry added to an empty box
    // would otherwise show as if picked, and a save that reads the box would
    // store it.
    formkit::emptyList(combo);
    // The boxes this filler fills can be told on any window (kFilledListMark).
    combo->setProperty(kFilledListMark, true);
}

void FillComboFromTable(Database& db, QComboBox* combo, const QString& column, const QString& table,
                        const QString& condition, const Params& params)
{
    QString sql = QStringLiteral("select ") + column + QStringLiteral(" from ") + table;
    if (!condition.isEmpty())
        sql += QLatin1Char(' ') + condition;
    RecordSet rs = db.query(sql, params);
    if (rs.isEmpty())
        return;
    combo->clear();
    addRows(combo, rs);
    // The list is filled, nothing chosen: the box shows an entry only when the clerk picks one.
    combo->setCurrentIndex(-1);
}

static QRect cellRectInParent(QWidget* control, QAbstractItemView* grid)
{
    QRect cell = grid->visualRect(grid->currentIndex());
    QPoint topLeft = grid->viewport()->mapTo(grid, cell.topLeft());
    QWidget* parent = control->parentWidget();
    if (parent && parent != grid)
        topLeft = grid->mapTo(parent, topLeft);
    return QRect(topLeft, cell.size());
}

void PlaceEditorOnCell(QLineEdit* editor, QAbstractItemView* grid)
{
    editor->setGeometry(cellRectInParent(editor, grid));
}

void PlaceControlOnCell(QWidget* control, QAbstractItemView* grid)
{
    control->setGeometry(cellRectInParent(control, grid));
    control->setFocus();
}

void CenterForm(QWidget* window, int top)
{
    // The width is known and the area it opens in chosen only as it shows:
    // the opening centres it (forms::show), at this top.
    window->setProperty(forms::kCentredAcross, true);
    window->move(window->x(), top);
}

QString captionShown(const QString& designed)
{
    QString shown;
    shown.reserve(designed.size());
    for (qsizetype i = 0; i < designed.size(); ++i) {
        if (designed[i] == QLatin1Char('&')) {
            if (i + 1 < designed.size() && designed[i + 1] == QLatin1Char('&'))
                shown += designed[++i];
            continue;
        }
        shown += designed[i];
    }
    return shown;
}

void tabInReadingOrder(const QList<QWidget*>& order)
{
    QWidget* before = nullptr;
    for (QWidget* w : order) {
        // A frame or a label takes no turn: the chain goes on past it.
        if (!w || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (before && before->window() == w->window())
            QWidget::setTabOrder(before, w);
        before = w;
    }
}

void tabInReadingOrder(const QGridLayout* grid)
{
    std::map<std::pair<int, int>, QWidget*> placed;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (QWidget* w = grid->itemAt(i)->widget())
            placed[{row, column}] = w;
    }
    QList<QWidget*> order;
    for (const auto& [at, w] : placed)
        order << w;
    tabInReadingOrder(order);
}

}  // namespace hotel
