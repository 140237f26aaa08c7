// The bands' placement: the blocks a band gives for a scope of rows, each
// item measured and placed in it (a plain row of columns by a short way of
// its own), and the table rows and notes the exports take of a band.

#include "reportengine/reportlayoutparts.h"

namespace hotel::report::detail {

void Layout::subReport(const Element& e, const Scope& s, const Emit& out) const
{
    const Report& parent = *s.rep;
    if (parent.depth >= 3)
        throw ReportError(QStringLiteral("The sub-report %1 is nested too deep in %2.").arg(e.text, parent.t->name));
    if (!m_subs)
        return;
    SubSource src = m_subs(e.text);
    if (!src.tmpl)
        return;
    Report sub;
    sub.t = src.tmpl;
    sub.formulas = src.formulas;
    sub.outer = parent.outer ? parent.outer : &parent.formulas;
    sub.depth = parent.depth + 1;
    sub.x = parent.x + e.x.value_or(0);
    sub.width = e.w.value_or(parent.width - e.x.value_or(0));
    QVector<QVariantList> rows;
    QStringList columns;
    if (src.rows) {
        columns = src.rows->columns();
        const int sc = src.rows->columnIndex(e.linkSub);
        const QVariant key = parent.data.value(s.row, e.linkMain);
        for (const QVariantList& row : src.rows->wholeRows()) {
            if (!e.linkSub.isEmpty()) {
                if (sc < 0 || s.row < 0)
                    continue;
                if (compareReportValues(row.value(sc), key) != 0)
                    continue;
            }
            rows << row;
        }
    }
    prepare(sub, columns, std::move(rows));
    content(sub, false, out);
}

void Layout::crossTab(const Element& e, const Scope& s, const Emit& out) const
{
    const Report& r = *s.rep;
    const int n = r.data.size();
    struct Less {
        bool operator()(const QVariant& a, const QVariant& b) const { return compareReportValues(a, b) < 0; }
    };
    std::map<QVariant, std::map<QVariant, Acc, Less>, Less> cells;
    std::map<QVariant, Acc, Less> colTotals;
    std::map<QVariant, Acc, Less> rowTotals;
    Acc grand;
    const bool countCells = e.cell.isEmpty() || e.count;
    for (int i = qMax(0, s.from); i < qMin(n, s.to); ++i) {
        const Cx cx(*this, Scope{&r, i, s.from, s.to});
        const QVariant rk = e.rowKey.eval(cx), ck = e.columnKey.eval(cx);
        const QVariant v = e.cell.isEmpty() ? QVariant(1.0) : e.cell.eval(cx);
        cells[rk][ck].add(v, countCells && e.cell.isEmpty());
        colTotals[ck].add(v, countCells && e.cell.isEmpty());
        rowTotals[rk].add(v, countCells && e.cell.isEmpty());
        grand.add(v, countCells && e.cell.isEmpty());
    }
    const AggKind kind = countCells ? AggKind::Count : AggKind::Sum;
    auto cellText = [&](const Acc& a) {
        const QVariant v = a.result(kind);
        if (!e.format.isEmpty())
            return formatValue(v, e.format);
        return kind == AggKind::Count || a.integral ? FormatWhole(v.toDouble()) : FormatMoney(v.toDouble());
    };
    QVector<QVariant> colKeys;
    for (const auto& c : colTotals)
        colKeys << c.first;
    const double size = e.size > 0 ? e.size : r.t->fontSize;
    const double lh = lineHeight(size);
    const QString family = r.t->fontFamily;
    const double rowW = e.w.value_or(30);
    const double cellW = e.cellWidth;
    const double left = e.x.value_or(0);
    const int perChunk = qMax(1, int((r.width - left - rowW) / (cellW + 1.0)));
    // The value columns, then the total column, shared out into chunks that fit across.
    const int slotCount = int(colKeys.size()) + (e.totals ? 1 : 0);
    const int chunks = qMax(1, (slotCount + perChunk - 1) / perChunk);

    auto item = [&](Block& b, double x, double w, const QString& text, int align, bool bold) {
        ReportItem it;
        it.kind = ReportItem::Text;
        it.rect = QRectF(r.x + x, 0, w, lh);
        Fitted f = fitText(FontFace::of(family, bold, false), size, text, w);
        it.text = std::move(f.text);
        it.overflow = f.overflow;
        it.align = align;
        it.family = family;
        it.size = f.size;
        it.bold = bold;
        b.items << it;
    };
    for (int c = 0; c < chunks; ++c) {
        const int first = c * perChunk;
        const int last = qMin(slotCount, first + perChunk);  // slotCount [first, last)
        auto slotX = [&](int k) { return left + rowW + 1.0 + (k - first) * (cellW + 1.0); };
        Block head;
        head.height = lh + kRuleHeight;
        head.keepWithNext = true;
        head.newPageBefore = c > 0;
        head.row = s.row;
        item(head, left, rowW, e.text, Qt::AlignLeft, true);
        for (int k = first; k < last; ++k) {
            const bool total = k >= colKeys.size();
            item(head, slotX(k), cellW,
                 total ? QStringLiteral("Total") : formatValue(colKeys[k], e.columnFormat), Qt::AlignRight, true);
        }
        ReportItem rule;
        rule.kind = ReportItem::Line;
        rule.rect = QRectF(r.x + left, lh + kRuleHeight / 2, slotX(last) - left - 1.0, 0);
        head.items << rule;
        out(std::move(head));
        for (const auto& [rk, row] : cells) {
            Block b;
            b.height = lh;
            b.row = s.row;
            item(b, left, rowW, formatValue(rk), Qt::AlignLeft, e.bold);
            for (int k = first; k < last; ++k) {
                if (k >= colKeys.size()) {
                    item(b, slotX(k), cellW, cellText(rowTotals[rk]), Qt::AlignRight, true);
                    continue;
                }
                auto it = row.find(colKeys[k]);
                if (it != row.end())
                    item(b, slotX(k), cellW, cellText(it->second), Qt::AlignRight, e.bold);
            }
            out(std::move(b));
        }
        if (e.totals) {
            Block b;
            b.height = lh + kRuleHeight;
            b.row = s.row;
            ReportItem top;
            top.kind = ReportItem::Line;
            top.rect = QRectF(r.x + left, kRuleHeight / 2, slotX(last) - left - 1.0, 0);
            b.items << top;
            item(b, left, rowW, QStringLiteral("Total"), Qt::AlignLeft, true);
            for (int k = first; k < last; ++k)
                item(b, slotX(k), cellW, k >= colKeys.size() ? cellText(grand) : cellText(colTotals[colKeys[k]]),
                     Qt::AlignRight, true);
            for (ReportItem& it : b.items)
                if (it.kind == ReportItem::Text)
                    it.rect.translate(0, kRuleHeight);
            out(std::move(b));
        }
    }
}

bool Layout::plainBand(const Band& band, const Report& r) const
{
    if (r.plainDetail < 0) {
        int specs = 0;
        for (const Element& e : band.elements)
            specs += e.kind == Element::Column ? 1 : autoColumnCount(r.data.columns);
        r.plainDetail = plainColumns(band) && !r.columns.isEmpty() && specs == r.columns.size() ? 1 : 0;
        if (r.plainDetail) {
            // Per column: its font and size, and the height its statement gives it, worked out once.
            r.plainFonts.clear();
            double height = 0, bottom = 0;
            for (const Element& e : band.elements)
                for (int k = 0; k < (e.kind == Element::Column ? 1 : autoColumnCount(r.data.columns)); ++k) {
                    const ColumnSpec& c = r.columns[r.plainFonts.size()];
                    const PlainFont f{c.bold, c.italic, c.size > 0 ? c.size : r.t->fontSize, e.h};
                    r.plainFonts << f;
                    const double lh = lineHeight(f.size);
                    height = qMax(height, f.h.value_or(lh));
                    bottom = qMax(bottom, lh);
                }
            r.plainHeight = height;
            r.plainBottom = bottom;
        }
    }
    return r.plainDetail == 1;
}

bool Layout::plainCell(const ColumnSpec& c, const PlainFont& f, const FontFace& face, const QVariant& value,
                       PlainCell& out) const
{
    const bool fields = c.fields();
    QString text = fields ? value.toString() : c.computed() ? shown(value, c.format) : formatValue(value, c.format);
    // Only a text can hold lines of its own (numbers and dates never do): the general way then.
    if ((fields || value.typeId() == QMetaType::QString) && text.contains(QLatin1Char('\n')))
        return false;
    if (c.grow) {
        // A column that grows keeps its text whole; one wider than its box
        // is wrapped over lines, the general way.
        if (Measure(face, f.size).width(text) > c.w + 0.01)
            return false;
        out.text = std::move(text);
        out.size = f.size;
        out.overflow = false;
        return true;
    }
    Fitted fit = fitText(face, f.size, std::move(text), c.w);
    out.text = std::move(fit.text);
    out.size = fit.size;
    out.overflow = fit.overflow;
    return true;
}

// A detail band of nothing but plain columns on one line (the body of a
// long list): laid out by a short way of its own, which a report of many
// thousand lines spends most of its time in. Anything else in the band, or a
// value of more than one line, goes the general way.
bool Layout::plainRow(const Band& band, const Scope& s, const Emit& out) const
{
    const Report& r = *s.rep;
    if (!plainBand(band, r))
        return false;
    if (r.countOnly && r.depth == 0)
        return plainRowHeight(band, s, out);
    const bool toTable = r.table && r.depth == 0;
    // The faces of this thread (a long report may go on on another one),
    // looked up once a row: by bold and italic.
    const FontFace* faces[4] = {};
    Block b;
    // The items' room of the row placed before, which the page took them from.
    b.items = std::move(r.spareItems);
    b.items.reserve(r.columns.size());
    ReportTable::Row tableRow;
    double height = 0, bottom = 0;
    if (r.plainCells.size() != r.columns.size())
        r.plainCells = QVector<PlainCells>(r.columns.size());
    for (int k = 0; k < r.columns.size(); ++k) {
        const ColumnSpec& c = r.columns[k];
        const PlainFont& f = r.plainFonts[k];
        PlainCell cell;
        QVariant made;
        const QVariant& value = columnValue(c, s, made);
        if (toTable)
            tableRow.values << value;
        const FontFace*& known = faces[(f.bold ? 2 : 0) + (f.italic ? 1 : 0)];
        if (!known)
            known = &FontFace::of(r.t->fontFamily, f.bold, f.italic);
        bool general = false;
        if (const PlainCell* was = r.plainCells[k].find(value, general)) {
            if (general)
                return false;
            cell = *was;
        } else {
            const bool plain = plainCell(c, f, *known, value, cell);
            r.plainCells[k].keep(value, plain ? &cell : nullptr);
            if (!plain)
                return false;
        }
        const double lh = lineHeight(f.size);
        ReportItem& it = b.items.emplace_back();
        it.kind = ReportItem::Text;
        it.rect = QRectF(r.x + c.x, 0, c.w, lh);
        it.text = std::move(cell.text);
        it.overflow = cell.overflow;
        it.align = c.align;
        it.family = r.t->fontFamily;
        it.size = cell.size;
        it.bold = c.bold;
        it.italic = c.italic;
        height = qMax(height, f.h.value_or(lh));
        bottom = qMax(bottom, lh);
    }
    b.height = qMax(qMax(height, bottom), band.height);
    // The row's foot is no place to split it: only a break above it is
    // kept (a band taller than its line), and a row has no list of its own.
    if (height < b.height)
        b.breaks << height;
    b.row = s.row;
    b.newPageBefore = band.newPageBefore;
    b.newPageAfter = band.newPageAfter;
    if (toTable)
        r.table->row(tableRow);
    out(std::move(b));
    return true;
}

// The same rows bandBlocks hands the table, without measuring or placing
// anything: what a workbook or CSV export needs of the report.
void Layout::tableRows(const Band& band, const Scope& s, bool detail) const
{
    const Report& r = *s.rep;
    if (!r.table || r.depth != 0)
        return;
    if (detail) {
        ReportTable::Row row;
        int columnIndex = 0;
        for (const Element& e : band.elements) {
            if (e.kind != Element::Column && e.kind != Element::AutoColumns)
                continue;
            const int count = e.kind == Element::Column ? 1 : int(r.data.columns.size());
            for (int k = 0; k < count; ++k) {
                if (e.kind == Element::AutoColumns && !autoColumnPrinted(r.data.columns[k]))
                    continue;
                if (columnIndex < r.columns.size()) {
                    row.values << columnValue(r.columns[columnIndex++], s);
                    continue;
                }
                ColumnSpec local = columnFrom(e, e.kind == Element::Column ? e.name : r.data.columns.value(k), 0);
                if (e.kind == Element::AutoColumns)
                    local.element = nullptr;
                row.values << columnValue(local, s);
            }
        }
        r.table->row(row);
        return;
    }
    if (band.kind != BandKind::GroupFooter && band.kind != BandKind::ReportFooter)
        return;
    for (const Element& e : band.elements) {
        if (e.kind != Element::Totals || (!e.visible.isEmpty() && !e.visible.test(Cx(*this, s))))
            continue;
        ReportTable::Row row;
        row.kind = band.kind == BandKind::GroupFooter ? ReportTable::Row::GroupTotal : ReportTable::Row::ReportTotal;
        row.label = expand(e.parts, s, {});
        for (const ColumnSpec& c : r.columns) {
            QVariant v;
            if (c.sum)
                columnTotal(s, c, true, e.name, &v);
            else if (c.count)
                columnTotal(s, c, false, e.name, &v);
            row.values << v;
        }
        r.table->row(row);
    }
}

// The texts of the main report's header or footer band (a bill's room, guest
// and card number; its totals and the total in words) for the exports, each
// line of the band as the preview shows it, its texts from left to right.
// The band is laid out again with its texts alone: its captions, totals and
// columns reach the exports as the table's own rows.
void Layout::noteTexts(const Band& band, const Scope& s, bool header) const
{
    const Report& r = *s.rep;
    if (!r.table || r.depth != 0)
        return;
    struct Noting {
        bool& on;
        explicit Noting(bool& b) : on(b) { on = true; }
        ~Noting() { on = false; }
    } noting(m_noting);
    Band texts = band;
    texts.elements.clear();
    for (const Element& e : band.elements)
        if (e.kind == Element::Row || e.kind == Element::Text)
            texts.elements << e;
    // A band with a row whose texts go a cell each is laid out a row at a
    // time, each row's lines told with its own choice.
    const bool someCells = std::any_of(texts.elements.cbegin(), texts.elements.cend(),
                                       [](const Element& e) { return e.kind == Element::Row && e.cells; });
    if (!someCells) {
        noteLines(texts, s, header, false);
        return;
    }
    Band part = texts;
    part.elements.clear();
    bool cells = false;
    for (const Element& e : texts.elements) {
        if (e.kind == Element::Row && !part.elements.isEmpty()) {
            noteLines(part, s, header, cells);
            part.elements.clear();
        }
        if (e.kind == Element::Row)
            cells = e.cells;
        part.elements << e;
    }
    if (!part.elements.isEmpty())
        noteLines(part, s, header, cells);
}

// The lines of a band of texts alone, told to the table.
void Layout::noteLines(const Band& texts, const Scope& s, bool header, bool asCells) const
{
    const Report& r = *s.rep;
    bandBlocks(texts, s, [&](Block&& blk) {
        QMap<qint64, QVector<const ReportItem*>> lines;  // by the line's top, in tenths of a millimetre
        for (const ReportItem& it : blk.items)
            if (it.kind == ReportItem::Text && !it.text.trimmed().isEmpty())
                lines[qRound64(it.rect.top() * 10)] << &it;
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            QVector<const ReportItem*>& items = it.value();
            std::stable_sort(items.begin(), items.end(),
                             [](const ReportItem* a, const ReportItem* b) { return a->rect.left() < b->rect.left(); });
            QStringList cells;
            for (const ReportItem* item : items)
                cells << item->text.trimmed();
            r.table->note(cells, header, asCells);
        }
    });
}

