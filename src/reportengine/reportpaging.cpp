// The paged layout: blocks placed on pages as they come (Paginator), a
// report laid out as its rows come (StreamedLayout) and page by page as its
// pages are asked for (PagedLayout), and the layouts to a document or a PDF.

#include "reportengine/reportlayoutparts.h"

namespace hotel::report {

using namespace detail;

namespace {

// ------------------------------------------------------------------ pages

// Places blocks on pages as they come and hands each page on once it is full.
// One block is held back, so a group header that must stay with the row after
// it can be moved to the next page together with that row.
class Paginator {
public:
    Paginator(const Layout& layout, const Report& main, PageSink* sink, int pageCount)
        : m_layout(layout), m_main(main), m_sink(sink), m_countOnly(main.countOnly)
    {
        const Template& t = *main.t;
        m_top = t.margins.top();
        m_bottom = t.pageSize.height() - t.margins.bottom();
        m_left = t.margins.left();
        m_state.count = pageCount;
        if (const Band* f = t.band(BandKind::PageFooter)) {
            const int n = main.data.size();
            PageState probe = m_state;
            probe.number = 1;
            m_layout.bandBlocks(*f, Scope{&main, n > 0 ? 0 : -1, 0, n, &probe},
                                [&](Block&& b) { m_footerHeight += b.height; });
        }
    }

    void push(Block&& b)
    {
        if (m_pending) {
            process(*m_pending, &b);
            *m_pending = std::move(b);
        } else {
            m_pending = std::make_unique<Block>(std::move(b));
        }
    }

    void finish()
    {
        if (m_pending)
            process(*m_pending, nullptr);
        m_pending.reset();
        if (!m_open)
            openPage(nullptr);
        endPage();
    }

    int pages() const { return m_state.number; }

    // The first row the pages still to come may read: the first detail row
    // on the page (its page totals), the rows after the pages done (totals
    // brought forward), the last row placed (the page footer shows its
    // fields) and the block held back.
    int oldestRow() const
    {
        int keep = qMax(0, m_lastRow);
        if (m_state.first >= 0)
            keep = qMin(keep, m_state.first);
        keep = qMin(keep, m_state.prevLast + 1);
        if (m_pending && m_pending->row >= 0)
            keep = qMin(keep, m_pending->row);
        return qMax(0, keep);
    }

private:
    double limit() const { return m_bottom - m_footerHeight + 0.01; }

    void openPage(const Block* next)
    {
        m_page = ReportPage();
        // Room for as many items as the page before held: a page is seldom
        // fuller than the one before it, and its items grow no copy. A count
        // places no item.
        if (!m_countOnly)
            m_page.items.reserve(qMax<qsizetype>(256, m_itemsBefore + 16));
        m_y = m_top;
        m_fresh = true;
        m_open = true;
        m_headerDone = false;
        ++m_state.number;
        m_state.first = m_state.last = -1;
        // On the first page the report header comes before the page header.
        if (!(next && next->reportHeader && m_state.number == 1))
            pageHeader(next);
    }

    void pageHeader(const Block* next)
    {
        m_headerDone = true;
        const Band* h = m_main.t->band(BandKind::PageHeader);
        if (!h)
            return;
        const int n = m_main.data.size();
        int row = next && next->row >= 0 ? next->row : m_lastRow;
        if (row < 0 && n > 0)
            row = 0;
        m_layout.bandBlocks(*h, Scope{&m_main, row, 0, n, &m_state}, [&](Block&& b) { place(b); });
    }

    // Places a block (its items are taken).
    void process(Block& blk, const Block* next)
    {
        if (!m_open)
            openPage(&blk);
        if (!m_fresh && (m_breakPending || blk.newPageBefore)) {
            endPage();
            openPage(&blk);
        }
        m_breakPending = false;
        if (!m_headerDone && !blk.reportHeader)
            pageHeader(&blk);
        double need = blk.height;
        if (blk.keepWithNext && next)
            need += next->height;
        if (!m_fresh && m_y + need > limit()) {
            endPage();
            openPage(&blk);
        }
        if (m_y + blk.height > limit() && !blk.breaks.isEmpty())
            placeSplit(blk);
        else
            place(std::move(blk));
        m_fresh = false;
        m_lastRow = blk.row;
        if (blk.newPageAfter)
            m_breakPending = true;
    }

