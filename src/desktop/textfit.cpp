/*
 * Measures texts in a control's own font, asks its style how much room the frame and other parts
 * add, and raises the minimum width to the result. Grid columns go by the header's caption hint
 * and, when a width is set, the view's cell hint as well. The box functions only widen, so later
 * calls with shorter texts change nothing.
 */
#include "textfit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTreeView>

namespace hotel::textfit {

namespace {

int widestText(const QFontMetrics& fm, const QStringList& texts)
{
    int widest = 0;
    for (const QString& t : texts)
        widest = qMax(widest, fm.horizontalAdvance(t));
    return widest;
}

}  // namespace

void fitTexts(QComboBox* box, const QStringList& texts)
{
    const QFontMetrics fm(box->font());
    const int widest = widestText(fm, texts);
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    // initFrom() fills in only what widgets share, so the edit and frame flags, which can change
    // the style's size, are set by hand.
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    // A box that takes typed text shows it in a line edit, two pixels in
    // from each side.
    const QSize contents(widest + (box->isEditable() ? 4 : 0), fm.height());
    const int width = box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, box).width();
    // Grows only: a minimum of 120 stays for a need of 90 and becomes 150 for a need of 150.
    if (width > box->minimumWidth())
        box->setMinimumWidth(width);
}

void fitTexts(QLineEdit* box, const QStringList& texts)
{
    const QFontMetrics fm(box->font());
    const int widest = widestText(fm, texts);
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    // The text stands two pixels in from each side, inside the box's margins.
    const QMargins m = box->textMargins() + box->contentsMargins();
    // With a widest text of 80 and side margins of 3 each, the contents are 80 + 4 + 6 = 90 wide.
    const QSize contents(widest + 4 + m.left() + m.right(), fm.height());
    const int width = box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contents, box).width();
    if (width > box->minimumWidth())
        box->setMinimumWidth(width);
}

void fitItems(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    fitTexts(box, texts);
}

namespace {

int captionWidth(const QHeaderView* h, int column)
{
    return h->sectionSizeHint(column);
}

// The width the column's caption and its cells need.
int neededWidth(const QAbstractItemView* grid, const QHeaderView* h, int column)
{
    return qMax(captionWidth(h, column), grid->sizeHintForColumn(column));
}

void wholeCaptions(QHeaderView* h)
{
    // A section of size 0 is passed over like a hidden one, since resizing it would open a closed
    // column.
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c) && h->sectionSize(c) > 0 && h->sectionSize(c) < captionWidth(h, c))
            h->resizeSection(c, captionWidth(h, c));
}

}  // namespace

void columnWidth(QTableView* grid, int column, int width)
{
    // A width of 60 where the caption needs 85 and the cells 70 becomes 85; 0 is passed on
    // unmeasured.
    grid->setColumnWidth(column, width <= 0 ? width : qMax(width, neededWidth(grid, grid->horizontalHeader(), column)));
}

void columnWidth(QTreeView* grid, int column, int width)
{
    grid->setColumnWidth(column, width <= 0 ? width : qMax(width, neededWidth(grid, grid->header(), column)));
}

void captionsWhole(QTableView* grid) { wholeCaptions(grid->horizontalHeader()); }
void captionsWhole(QTreeView* grid) { wholeCaptions(grid->header()); }

}  // namespace hotel::textfit