void Layout::bandBlocks(const Band& band, const Scope& s, const Emit& out, bool detail) const
{
    const Report& r = *s.rep;
    if (!band.visible.isEmpty() && !band.visible.test(Cx(*this, s)))
        return;
    if (r.tableOnly && !m_noting) {
        tableRows(band, s, detail);
        return;
    }
    if (detail && plainRow(band, s, out))
        return;
    const double base = r.t->fontSize;
    const QString family = r.t->fontFamily;
    Block cur;
    cur.items.reserve(band.elements.size() + 2);
    int emitted = 0;
    double y = 0;        // where the next row begins in the current block
    bool rowOpen = false;
    double rowTop = 0, rowHeight = 0, nextX = 0;
    int columnIndex = 0;
    bool first = true;

    auto closeRow = [&] {
        if (rowOpen) {
            y = rowTop + rowHeight;
            rowOpen = false;
            cur.breaks << y;
        }
        nextX = 0;
    };
    auto openRow = [&] {
        if (!rowOpen) {
            rowOpen = true;
            rowTop = y;
            rowHeight = 0;
            nextX = 0;
        }
    };
    bool captionRow = false;  // the caption row is being set: its texts are set smaller rather than cut
    auto addText = [&](double x, double top, double w, std::optional<double> h, const QString& text, int align,
                       double size, bool bold, bool italic, bool grow) {
        const double sz = size > 0 ? size : base;
        const double lh = lineHeight(sz);
        const FontFace& face = FontFace::of(family, bold, italic);
        const Measure m(face, sz);
        auto place = [&](int i, QString&& line) {
            ReportItem& it = cur.items.emplace_back();
            it.kind = ReportItem::Text;
            it.rect = QRectF(r.x + x, top + i * lh, w, lh);
            it.align = align;
            it.family = family;
            it.bold = bold;
            it.italic = italic;
            if (grow) {
                it.text = std::move(line);
                it.size = sz;
                return;
            }
            // What does not fit is cut, never written over its neighbour (a number is set smaller instead).
            Fitted f = fitText(face, sz, std::move(line), w, captionRow);
            it.text = std::move(f.text);
            it.size = f.size;
            it.overflow = f.overflow;
        };
        // One line, and (grown) as wide as the box at most: what wrapping would give.
        if (!text.contains(QLatin1Char('\n')) && (!grow || m.width(text) <= w + 0.01)) {
            place(0, QString(text));
            return h.value_or(lh);
        }
        QStringList lines = grow ? m.wrap(text, w) : text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            place(i, std::move(lines[i]));
            if (grow && i + 1 < lines.size())
                cur.breaks << top + (i + 1) * lh;  // a long wrapped text may go on over the page
        }
        return h.value_or(lines.size() * lh);
    };
    auto flowText = [&](const Element& e, double x, double w, const QString& text, int align, double size,
                        bool bold, bool italic, bool grow) {
        if (e.y) {
            addText(x, *e.y, w, e.h, text, align, size, bold, italic, grow);
            return;
        }
        openRow();
        const double h = addText(x, rowTop, w, e.h, text, align, size, bold, italic, grow);
        rowHeight = qMax(rowHeight, h);
        nextX = x + w + kGap;
    };
    auto rule = [&](double x, double top, double w) {
        ReportItem it;
        it.kind = ReportItem::Line;
        it.rect = QRectF(r.x + x, top, w, 0);
        cur.items << it;
    };
    auto finish = [&](Block& b, bool last) {
        closeRow();
        double h = y;
        for (const ReportItem& it : b.items)
            h = qMax(h, it.rect.bottom());
        if (last && emitted == 0)
            h = qMax(h, band.height);
        b.height = h;
        b.row = s.row;
    };
    auto flush = [&](Block&& b) {
        if (first)
            b.newPageBefore = band.newPageBefore;
        first = false;
        ++emitted;
        out(std::move(b));
    };
    auto visible = [&](const Element& e) { return e.visible.isEmpty() || e.visible.test(Cx(*this, s)); };
    auto columnRow = [&](const Element& e, bool totals) {
        closeRow();
        openRow();
        if (totals && !e.text.isEmpty()) {
            double labelEnd = r.width;
            for (const ColumnSpec& c : r.columns)
                if (c.sum || c.count) {
                    labelEnd = c.x - kGap;
                    break;
                }
            const QString label = expand(e.parts, s, {});
            if (labelEnd < 10) {
                // No room left of the first total: the label takes a line of its own.
                flowText(e, 0, r.width, label, Qt::AlignLeft, e.size, e.bold, e.italic, false);
                closeRow();
                openRow();
            } else {
                flowText(e, r.columns.isEmpty() ? 0 : r.columns.first().x, labelEnd, label, Qt::AlignLeft, e.size,
                         e.bold, e.italic, false);
            }
        }
        ReportTable::Row tableRow;
        const bool toTable = totals && r.table && r.depth == 0
            && (band.kind == BandKind::GroupFooter || band.kind == BandKind::ReportFooter);
        if (toTable) {
            tableRow.kind = band.kind == BandKind::GroupFooter ? ReportTable::Row::GroupTotal
                                                               : ReportTable::Row::ReportTotal;
            tableRow.label = expand(e.parts, s, {});
        }
        for (const ColumnSpec& c : r.columns) {
            QString t;
            QVariant v;
            if (!totals)
                t = c.caption;
            else if (c.sum)
                t = columnTotal(s, c, true, e.name, &v);
            else if (c.count)
                t = columnTotal(s, c, false, e.name, &v);
            if (toTable)
                tableRow.values << v;
            if (totals && !c.sum && !c.count)
                continue;
            captionRow = !totals;
            flowText(e, c.x, c.w, t, c.align, e.size > 0 ? e.size : c.size, totals ? e.bold : true, e.italic,
                     false);
            captionRow = false;
        }
        if (toTable)
            r.table->row(tableRow);
        closeRow();
    };
    auto breakOut = [&] {
        finish(cur, false);
        if (!cur.items.isEmpty() || cur.height > 0)
            flush(std::move(cur));
        cur = Block();
        y = 0;
    };

    ReportTable::Row tableRow;
    const bool toTable = detail && r.table && r.depth == 0;
    for (const Element& e : band.elements) {
        if (e.kind == Element::Row) {
            closeRow();
            y += e.gap;
            continue;
        }
        const bool on = visible(e);
        switch (e.kind) {
        case Element::Row:
            break;
        case Element::Text: {
            if (!on)
                break;
            const double x = e.x.value_or(e.y ? 0 : (rowOpen ? nextX : 0));
            const double w = e.w.value_or(qMax(1.0, r.width - x));
            flowText(e, x, w, expand(e.parts, s, e.format), e.align.value_or(Qt::AlignLeft), e.size, e.bold, e.italic,
                     e.grow);
            break;
        }
        case Element::Column:
        case Element::AutoColumns: {
            // In the detail band the columns stand where resolveColumns put them;
            // elsewhere a column is its value at the next place in the row.
            const int count = e.kind == Element::Column ? 1 : int(r.data.columns.size());
            for (int k = 0; k < count; ++k) {
                if (e.kind == Element::AutoColumns && !autoColumnPrinted(r.data.columns[k]))
                    continue;
                ColumnSpec local;
                const ColumnSpec* spec = nullptr;
                if (detail && columnIndex < r.columns.size()) {
                    spec = &r.columns[columnIndex++];
                } else {
                    local = columnFrom(e, e.kind == Element::Column ? e.name : r.data.columns.value(k), rowOpen ? nextX : 0);
                    if (e.kind == Element::AutoColumns)
                        local.element = nullptr;
                    spec = &local;
                }
                const ColumnSpec& c = *spec;
                QVariant made;
                const QVariant& value = columnValue(c, s, made);
                if (toTable)
                    tableRow.values << value;
                if (!on)
                    continue;
                const bool computed = c.computed();
                const bool fields = c.fields();
                const QString text = fields ? value.toString() : computed ? shown(value, c.format)
                                                                          : formatValue(value, c.format);
                flowText(e, c.x, c.w, text, c.align, c.size, c.bold, c.italic, c.grow);
            }
            break;
        }
        case Element::Line: {
            if (!on)
                break;
            const double x = e.x.value_or(0);
            const double w = e.w.value_or(qMax(1.0, r.width - x));
            if (e.y) {
                rule(x, *e.y, w);
            } else {
                closeRow();
                rule(x, y + kRuleHeight / 2, w);
                y += kRuleHeight;
                cur.breaks << y;
            }
            break;
        }
        case Element::Box: {
            if (!on)
                break;
            ReportItem it;
            it.kind = ReportItem::Box;
            it.rect = QRectF(r.x + e.x.value_or(0), *e.y, *e.w, *e.h);
            cur.items << it;
            break;
        }
        case Element::Captions:
            if (on)
                columnRow(e, false);
            break;
        case Element::Totals:
            if (on)
                columnRow(e, true);
            break;
        case Element::SubReport: {
            if (!on)
                break;
            breakOut();
            subReport(e, s, [&](Block&& b) {
                b.row = s.row;
                b.reportHeader = false;
                b.detail = false;
                flush(std::move(b));
            });
            break;
        }
        case Element::CrossTab: {
            if (!on)
                break;
            breakOut();
            crossTab(e, s, [&](Block&& b) { flush(std::move(b)); });
            break;
        }
        }
    }
    if (toTable)
        r.table->row(tableRow);
    finish(cur, true);
    if (!cur.items.isEmpty() || cur.height > 0 || emitted == 0) {
        cur.newPageAfter = band.newPageAfter;
        flush(std::move(cur));
    } else if (band.newPageAfter) {
        // The last block went out already (a sub-report ended the band): a break of its own.
        Block b;
        b.row = s.row;
        b.newPageAfter = true;
        flush(std::move(b));
    }
}

}  // namespace hotel::report::detail