    // A block taller than what is left of a fresh page goes on over pages,
    // split at its row boundaries.
    void placeSplit(const Block& blk)
    {
        double offset = 0;
        for (;;) {
            const double room = limit() - m_y;
            if (blk.height - offset <= room)
                break;
            // The lowest boundary that fits and cuts through no item.
            double cut = -1;
            for (double b : blk.breaks) {
                if (b <= offset + 0.01 || b - offset > room || b <= cut)
                    continue;
                bool clean = true;
                for (const ReportItem& it : blk.items)
                    if (it.rect.top() < b - 0.01 && it.rect.bottom() > b + 0.01) {
                        clean = false;
                        break;
                    }
                if (clean)
                    cut = b;
            }
            if (cut < 0) {
                if (m_fresh)
                    break;  // not even one row fits a fresh page: it goes as it is
                endPage();
                openPage(&blk);
                continue;
            }
            placePart(blk, offset, cut);
            offset = cut;
            endPage();
            openPage(&blk);
        }
        placePart(blk, offset, blk.height + 1e9);
    }

    void placePart(const Block& b, double from, double to)
    {
        for (const ReportItem& it : m_countOnly ? kNoItems : b.items) {
            if (it.rect.top() < from - 0.01 || it.rect.top() >= to - 0.01)
                continue;
            ReportItem& placed = m_page.items.emplace_back(it);
            placed.rect.translate(m_left, m_y - from);
        }
        m_y += qMin(to, b.height) - from;
        m_fresh = false;
        noteRow(b);
    }

    void place(const Block& b)
    {
        for (const ReportItem& it : m_countOnly ? kNoItems : b.items) {
            ReportItem& placed = m_page.items.emplace_back(it);
            placed.rect.translate(m_left, m_y);
        }
        m_y += b.height;
        noteRow(b);
    }

    // A block placed whole and not needed after: its items move onto the page.
    void place(Block&& b)
    {
        if (m_countOnly) {
            m_y += b.height;
            noteRow(b);
            return;
        }
        for (ReportItem& it : b.items)
            it.rect.translate(m_left, m_y);
        m_page.items.append(std::move(b.items));
        // Its room goes back to the report, for its next row's items.
        b.items.clear();
        m_main.spareItems = std::move(b.items);
        m_y += b.height;
        noteRow(b);
    }

    void noteRow(const Block& b)
    {
        if (b.detail && b.row >= 0) {
            if (m_state.first < 0)
                m_state.first = b.row;
            m_state.last = b.row;
        }
    }

    void endPage()
    {
        // A count hands on pages of no items: the footer, whose height was
        // taken once, and the page numbers need not be laid out.
        if (m_countOnly) {
            if (m_state.last >= 0)
                m_state.prevLast = m_state.last;
            if (m_sink)
                m_sink->page(std::move(m_page), m_state.number, m_state.count);
            m_page = ReportPage();
            m_open = false;
            return;
        }
        if (const Band* f = m_main.t->band(BandKind::PageFooter)) {
            const int n = m_main.data.size();
            double y = m_bottom - m_footerHeight;
            m_layout.bandBlocks(*f, Scope{&m_main, m_lastRow, 0, n, &m_state}, [&](Block&& b) {
                for (ReportItem it : b.items) {
                    it.rect.translate(m_left, y);
                    m_page.items << it;
                }
                y += b.height;
            });
        }
        if (m_layout.marksMade()) {
            const QString number = QString::number(m_state.number);
            for (int i = 0; i < m_page.items.size(); ++i) {
                ReportItem& it = m_page.items[i];
                if (!hasMark(it.text))
                    continue;
                if (it.text.contains(kPageNumberMark))
                    it.text.replace(kPageNumberMark, number);
                if (m_state.count > 0 && it.text.contains(kPageCountMark))
                    it.text.replace(kPageCountMark, QString::number(m_state.count));
                if (it.text.contains(kPageCountMark)) {
                    m_page.countToCome = true;
                    m_page.countTexts << i;
                }
            }
        }
        if (m_state.last >= 0)
            m_state.prevLast = m_state.last;
        m_itemsBefore = m_page.items.size();
        if (m_sink)
            m_sink->page(std::move(m_page), m_state.number, m_state.count);
        m_page = ReportPage();
        m_open = false;
    }

