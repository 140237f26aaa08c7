// The count: the pages a report will have, from a pass that places every
// band as its layout does but makes no text of a plain detail row, whose
// height is the band's whatever it holds.

#include "reportengine/reportlayoutparts.h"

namespace hotel::report {

namespace detail {

// A plain row for the count alone: its height is the band's unless a value
// sends the row the general way (a text of lines, a growing column too
// wide), which only a text can, so only texts are made, and only a growing
// column's is measured. The block's breaks and flags are plainRow's; its
// items would only be let go with the page, and a one-line row is never
// split over pages (its one break is its foot), so none is made.
bool Layout::plainRowHeight(const Band& band, const Scope& s, const Emit& out) const
{
    const Report& r = *s.rep;
    const FontFace* faces[4] = {};
    for (int k = 0; k < r.columns.size(); ++k) {
        const ColumnSpec& c = r.columns[k];
        const bool fields = c.fields();
        // A column of fields (a guest's names side by side) holds no line
        // where none of its parts does: its text need not be made.
        if (fields && !c.grow) {
            const std::optional<bool> line = lineInFields(c.element->parts, s, c.format);
            if (line && !*line)
                continue;
        }
        QVariant made;
        const QVariant& value = columnValue(c, s, made);
        if (!fields && !c.grow && value.typeId() != QMetaType::QString)
            continue;
        // A column's own text shows as it is, as a date or as a number: its
        // shown text holds a line break only where the text (or the
        // pattern) holds one, so that text need not be made.
        if (!fields && !c.grow && !c.computed()
            && !static_cast<const QString*>(value.constData())->contains(QLatin1Char('\n'))
            && !c.format.contains(QLatin1Char('\n')))
            continue;
        const PlainFont& f = r.plainFonts[k];
        if (c.grow) {
            // A growing column's text measured once a value, as the layout's
            // plain cells are (a list repeats its nationalities and purposes).
            if (r.plainCells.size() != r.columns.size())
                r.plainCells = QVector<PlainCells>(r.columns.size());
            bool general = false;
            if (r.plainCells[k].find(value, general)) {
                if (general)
                    return false;
                continue;
            }
            const FontFace*& known = faces[(f.bold ? 2 : 0) + (f.italic ? 1 : 0)];
            if (!known)
                known = &FontFace::of(r.t->fontFamily, f.bold, f.italic);
            PlainCell cell;
            const bool plain = plainCell(c, f, *known, value, cell);
            r.plainCells[k].keep(value, plain ? &cell : nullptr);
            if (!plain)
                return false;
            continue;
        }
        const QString text = fields ? value.toString() : c.computed() ? shown(value, c.format)
                                                                      : formatValue(value, c.format);
        if (text.contains(QLatin1Char('\n')))
            return false;
    }
    Block b;
    b.height = qMax(qMax(r.plainHeight, r.plainBottom), band.height);
    if (r.plainHeight < b.height)
        b.breaks << r.plainHeight;
    b.row = s.row;
    b.newPageBefore = band.newPageBefore;
    b.newPageAfter = band.newPageAfter;
    out(std::move(b));
    return true;
}

}  // namespace detail

using namespace detail;

bool countsWithoutLayout(const Template& t)
{
    const Band* detail = t.band(BandKind::Detail);
    return detail && plainColumns(*detail);
}


int countPages(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
               const QDateTime& printedAt, ColumnTyping* typing, QVector<QVariantList>* typedRows)
{
    DiscardedPages none;
    StreamedLayout layout(t, formulas, subs, printedAt, &none, nullptr, 0);
    if (countsWithoutLayout(t))
        layout.countOnly();
    // The rows it lets go are the rows as typed, in their order, when it
    // lays them out as they come (one held whole is sorted by its groups).
    const bool keep = typedRows && layout.streaming();
    if (typedRows)
        typedRows->clear();
    if (keep) {
        typedRows->reserve(rows.rowCount());
        layout.setRecycler([typedRows](QVector<QVariantList>&& gone) {
            for (QVariantList& row : gone)
                *typedRows << std::move(row);
        });
    }
    layout.columns(rows.columns(), &rows.wholeRows());
    for (const QVariantList& row : rows.wholeRows())
        layout.row(QVariantList(row));
    layout.finish();
    if (keep) {
        layout.recycleHeld();
        if (typedRows->size() != rows.wholeRows().size())
            typedRows->clear();
    }
    if (typing)
        *typing = layout.typing();
    return layout.pages();
}

}  // namespace hotel::report