    static inline const QList<ReportItem> kNoItems;
    const Layout& m_layout;
    const Report& m_main;
    PageSink* m_sink;
    const bool m_countOnly;  // only the pages' count is wanted: no item is placed
    ReportPage m_page;
    PageState m_state;
    std::unique_ptr<Block> m_pending;
    double m_top = 0, m_bottom = 0, m_left = 0, m_y = 0, m_footerHeight = 0;
    bool m_open = false;
    bool m_fresh = true;
    bool m_headerDone = false;
    bool m_breakPending = false;
    int m_lastRow = -1;
    qsizetype m_itemsBefore = 0;
};

// Keeps every page; fills in the page count once it is known.
class DocumentSink : public PageSink {
public:
    explicit DocumentSink(ReportDocument& doc) : m_doc(doc) {}
    void page(ReportPage&& p, int, int) override { m_doc.pages << std::move(p); }
    void finish()
    {
        const QString total = QString::number(m_doc.pageCount());
        for (ReportPage& p : m_doc.pages) {
            for (int i : std::as_const(p.countTexts))
                p.items[i].text.replace(kPageCountMark, total);
            p.countToCome = false;
        }
    }

private:
    ReportDocument& m_doc;
};

class TableCollector : public TableSink {
public:
    explicit TableCollector(ReportTable& t) : m_t(t) {}
    void columns(const QStringList& captions, const QStringList& formats) override
    {
        m_t.captions = captions;
        m_t.formats = formats;
    }
    void row(const ReportTable::Row& row) override { m_t.rows << row; }
    void note(const QStringList& texts, bool header, bool cells) override
    {
        (header ? m_t.heading : m_t.footing) << ReportTable::Note{texts, cells};
    }

private:
    ReportTable& m_t;
};

}  // namespace

namespace {

// The first rows of a report laid out as its rows come: enough to decide its
// column types and share out automatic columns.
constexpr int kLookahead = 256;
// The fewest and the most first rows of one begun early
// (StreamedLayout::beginEarly).
constexpr int kEarliest = 16;
constexpr int kEarlyAtMost = 64;

bool hasAutoColumns(const Template& t)
{
    const Band* detail = t.band(BandKind::Detail);
    if (!detail)
        return false;
    for (const Element& e : detail->elements)
        if (e.kind == Element::AutoColumns)
            return true;
    return false;
}

}  // namespace

struct StreamedLayout::Impl {
    Impl(const SubResolver& subs, const QDateTime& printedAt) : layout(subs, printedAt) {}
    Layout layout;
    Report main;
    PageSink* sink = nullptr;
    int pageCount = 0;
    std::unique_ptr<Paginator> pager;
    Layout::Run run;
    QStringList columns;
    QVector<QVariantList> held;            // rows not laid out yet: the first ones, or all
    const QVector<QVariantList>* all = nullptr;  // every row, when the caller holds them: types decided from all
    const ColumnTyping* typed = nullptr;         // all those rows' types, decided by a pass before
    bool begun = false;
    bool finished = false;
    int mostHeld = 0;
    std::function<bool()> pause;
    // Begun as soon as every column has shown a value (beginEarly): the
    // columns it has seen so far.
    bool early = false;
    QVector<bool> seen;
    int seenCount = 0;

    // Whether the rows held are enough to begin with.
    bool enoughHeld()
    {
        if (held.size() >= kLookahead)
            return true;
        if (!early)
            return false;
        const QVariantList& row = held.constLast();
        if (seen.size() != columns.size())
            seen = QVector<bool>(columns.size(), false);
        for (int c = 0; c < seen.size() && c < row.size(); ++c) {
            if (seen[c])
                continue;
            if (decidesColumnType(row.at(c))) {
                seen[c] = true;
                ++seenCount;
            }
        }
        // A column still empty by then may stay so: typed otherwise than all
        // the rows type it, the pass is let go (and laid out as it would have
        // been without it).
        return held.size() >= kEarliest && (seenCount == seen.size() || held.size() >= kEarlyAtMost);
    }

    void note() { mostHeld = qMax(mostHeld, int(held.size() + main.data.rows.size())); }

    void start(bool whole)
    {
        if (whole) {
            layout.prepare(main, columns, std::move(held));
        } else {
            // When the caller holds every row, the column types follow all of
            // them, as for a report read whole.
            layout.begin(main, columns, std::move(held), all, typed);
        }
        held.clear();
        pager = std::make_unique<Paginator>(layout, main, sink, pageCount);
        Paginator* p = pager.get();
        run = Layout::Run{&main, true, [p](Block&& b) { p->push(std::move(b)); }, false, 0, {}, 0, pause};
        begun = true;
    }

    void release()
    {
        // A table alone places no row on a page: the pages hold none back.
        const int needed = layout.oldestNeeded(run);
        layout.release(main, main.tableOnly ? needed : qMin(needed, pager->oldestRow()));
    }
};

StreamedLayout::StreamedLayout(const Template& t, const Formulas& formulas, const SubResolver& subs,
                               const QDateTime& printedAt, PageSink* pages, TableSink* table, int pageCount,
                               bool mayStream)
    : d(std::make_unique<Impl>(subs, printedAt))
{
    d->main.t = &t;
    d->main.formulas = formulas;
    d->main.width = t.contentWidth();
    d->main.table = table;
    d->main.tableOnly = table && !pages;
    d->main.streaming = mayStream && templateStreams(t);
    d->sink = pages;
    d->pageCount = pageCount;
}

void StreamedLayout::countOnly() { d->main.countOnly = true; }

StreamedLayout::~StreamedLayout() = default;

bool StreamedLayout::streaming() const { return d->main.streaming; }

void StreamedLayout::columns(const QStringList& names, const QVector<QVariantList>* all, const ColumnTyping* typed,
                             bool rowsTyped)
{
    d->columns = names;
    d->all = all;
    d->typed = typed;
    d->main.rowsTyped = typed && rowsTyped;
}

const ColumnTyping& StreamedLayout::typing() const { return d->main.typing; }

void StreamedLayout::row(QVariantList&& values)
{
    Impl& w = *d;
    if (!w.main.streaming || !w.begun) {
        w.held << std::move(values);
        w.note();
        if (w.main.streaming && w.enoughHeld()) {
            w.start(false);
            w.layout.pump(w.run, false);
        }
        return;
    }
    w.layout.admit(w.main, std::move(values));
    w.note();
    w.layout.pump(w.run, false);
    w.release();
}

int StreamedLayout::mostRowsHeld() const { return d->mostHeld; }

void StreamedLayout::beginEarly()
{
    // Automatic columns take their widths from the first rows held.
    d->early = !hasAutoColumns(*d->main.t);
}

bool StreamedLayout::typedAsTaken() const
{
    // Laid out whole (or not begun), its types came from every row it held.
    return !d->begun || !d->main.streaming || d->main.typingHolds;
}

void StreamedLayout::setRecycler(std::function<void(QVector<QVariantList>&&)> recycle)
{
    d->main.recycle = std::move(recycle);
}

void StreamedLayout::recycleHeld()
{
    Report& r = d->main;
    if (!r.recycle || r.data.rows.isEmpty())
        return;
    r.recycle(std::exchange(r.data.rows, {}));
    r.data.keys = QVector<QVector<QVariant>>(r.data.keys.size());
    r.data.base = 0;
}

bool StreamedLayout::finish()
{
    Impl& w = *d;
    if (w.finished)
        return true;
    if (!w.begun) {
        w.start(!w.main.streaming);
        w.run.pause = w.pause;
    }
    w.layout.pump(w.run, true);
    if (w.run.next < w.main.data.size())
        return false;  // paused before the last row
    w.finished = true;
    w.layout.finish(w.run);
    w.pager->finish();
    return true;
}

void StreamedLayout::setPause(std::function<bool()> pause)
{
    d->pause = std::move(pause);
    d->run.pause = d->pause;
}

int StreamedLayout::pages() const { return d->pager ? d->pager->pages() : 0; }

bool streams(const Template& t) { return templateStreams(t); }

bool pageCountInFieldsOnly(const Template& t)
{
    const QString name = QStringLiteral("PageCount");
    for (const Group& g : t.groups)
        if (g.by.reads(name) || g.sort.reads(name))
            return false;
    for (const RunningTotal& rt : t.runningTotals)
        if (rt.expr.reads(name))
            return false;
    for (const Band& b : t.bands) {
        if (b.visible.reads(name))
            return false;
        for (const Element& e : b.elements) {
            for (const Expr* x : {&e.visible, &e.value, &e.rowKey, &e.columnKey, &e.cell})
                if (x->reads(name))
                    return false;
            for (const TextPart& p : e.parts)
                if (p.kind == TextPart::Expression && p.expr.reads(name))
                    return false;
        }
    }
    return true;
}

// ------------------------------------------------------------------ paged

struct PagedLayout::Impl : PageSink {
    Impl(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
         const QDateTime& printedAt, int cacheSize)
        : t(t), rows(rows), formulas(formulas), subs(subs), printedAt(printedAt), cacheSize(qMax(2, cacheSize))
    {
    }
    const Template& t;
    const RecordSet& rows;
    Formulas formulas;
    SubResolver subs;
    QDateTime printedAt;
    int cacheSize;
    int count = 0;           // the page count, once known
    bool counted = false;
    // The template shows the count only as a field of its texts: the first
    // pass lays the pages out and counts them at once, keeping the first
    // pages with the count filled in, rather than count in a pass of its
    // own and then lay them out again.
    bool countAsLaidOut = false;
    bool keepFirst = false;  // the counting pass keeps the first pages, not the last

    std::unique_ptr<StreamedLayout> cursor;  // the pass under way
    std::optional<ColumnTyping> typing;  // the rows' column types, once the count decided them
    // The rows as the count typed them, which a pass takes rather than type
    // them again: a pass then copies no row (each shares its list) and
    // parses no date. Empty when the count did not keep them.
    QVector<QVariantList> typedRows;
    int nextRow = 0;         // the next row it takes
    int delivered = 0;       // pages it has handed on
    int target = 0;          // it pauses once it has handed on this many
    bool done = false;       // the pass reached the end: `delivered` is the count
    int known = 0;           // the most pages any pass has handed on

    struct Kept {
        int index;
        quint64 used;
        ReportPage page;
    };
    std::vector<Kept> kept;
    quint64 clock = 0;
    int wanted = -1;         // the page asked for: never the one let go

    Kept* find(int index)
    {
        for (Kept& k : kept)
            if (k.index == index)
                return &k;
        return nullptr;
    }

    // A kept page handed out: marked the latest used, so it is the last let go.
    const ReportPage* use(int index)
    {
        Kept* k = find(index);
        if (!k)
            return nullptr;
        k->used = ++clock;
        return &k->page;
    }

    void page(ReportPage&& p, int number, int) override
    {
        delivered = number;
        known = qMax(known, number);
        const int index = number - 1;
        if (Kept* k = find(index)) {
            k->page = std::move(p);
            k->used = ++clock;
            if (index == 0)
                firstLaidOut(k->page);
            return;
        }
        if (int(kept.size()) >= cacheSize) {
            if (keepFirst)
                return;
            auto oldest = kept.end();
            for (auto it = kept.begin(); it != kept.end(); ++it)
                if (it->index != wanted && (oldest == kept.end() || it->used < oldest->used))
                    oldest = it;
            if (oldest != kept.end()) {
                // The page let go makes room for this one where it was: the
                // pages after it are not moved down, one by one, at each page.
                *oldest = Kept{index, ++clock, std::move(p)};
                if (index == 0)
                    firstLaidOut(oldest->page);
                return;
            }
        }
        kept.push_back(Kept{index, ++clock, std::move(p)});
        if (index == 0)
            firstLaidOut(kept.back().page);
    }

    // The pass laid out as the rows are read hands its first page on to
    // whoever shows it before the pass is done.
    bool reading = false;
    std::function<void(const ReportPage&)> firstSeen;
    void firstLaidOut(const ReportPage& first)
    {
        if (reading && firstSeen)
            firstSeen(first);
    }

    void restart()
    {
        if (!counted) {
            counted = true;
            if (t.usesPageCount()) {
                // A count worked out from the rows is cheaper than the pages
                // laid out to count them; otherwise the first pass counts.
                if (pageCountInFieldsOnly(t) && !countsWithoutLayout(t))
                    countAsLaidOut = true;
                else
                    count = countPages(t, rows, formulas, subs, printedAt, &typing.emplace(), &typedRows);
            }
        }
        cursor = std::make_unique<StreamedLayout>(t, formulas, subs, printedAt, this, nullptr, count);
        cursor->columns(rows.columns(), &rows.wholeRows(), typing ? &*typing : nullptr, !typedRows.isEmpty());
        cursor->setPause([this] { return delivered >= target; });
        nextRow = 0;
        delivered = 0;
        done = false;
    }

    // Every page the pass under way has handed on is still kept: it can go
    // on to the end without laying them out again.
    bool deliveredKept()
    {
        for (int i = 0; i < delivered; ++i)
            if (!find(i))
                return false;
        return true;
    }

    // Lays out as far as `pages` pages, keeping the first ones (those
    // before the count), and a pass that ends there has its count.
    void advanceKeepingFirst(int pages)
    {
        keepFirst = true;
        try {
            advance(pages);
        } catch (...) {
            keepFirst = false;
            throw;
        }
        keepFirst = false;
        if (done)
            fillCount();
    }

    // The pass that counts the pages as it lays them out: to the end,
    // keeping the first pages, whose texts then get the count. A pass that
    // has laid out only first pages (pageBeforeCount) goes on from there.
    void countThrough()
    {
        if (!cursor || (delivered > 0 && !deliveredKept()))
            restart();
        advanceKeepingFirst(std::numeric_limits<int>::max());
    }

    void fillCount()
    {
        count = delivered;
        countAsLaidOut = false;
        const QString total = QString::number(count);
        for (Kept& k : kept) {
            if (!k.page.countToCome)
                continue;
            for (int i : std::as_const(k.page.countTexts))
                k.page.items[i].text.replace(kPageCountMark, total);
            k.page.countToCome = false;
        }
    }

    // Lays out until `pages` pages are handed on or the report ends.
    void advance(int pages)
    {
        target = pages;
        try {
            while (!done && delivered < target) {
                if (nextRow < rows.rowCount())
                    cursor->row(QVariantList(typedRows.isEmpty() ? rows.wholeRows()[nextRow++] : typedRows[nextRow++]));
                else if (cursor->finish())
                    done = true;
                else if (delivered < target)
                    throw ReportError(QStringLiteral("The report %1 stopped before its end.").arg(t.name));
            }
        } catch (...) {
            cursor.reset();  // the next page asked for starts a pass afresh
            throw;
        }
    }
};

PagedLayout::PagedLayout(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
                         const QDateTime& printedAt, int cacheSize)
    : d(std::make_unique<Impl>(t, rows, formulas, subs, printedAt, cacheSize))
{
}

PagedLayout::~PagedLayout() = default;

const ReportPage* PagedLayout::pageBeforeCount(int index)
{
    Impl& w = *d;
    if (index < 0)
        return nullptr;
    if (const ReportPage* kept = w.use(index))
        return kept;
    if (!w.counted)
        w.restart();
    // Only the first pages wait for the count: those the counting pass keeps.
    if (!w.countAsLaidOut || index >= w.cacheSize || (w.cursor && index < w.delivered))
        return page(index);
    if (!w.cursor)
        w.restart();
    w.advanceKeepingFirst(index + 1);
    return w.use(index);
}

bool PagedLayout::countToCome() const { return d->countAsLaidOut; }

const ReportPage* PagedLayout::page(int index)
{
    Impl& w = *d;
    if (index < 0)
        return nullptr;
    if (const ReportPage* kept = w.use(index))
        return kept;
    if (!w.counted)
        w.restart();
    if (w.countAsLaidOut) {
        w.countThrough();
        if (const ReportPage* kept = w.use(index))
            return kept;
    }
    if ((w.done && index >= w.delivered) || (w.count > 0 && index >= w.count))
        return nullptr;
    // A page the pass has gone past (and let go) is laid out again from the start.
    if (!w.cursor || index < w.delivered)
        w.restart();
    w.wanted = index;
    w.advance(index + 1);
    w.wanted = -1;
    return w.use(index);
}

int PagedLayout::pagesKnown() const
{
    if (d->done)
        return d->delivered;
    return d->count > 0 ? d->count : d->known;
}

bool PagedLayout::complete() const { return d->done || d->count > 0; }

int PagedLayout::pageCount()
{
    Impl& w = *d;
    if (w.done)
        return w.delivered;
    if (!w.cursor)
        w.restart();
    if (w.countAsLaidOut) {
        w.countThrough();
        return w.delivered;
    }
    w.advance(std::numeric_limits<int>::max());
    return w.delivered;
}

int PagedLayout::pagesHeld() const { return int(d->kept.size()); }

bool PagedLayout::laysOutAsRead() const
{
    return !d->counted && !d->cursor && d->kept.empty() && templateStreams(d->t) && d->t.usesPageCount()
        && pageCountInFieldsOnly(d->t) && !countsWithoutLayout(d->t);
}

void PagedLayout::readColumns(const QStringList& names)
{
    Impl& w = *d;
    w.counted = true;
    w.countAsLaidOut = true;
    w.keepFirst = true;
    w.cursor = std::make_unique<StreamedLayout>(w.t, w.formulas, w.subs, w.printedAt, &w, nullptr, 0);
    // No rows at hand to type the columns by: the first ones decide, as
    // soon as each column has shown a value (endRead holds the types to
    // those all the rows give).
    w.cursor->columns(names);
    w.cursor->beginEarly();
    w.nextRow = 0;
    w.delivered = 0;
    w.done = false;
    w.reading = true;
}

void PagedLayout::readRow(QVariantList&& values)
{
    d->cursor->row(std::move(values));
    ++d->nextRow;
}

void PagedLayout::readEnd()
{
    if (d->cursor->finish())
        d->done = true;
}

void PagedLayout::onFirstPage(std::function<void(const ReportPage&)> seen) { d->firstSeen = std::move(seen); }

bool PagedLayout::endRead(bool took)
{
    Impl& w = *d;
    w.keepFirst = false;
    w.reading = false;
    w.firstSeen = nullptr;
    if (took && w.cursor && w.done && w.nextRow == w.rows.rowCount() && w.cursor->typedAsTaken()) {
        w.fillCount();
        return true;
    }
    w.cursor.reset();
    w.kept.clear();
    w.counted = false;
    w.countAsLaidOut = false;
    w.count = 0;
    w.known = 0;
    w.delivered = 0;
    w.nextRow = 0;
    w.done = false;
    return false;
}

int PagedLayout::cacheSize() const { return d->cacheSize; }

namespace {

void runLayout(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
               const QDateTime& printedAt, PageSink* pages, TableSink* table, int pageCount)
{
    StreamedLayout layout(t, formulas, subs, printedAt, pages, table, pageCount);
    layout.columns(rows.columns(), &rows.wholeRows());
    for (const QVariantList& row : rows.wholeRows())
        layout.row(QVariantList(row));
    layout.finish();
}

}  // namespace

QPageLayout pageLayoutOf(const QSizeF& size)
{
    const bool landscape = size.width() > size.height();
    const QSizeF portrait = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

PdfPageSink::PdfPageSink(const QString& path, const QSizeF& pageSize, const QString& title)
    : m_pageSize(pageSize), m_writer(std::make_unique<PdfWriter>(path, title, QStringLiteral("Hotel Operations")))
{
    // A page count still to come is filled in when the file is complete.
    m_writer->setPageCountMark(kPageCountMark);
}


PdfPageSink::~PdfPageSink() = default;

void PdfPageSink::page(ReportPage&& p, int, int) { m_writer->page(std::move(p.items), m_pageSize, p.countToCome); }

void PdfPageSink::finish() { m_writer->finish(); }


ReportDocument layoutReport(const Template& t, const RecordSet& rows, const Formulas& formulas,
                            const SubResolver& subs, const QDateTime& printedAt)
{
    ReportDocument doc;
    doc.title = t.title;
    doc.templateTitle = t.title;
    doc.templateName = t.name;
    doc.pageSize = t.pageSize;
    doc.margins = t.margins;
    DocumentSink sink(doc);
    TableCollector table(doc.table);
    runLayout(t, rows, formulas, subs, printedAt, &sink, &table, 0);
    sink.finish();
    return doc;
}


void layoutReport(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
                  const QDateTime& printedAt, PageSink* pages, TableSink* table, int pageCount)
{
    runLayout(t, rows, formulas, subs, printedAt, pages, table, pageCount);
}


void writeReportPdf(const Template& t, const RecordSet& rows, const Formulas& formulas, const SubResolver& subs,
                    const QDateTime& printedAt, const QString& path, const QString& title)
{
    // A count shown only as a field is filled in when the file is complete.
    const int count = t.usesPageCount() && !pageCountInFieldsOnly(t) ? countPages(t, rows, formulas, subs, printedAt) : 0;
    PdfPageSink sink(path, t.pageSize, title.isEmpty() ? t.name : title);
    runLayout(t, rows, formulas, subs, printedAt, &sink, nullptr, count);
    sink.finish();
}

}  // namespace hotel::report
