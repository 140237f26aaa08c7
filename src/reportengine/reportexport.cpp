#include "reportengine/reportexport.h"

#include "core/helpers.h"
#include "reportengine/reportexpr.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QHash>
#include <charconv>
#include <cstring>
#include <functional>
#include <cmath>
#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

namespace hotel::report {

namespace {

// Where a totals row's label goes: the first column with no figure.
int labelColumn(const ReportTable::Row& row)
{
    for (int c = 0; c < row.values.size(); ++c)
        if (!row.values[c].isValid() || row.values[c].isNull())
            return c;
    return -1;
}

int decimalsOf(const QString& pattern)
{
    const int dot = int(pattern.indexOf(QLatin1Char('.')));
    return dot < 0 ? 0 : int(pattern.size() - dot - 1);
}

bool isNumberPattern(const QString& f)
{
    if (f.isEmpty())
        return false;
    for (QChar c : f)
        if (c != QLatin1Char('#') && c != QLatin1Char('0') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    return true;
}

// A number pattern of the report as a workbook's number format, with the same
// decimals. Lakh grouping ("#,##,##,##0.00") has no pattern of its own in a
// workbook: it is written with conditions, crores and lakhs first, so the
// sheet shows 1,23,45,678.50 as the report does (negative amounts of a lakh
// and more, beyond the format's two conditions, group by thousands).
QString workbookNumberFormat(const QString& f)
{
    const int d = decimalsOf(f);
    const QString decimals = d > 0 ? QLatin1Char('.') + QString(d, QLatin1Char('0')) : QString();
    if (f.contains(QLatin1String(",##,")))
        return QStringLiteral("[>=10000000]##\\,##\\,##\\,##0%1;[>=100000]##\\,##\\,##0%1;##,##0%1").arg(decimals);
    return (f.contains(QLatin1Char(',')) ? QStringLiteral("#,##0") : QStringLiteral("0")) + decimals;
}

// Little-endian fields of a zip member, a 97 record or a compound file's sector.
void putLe16(QByteArray& b, quint16 v)
{
    b += char(v & 0xff);
    b += char(v >> 8);
}
void putLe32(QByteArray& b, quint32 v)
{
    putLe16(b, quint16(v & 0xffff));
    putLe16(b, quint16(v >> 16));
}
void putLeDouble(QByteArray& b, double x)
{
    quint64 bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    putLe32(b, quint32(bits & 0xffffffffu));
    putLe32(b, quint32(bits >> 32));
}
// ------------------------------------------------------------------ zip

// A zip archive written as it goes: a member's bytes are deflated into the
// file as they come, and its checksum and sizes go into its header when it
// ends, so a member of any length is never held. The archive is the plain
// (32-bit) form; a workbook sheet's row limit keeps it far below that.
class ZipFile {
public:
    explicit ZipFile(const QString& path) : m_file(path), m_path(path)
    {
        refuseDatabaseFile(path);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
        m_out.resize(1 << 16);
    }
    ~ZipFile()
    {
        if (m_open)
            deflateEnd(&m_z);
    }
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    // A member whose text comes in chunks, each packed as it comes.
    void begin(const char* name) { startMember(name); }

    // A member whose text is all here (the small fixed parts).
    void add(const char* name, const std::string& data)
    {
        startMember(name);
        pack(data.data(), data.size(), Z_FINISH);
        finishMember();
    }

    void write(const char* data, size_t n) { pack(data, n, Z_NO_FLUSH); }
    void write(const std::string& text) { write(text.data(), text.size()); }

    void end()
    {
        pack(nullptr, 0, Z_FINISH);
        finishMember();
    }

    // Writes the central directory and closes the file.
    void close()
    {
        const quint64 start = quint64(m_file.pos());
        QByteArray d;
        for (const Entry& e : m_entries) {
            putLe32(d, 0x02014b50);
            putLe16(d, 20);  // made by
            memberFields(d, e);
            putLe16(d, 0);  // comment
            putLe16(d, 0);  // disk
            putLe16(d, 0);  // internal attributes
            putLe32(d, 0);  // external attributes
            putLe32(d, quint32(e.offset));
            d += e.name;
        }
        const quint64 dirSize = quint64(d.size());
        if (start > 0xffffffffu)
            tooLarge();
        putLe32(d, 0x06054b50);
        putLe16(d, 0);  // this disk
        putLe16(d, 0);  // the directory's disk
        putLe16(d, quint16(m_entries.size()));
        putLe16(d, quint16(m_entries.size()));
        putLe32(d, quint32(dirSize));
        putLe32(d, quint32(start));
        putLe16(d, 0);  // comment
        out(d.constData(), d.size());
        if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
            fail();
        m_file.close();
    }

    // Closes and removes a file left unfinished.
    void abandon()
    {
        m_file.close();
        QFile::remove(m_path);
    }

private:
    struct Entry {
        QByteArray name;
        quint64 offset = 0, size = 0, packed = 0;
        quint32 crc = 0;
    };


    // What a member's local header and its directory entry both say of it,
    // from the version needed to the extra field's length.
    static void memberFields(QByteArray& b, const Entry& e)
    {
        putLe16(b, 20);    // version needed: deflate
        putLe16(b, 0);     // flags
        putLe16(b, 8);     // deflated
        putLe16(b, 0);     // time 00:00
        putLe16(b, 0x21);  // date 1980-01-01
        putLe32(b, e.crc);
        putLe32(b, quint32(e.packed));
        putLe32(b, quint32(e.size));
        putLe16(b, quint16(e.name.size()));
        putLe16(b, 0);  // extra
    }

    // The member's local header (its checksum and sizes 0 until it ends) and
    // the deflate made ready.
    void startMember(const char* name)
    {
        Entry e;
        e.name = name;
        e.offset = quint64(m_file.pos());
        m_entries.push_back(e);
        QByteArray h;
        putLe32(h, 0x04034b50);
        memberFields(h, e);
        h += e.name;
        out(h.constData(), h.size());
        m_z = z_stream{};
        // The fastest level: a sheet's XML repeats itself, so the file is
        // still a small part of the text.
        if (deflateInit2(&m_z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            fail();
        m_open = true;
        m_crc = crc32(0, nullptr, 0);
        m_size = 0;
    }

    // The member packed: its checksum and sizes written into its header.
    void finishMember()
    {
        deflateEnd(&m_z);
        m_open = false;
        Entry& e = m_entries.back();
        e.crc = m_crc;
        e.size = m_size;
        e.packed = quint64(m_file.pos()) - e.offset - 30 - quint64(e.name.size());
        if (e.size > 0xffffffffu || e.packed > 0xffffffffu || e.offset > 0xffffffffu)
            tooLarge();
        const qint64 at = m_file.pos();
        QByteArray sums;
        putLe32(sums, e.crc);
        putLe32(sums, quint32(e.packed));
        putLe32(sums, quint32(e.size));
        if (!m_file.seek(qint64(e.offset) + 14))
            fail();
        out(sums.constData(), sums.size());
        if (!m_file.seek(at))
            fail();
    }


    [[noreturn]] void fail() { throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(m_path)); }
    [[noreturn]] void tooLarge()
    {
        throw ReportError(QStringLiteral("The file %1 would be too large for a workbook.").arg(m_path));
    }
    void out(const char* data, qint64 n)
    {
        if (n > 0 && m_file.write(data, n) != n)
            fail();
    }

    void pack(const char* data, size_t n, int flush)
    {
        if (n > 0)  // a null buffer would start the checksum again
            m_crc = quint32(crc32_z(m_crc, reinterpret_cast<const Bytef*>(data), n));
        m_size += n;
        m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        m_z.avail_in = uInt(n);
        for (;;) {
            m_z.next_out = reinterpret_cast<Bytef*>(m_out.data());
            m_z.avail_out = uInt(m_out.size());
            const int rc = deflate(&m_z, flush);
            if (rc == Z_STREAM_ERROR)
                fail();
            out(m_out.data(), qint64(m_out.size() - m_z.avail_out));
            if (flush == Z_FINISH ? rc == Z_STREAM_END : m_z.avail_out != 0)
                return;
        }
    }

    QFile m_file;
    QString m_path;
    std::vector<char> m_out;
    std::vector<Entry> m_entries;
    z_stream m_z{};
    bool m_open = false;
    quint32 m_crc = 0;
    quint64 m_size = 0;
};

// ------------------------------------------------------------------ sheets

// What a workbook's one sheet shows, whichever file holds it: the caption
// row (bold) after the report header's lines, a cell to each value (numbers
// as numbers in their column's format, dates as dates, totals bold), and
// each column as wide as the widest text it shows, known once the last row
// is in. The file's own writer takes the cells as they come.
class SheetWriter : public TableWriter {
public:
    static constexpr qsizetype kMaxText = 32767;  // characters a cell holds

    void columns(const QStringList& captions, const QStringList& formats) override
    {
        if (m_dataBegun)
            return;
        m_plain.clear();
        m_bold.clear();
        m_decimals.clear();
        m_lakhs.clear();
        m_shown.assign(size_t(qMin<qsizetype>(captions.size(), m_maxColumns)), 0.0);
        for (int c = 0; c < captions.size(); ++c) {
            const QString f = formats.value(c);
            m_decimals.push_back(isNumberPattern(f) ? decimalsOf(f) : -1);
            m_lakhs.push_back(f.contains(QLatin1String(",##,")));
            int plain = 0, bold = 1;
            if (isNumberPattern(f)) {
                const QByteArray xl = workbookNumberFormat(f).toUtf8();
                const int id = numberFormat(xl);
                plain = style(id, false);
                bold = style(id, true);
            } else if (!f.isEmpty()) {
                plain = style(numberFormat(f.toLower().toUtf8()), false);
            }
            m_plain.push_back(plain);
            m_bold.push_back(bold);
        }
        // The caption row waits for the report header's lines, which come
        // as the report begins.
        m_captions = captions;
        m_captionsDue = true;
    }

    void note(const QStringList& texts, bool header, bool cells) override
    {
        if (!header)
            captionRow();
        beginData();
        roomForARow();
        if (cells) {
            // A label and its figures (a statistic for its periods): a cell
            // to each, a figure as the number it shows, in the format it
            // shows it ("1,25,000.50", "12", "45.00").
            for (int c = 0; c < texts.size(); ++c) {
                const QString& t = texts[c];
                const std::optional<double> figure = shownFigure(t);
                // Measured: a column as wide as its figures, never "###".
                if (!figure) {
                    text(c, t, 0);
                    continue;
                }
                shows(c, double(t.size()), false);
                const qsizetype point = t.indexOf(QLatin1Char('.'));
                const QString pattern = (t.contains(QLatin1Char(',')) ? QStringLiteral("#,##,##,##0") : QStringLiteral("0")) +
                                        (point >= 0 ? QLatin1Char('.') + QString(t.size() - point - 1, QLatin1Char('0')) : QString());
                number(c, *figure, style(numberFormat(workbookNumberFormat(pattern).toUtf8()), false));
            }
            endRow();
            return;
        }
        // A line in one cell, its texts apart as the preview sets them: a
        // sheet shows it over the empty cells beside it, and the columns
        // keep the widths their own cells need.
        text(0, texts.join(QStringLiteral("    ")), 0, false);
        endRow();
    }

    // A text that shows a figure as the reports print one (digits, the
    // thousands' commas, a point and its decimals, a leading minus): its
    // value; else none ("12 Rooms", "1e5", "N/A" are texts).
    static std::optional<double> shownFigure(const QString& t)
    {
        static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
        if (!figure.match(t).hasMatch())
            return std::nullopt;
        bool ok = false;
        const double v = QString(t).remove(QLatin1Char(',')).toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }

    void row(const ReportTable::Row& row) override
    {
        captionRow();
        beginData();
        roomForARow();
        const bool total = row.kind != ReportTable::Row::Detail;
        const int label = total && !row.label.isEmpty() ? labelColumn(row) : -1;
        for (int c = 0; c < row.values.size(); ++c) {
            if (c == label) {
                text(c, row.label, 1);
                continue;
            }
            const std::vector<int>& styles = total ? m_bold : m_plain;
            value(c, row.values[c], c < int(styles.size()) ? styles[size_t(c)] : (total ? 1 : 0));
        }
        if (total && label < 0 && !row.label.isEmpty() && row.values.isEmpty())
            text(0, row.label, 1);
        endRow();
    }

    void finish() override
    {
        captionRow();
        beginData();
        finishSheet();
    }

protected:
    struct Style {
        int numFmt = 0;  // 0: general; custom ones from 164
        bool bold = false;
    };

    SheetWriter(const QString& path, const QString& sheetName, int maxColumns, quint32 maxRows)
        : m_path(path), m_maxColumns(maxColumns), m_maxRows(maxRows)
    {
        QString name = sheetName;
        for (QChar bad : {u'[', u']', u':', u'*', u'?', u'/', u'\\'})
            name.replace(bad, QLatin1Char(' '));
        name = name.trimmed().left(31);
        if (name.isEmpty())
            name = QStringLiteral("Report");
        m_sheetName = name;
        // The cell styles every sheet may use; the columns' own follow.
        m_styles.push_back({0, false});                                  // 0: plain
        m_styles.push_back({0, true});                                   // 1: bold
        m_styles.push_back({numberFormat("dd-mmm-yyyy"), false});        // 2: a date
        m_styles.push_back({numberFormat("dd-mmm-yyyy hh:mm"), false});  // 3: a date and time
    }

    // The file's own part: the sheet's data opened, a cell written (a text
    // never empty and never longer than a cell holds), a row ended, and the
    // file completed once the last row is in.
    virtual void beginSheetData() {}
    virtual void numberCell(quint32 row, int c, double x, int style) = 0;
    virtual void textCell(quint32 row, int c, const QString& text, int style) = 0;
    virtual void blankCell(quint32 row, int c, int style) = 0;
    virtual void boolCell(quint32 row, int c, bool b, int style) = 0;
    virtual void rowEnded() {}
    virtual void finishSheet() = 0;

    // The widths the columns take, in characters, once the rows are known;
    // a column wider than kMaxWidth characters of text is cut there.
    std::vector<double> columnWidths() const
    {
        std::vector<double> out;
        for (double shown : m_shown)
            out.push_back(qBound(kMinWidth, shown, kMaxWidth));
        return out;
    }

    // A column's width as a sheet stores it, in characters of its digits:
    // whole pixels of a 7-pixel digit and 5 pixels of padding, in 256ths.
    static double storedWidth(double characters)
    {
        const int pixels = int(characters * 7 + 0.5) + 5;
        return int(pixels / 7.0 * 256) / 256.0;
    }

    quint32 rowsWritten() const { return m_row; }
    int columnsWritten() const { return m_columnsUsed; }

    QString m_path;
    QString m_sheetName;
    QVector<QByteArray> m_numFmts;
    std::vector<Style> m_styles;

private:
    static constexpr double kMinWidth = 8.0;   // characters: the sheet's own column width, near enough
    static constexpr double kMaxWidth = 80.0;  // a longer text is cut at the column's edge, as a sheet does

    // Notes the characters a cell shows in its column; bold (captions and
    // totals) a tenth wider.
    void shows(int c, double characters, bool bold)
    {
        if (c < 0 || c >= int(m_shown.size()))
            return;
        const double need = (bold ? characters * 1.1 : characters) + 1.0;
        m_shown[size_t(c)] = qMax(m_shown[size_t(c)], need);
    }

    // The characters a figure shows: in its column's number pattern (its
    // decimals and grouping), or as the sheet's general format shows it (at
    // most eleven characters: a longer one is rounded, never cut).
    double figureCharacters(int c, double x) const
    {
        const int decimals = c < int(m_decimals.size()) ? m_decimals[size_t(c)] : -1;
        if (decimals < 0) {
            char buf[32];
            const auto r = x == std::floor(x) && std::fabs(x) < 1e15
                ? std::to_chars(buf, buf + sizeof buf, qint64(x))
                : std::to_chars(buf, buf + sizeof buf, x);
            return qMin(11.0, double(r.ptr - buf));
        }
        const double whole = std::floor(std::fabs(x) + 0.5 / std::pow(10.0, decimals));
        int digits = 1;
        for (double w = whole; w >= 10.0 && digits < 400; w /= 10.0)
            ++digits;
        const bool lakhs = c < int(m_lakhs.size()) && m_lakhs[size_t(c)];
        const int groups = lakhs ? (digits > 3 ? 1 + (digits - 4) / 2 : 0) : (digits - 1) / 3;
        return double(digits + groups + (decimals > 0 ? decimals + 1 : 0) + (x < 0 ? 1 : 0));
    }

    int numberFormat(const QByteArray& code)
    {
        for (int i = 0; i < m_numFmts.size(); ++i)
            if (m_numFmts[i] == code)
                return 164 + i;
        m_numFmts.push_back(code);
        return 164 + int(m_numFmts.size()) - 1;
    }
    int style(int numFmt, bool bold)
    {
        for (int i = 0; i < int(m_styles.size()); ++i)
            if (m_styles[i].numFmt == numFmt && m_styles[i].bold == bold)
                return i;
        m_styles.push_back({numFmt, bold});
        return int(m_styles.size()) - 1;
    }

    void beginData()
    {
        if (m_dataBegun)
            return;
        m_dataBegun = true;
        beginSheetData();
    }

    void used(int c) { m_columnsUsed = qMax(m_columnsUsed, c + 1); }

    void roomForARow() const
    {
        if (m_row >= m_maxRows)
            throw ReportError(QStringLiteral("The report has more rows than a workbook sheet holds (%1): "
                                             "the file %2 is not written.")
                                  .arg(m_maxRows)
                                  .arg(m_path));
    }

    void endRow()
    {
        rowEnded();
        ++m_row;
    }

    void number(int c, double x, int style)
    {
        if (!std::isfinite(x) || c >= m_maxColumns)
            return;  // no workbook number holds it
        used(c);
        numberCell(m_row, c, x, style);
    }

    void captionRow()
    {
        if (!m_captionsDue)
            return;
        m_captionsDue = false;
        beginData();
        roomForARow();
        for (int c = 0; c < m_captions.size(); ++c)
            text(c, m_captions[c], 1);
        endRow();
    }

    void text(int c, const QString& s, int style, bool measured = true)
    {
        if (c >= m_maxColumns)
            return;
        if (s.isEmpty()) {
            // An empty text is no cell; a styled one is a blank cell.
            if (style) {
                used(c);
                blankCell(m_row, c, style);
            }
            return;
        }
        const QString kept = s.size() > kMaxText ? s.left(kMaxText) : s;
        if (measured)
            shows(c, double(qMin<qsizetype>(kept.size(), qsizetype(kMaxWidth))), style == 1);
        used(c);
        textCell(m_row, c, kept, style);
    }

    void value(int c, const QVariant& v, int style)
    {
        if (!v.isValid() || v.isNull())
            return;
        const bool bold = style == 1 || (style > 0 && size_t(style) < m_styles.size() && m_styles[size_t(style)].bold);
        if (isNumberValue(v)) {
            shows(c, figureCharacters(c, v.toDouble()), bold);
            number(c, v.toDouble(), style);
            return;
        }
        if (isDateValue(v)) {
            // Days from the sheet's epoch, which counts a 29 February 1900.
            const bool dateOnly = v.typeId() == QMetaType::QDate;
            const QDate d = dateOnly ? v.toDate() : v.toDateTime().date();
            const QTime t = dateOnly ? QTime(0, 0) : v.toDateTime().time();
            if (!d.isValid())
                return;
            qint64 days = QDate(1899, 12, 30).daysTo(d);
            if (days < 61)
                --days;
            const double serial = double(days) + (t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0;
            const bool withTime = !(dateOnly || t == QTime(0, 0));
            // "27-Dec-2026", "27-Dec-2026 14:05"
            shows(c, withTime ? 17.0 : 11.0, bold);
            number(c, serial, style ? style : (withTime ? 3 : 2));
            return;
        }
        if (v.typeId() == QMetaType::Bool) {
            if (c >= m_maxColumns)
                return;
            used(c);
            boolCell(m_row, c, v.toBool(), style);
            return;
        }
        text(c, v.toString(), 0);
    }

    const int m_maxColumns;
    const quint32 m_maxRows;
    std::vector<double> m_shown;  // each column's widest text, in characters
    QStringList m_captions;
    bool m_captionsDue = false;   // the caption row is still to be written
    std::vector<int> m_decimals;  // each column's number pattern's decimals, -1 none
    std::vector<bool> m_lakhs;    // each column's pattern groups lakhs and crores
    std::vector<int> m_plain, m_bold;  // each column's style in detail rows and in totals
    quint32 m_row = 0;
    int m_columnsUsed = 0;
    bool m_dataBegun = false;
};

// ------------------------------------------------------------------ workbook

// A workbook (.xlsx) of one sheet: the sheet's rows are written as they
// come, with their strings inline, into a spool file beside the archive, so
// nothing grows in memory with the report's length; the sheet's columns
// come before its rows: at the end the sheet is packed from the spool
// behind them, then the styles and the other small parts.
class WorkbookWriter : public SheetWriter {
public:
    WorkbookWriter(const QString& path, const QString& sheetName)
        : SheetWriter(path, sheetName, 16384, 1048576), m_zip(path)
    {
        try {
            // The parts that do not hang on the rows first, as a reader expects
            // the content types at the front.
            fixedParts();
            if (!m_spool.open())
                throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
        } catch (...) {
            m_zip.abandon();
            throw;
        }
        m_xml.reserve(kFlushAt + 4096);
    }
    ~WorkbookWriter() override
    {
        if (!m_finished)
            m_zip.abandon();
    }

private:
    static constexpr size_t kFlushAt = 1 << 16;

    void beginSheetData() override { m_xml += "<sheetData>"; }

    void rowEnded() override
    {
        if (m_rowOpen)
            add("</row>");
        m_rowOpen = false;
        if (m_xml.size() >= kFlushAt)
            flushXml();
    }

    void finishSheet() override
    {
        m_xml += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                 "header=\"0.3\" footer=\"0.3\"/></worksheet>";
        flushXml();
        if (!m_spool.flush() || !m_spool.seek(0))
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(m_path));
        m_zip.begin("xl/worksheets/sheet1.xml");
        m_zip.write(sheetHead());
        for (;;) {
            const QByteArray chunk = m_spool.read(qint64(kFlushAt));
            if (chunk.isEmpty())
                break;
            m_zip.write(chunk.constData(), size_t(chunk.size()));
        }
        if (m_spool.error() != QFileDevice::NoError)
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(m_path));
        m_spool.close();
        m_zip.end();
        part("xl/styles.xml", styles());
        m_zip.close();
        m_finished = true;
    }

    // The sheet's opening: its views and its columns, each as wide as the
    // widest text it shows.
    std::string sheetHead()
    {
        std::string head =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
            "<sheetFormatPr defaultRowHeight=\"15\"/>";
        const std::vector<double> widths = columnWidths();
        if (widths.empty())
            return head;
        std::swap(head, m_xml);
        m_xml += "<cols>";
        for (int c = 0; c < int(widths.size()); ++c) {
            m_xml += "<col min=\"";
            appendInt(c + 1);
            m_xml += "\" max=\"";
            appendInt(c + 1);
            m_xml += "\" width=\"";
            appendDouble(storedWidth(widths[size_t(c)]));
            m_xml += "\" customWidth=\"1\"/>";
        }
        m_xml += "</cols>";
        std::swap(head, m_xml);
        return head;
    }
    void fixedParts()
    {
        part("[Content_Types].xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
             "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
             "<Override PartName=\"/xl/styles.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
             "</Types>");
        part("_rels/.rels",
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" "
             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
             "Target=\"xl/workbook.xml\"/></Relationships>");
        std::string book =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<bookViews><workbookView/></bookViews><sheets><sheet name=\"";
        escapeInto(book, m_sheetName.toUtf8(), true);
        book += "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        part("xl/workbook.xml", book);
        part("xl/_rels/workbook.xml.rels",
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" "
             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
             "Target=\"worksheets/sheet1.xml\"/>"
             "<Relationship Id=\"rId2\" "
             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
             "Target=\"styles.xml\"/></Relationships>");
    }

    std::string styles() const
    {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
        s += "<numFmts count=\"" + std::to_string(m_numFmts.size()) + "\">";
        for (int i = 0; i < m_numFmts.size(); ++i) {
            s += "<numFmt numFmtId=\"" + std::to_string(164 + i) + "\" formatCode=\"";
            escapeInto(s, m_numFmts[i], true);
            s += "\"/>";
        }
        s += "</numFmts><fonts count=\"2\">"
             "<font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
             "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
             "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
             "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
             "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
             "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
        s += "<cellXfs count=\"" + std::to_string(m_styles.size()) + "\">";
        for (const Style& st : m_styles) {
            s += "<xf numFmtId=\"" + std::to_string(st.numFmt) + "\" fontId=\"" + (st.bold ? "1" : "0")
                + "\" fillId=\"0\" borderId=\"0\" xfId=\"0\"";
            if (st.numFmt)
                s += " applyNumberFormat=\"1\"";
            if (st.bold)
                s += " applyFont=\"1\"";
            s += "/>";
        }
        s += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
             "</cellStyles></styleSheet>";
        return s;
    }

    void part(const char* name, const std::string& xml)
    {
        m_zip.add(name, xml);
    }

    void flushXml()
    {
        if (m_spool.write(m_xml.data(), qint64(m_xml.size())) != qint64(m_xml.size()))
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(m_path));
        m_xml.clear();
    }

    // A cell's opening: its reference and style, the row opened at its first cell.
    void cell(int c, int style, const char* type)
    {
        if (!m_rowOpen) {
            add("<row r=\"");
            appendInt(qint64(rowsWritten()) + 1);
            add("\">");
            m_rowOpen = true;
        }
        add("<c r=\"");
        while (int(m_columnNames.size()) <= c) {
            std::string name;
            for (int n = int(m_columnNames.size()) + 1; n > 0; n = (n - 1) / 26)
                name.insert(name.begin(), char('A' + (n - 1) % 26));
            m_columnNames.push_back(name);
        }
        m_xml += m_columnNames[size_t(c)];
        appendInt(qint64(rowsWritten()) + 1);
        m_xml += '"';
        if (style) {
            add(" s=\"");
            appendInt(style);
            m_xml += '"';
        }
        if (type) {
            add(" t=\"");
            m_xml += type;
            m_xml += '"';
        }
        m_xml += '>';
    }

    void numberCell(quint32, int c, double x, int style) override
    {
        cell(c, style, nullptr);
        add("<v>");
        appendDouble(x);
        add("</v></c>");
    }

    void blankCell(quint32, int c, int style) override
    {
        cell(c, style, nullptr);
        m_xml.back() = '/';  // the cell's opening closed as an empty element
        m_xml += '>';
    }

    void textCell(quint32, int c, const QString& kept, int style) override
    {
        const QByteArray utf8 = kept.toUtf8();
        cell(c, style, "inlineStr");
        const bool keepBlanks = kept.front().isSpace() || kept.back().isSpace();
        m_xml += keepBlanks ? "<is><t xml:space=\"preserve\">" : "<is><t>";
        escapeInto(m_xml, utf8, false);
        add("</t></is></c>");
    }

    void boolCell(quint32, int c, bool b, int style) override
    {
        cell(c, style, "b");
        m_xml += b ? "<v>1</v></c>" : "<v>0</v></c>";
    }

    template <size_t N>
    void add(const char (&text)[N])
    {
        m_xml.append(text, N - 1);
    }

    void appendInt(qint64 n)
    {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, n);
        m_xml.append(buf, r.ptr);
    }

    // Whole numbers as integers; others in the fewest digits that read back
    // as the same double.
    void appendDouble(double x)
    {
        if (x == std::floor(x) && std::fabs(x) < 1e15) {
            appendInt(qint64(x));
            return;
        }
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, x);
        m_xml.append(buf, r.ptr);
    }

    // XML text (or an attribute's value): the markup characters as entities,
    // and control characters, which XML cannot hold, as the sheet's _xHHHH_.
    static void escapeInto(std::string& out, const QByteArray& utf8, bool attribute)
    {
        const char* p = utf8.constData();
        const qsizetype n = utf8.size();
        qsizetype plain = 0;  // the start of the run of characters kept as they are
        for (qsizetype i = 0; i < n; ++i) {
            const uchar u = uchar(p[i]);
            if (u > '>' || (u >= 0x20 && u != '&' && u != '<' && u != '>' && (u != '"' || !attribute))
                || u == '\t' || u == '\n')
                continue;
            out.append(p + plain, size_t(i - plain));
            plain = i + 1;
            switch (u) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default: {
                static const char hex[] = "0123456789ABCDEF";
                out += "_x00";
                out += hex[u >> 4];
                out += hex[u & 15];
                out += '_';
            }
            }
        }
        out.append(p + plain, size_t(n - plain));
    }

    ZipFile m_zip;
    QTemporaryFile m_spool;  // the sheet's rows until the columns' widths are known
    std::string m_xml;
    std::vector<std::string> m_columnNames;
    bool m_rowOpen = false;
    bool m_finished = false;
};

// ------------------------------------------------------------------ 97 workbook

// A text as its UTF-16 code units, low byte first.
void putUtf16(QByteArray& b, const QString& s)
{
    for (QChar c : s)
        putLe16(b, c.unicode());
}

// The file around a 97 workbook: a compound file of 512-byte sectors that
// holds one stream, "Workbook". The stream comes first, sector after
// sector, then the one directory sector (the root and the stream), then the
// sectors of the allocation table, then, for a stream of more than some
// seven megabytes, the sectors that list the table's own sectors beyond
// the 109 its header lists.
class CompoundFile {
public:
    static constexpr quint32 kSector = 512;
    static constexpr quint32 kFree = 0xffffffffu, kEnd = 0xfffffffeu, kTableSector = 0xfffffffdu,
                             kListSector = 0xfffffffcu;

    // Writes the whole file: its header and directory, then the stream's
    // bytes as `stream` hands them over (exactly `size` of them).
    static void write(QFile& file, quint64 size, const std::function<void(QByteArray&)>& stream,
                      const std::function<void()>& fail)
    {
        const quint64 dataSectors = (size + kSector - 1) / kSector;
        if (dataSectors > 0x7fffffffu)
            fail();
        // The table covers every sector, its own among them.
        quint64 tables = 0, lists = 0;
        for (;;) {
            const quint64 total = dataSectors + 1 + tables + lists;
            const quint64 needTables = (total + 127) / 128;
            const quint64 needLists = needTables > 109 ? (needTables - 109 + 126) / 127 : 0;
            if (needTables == tables && needLists == lists)
                break;
            tables = needTables;
            lists = needLists;
        }
        const quint32 directory = quint32(dataSectors);
        const quint32 firstTable = directory + 1;
        const quint32 firstList = firstTable + quint32(tables);

        QByteArray h;
        h.append("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8);
        h.append(16, '\0');       // class id
        putLe16(h, 0x003e);       // minor version
        putLe16(h, 0x0003);       // major version: 512-byte sectors
        putLe16(h, 0xfffe);       // byte order
        putLe16(h, 9);            // sector size 2^9
        putLe16(h, 6);            // mini sector size 2^6
        h.append(6, '\0');
        putLe32(h, 0);            // directory sectors (none counted in this version)
        putLe32(h, quint32(tables));
        putLe32(h, directory);
        putLe32(h, 0);            // transaction
        putLe32(h, 4096);         // the mini stream's bound: the stream is never below it
        putLe32(h, kEnd);         // no mini table
        putLe32(h, 0);
        putLe32(h, lists ? firstList : kEnd);
        putLe32(h, quint32(lists));
        for (quint32 i = 0; i < 109; ++i)
            putLe32(h, i < tables ? firstTable + i : kFree);
        out(file, h, fail);

        QByteArray chunk;
        quint64 written = 0;
        while (written < size) {
            chunk.clear();
            stream(chunk);
            if (chunk.isEmpty() || written + quint64(chunk.size()) > size)
                fail();
            written += quint64(chunk.size());
            out(file, chunk, fail);
        }
        const quint64 pad = dataSectors * kSector - size;
        if (pad)
            out(file, QByteArray(int(pad), '\0'), fail);

        QByteArray dir;
        entry(dir, QStringLiteral("Root Entry"), 5, 1, kEnd, 0);
        entry(dir, QStringLiteral("Workbook"), 2, kFree, 0, size);
        entry(dir, QString(), 0, kFree, 0, 0);
        entry(dir, QString(), 0, kFree, 0, 0);
        out(file, dir, fail);

        // The table: the stream's chain, the directory's end, its own
        // sectors and the lists' marked as theirs.
        const quint64 entries = tables * 128;
        QByteArray t;
        for (quint64 i = 0; i < entries; ++i) {
            quint32 v = kFree;
            if (i + 1 < dataSectors)
                v = quint32(i + 1);
            else if (i + 1 == dataSectors || i == directory)
                v = kEnd;
            else if (i >= firstTable && i < firstList)
                v = kTableSector;
            else if (i >= firstList && i < firstList + lists)
                v = kListSector;
            putLe32(t, v);
            if (t.size() >= 1 << 16) {
                out(file, t, fail);
                t.clear();
            }
        }
        out(file, t, fail);

        QByteArray l;
        for (quint64 s = 0; s < lists; ++s) {
            for (quint64 i = 0; i < 127; ++i) {
                const quint64 table = 109 + s * 127 + i;
                putLe32(l, table < tables ? firstTable + quint32(table) : kFree);
            }
            putLe32(l, s + 1 < lists ? firstList + quint32(s + 1) : kEnd);
        }
        out(file, l, fail);
    }

private:
    static void entry(QByteArray& b, const QString& name, quint8 type, quint32 child, quint32 start, quint64 size)
    {
        QByteArray n;
        putUtf16(n, name);
        if (!name.isEmpty())
            putLe16(n, 0);
        const int length = int(n.size());
        n.append(64 - n.size(), '\0');
        b += n;
        putLe16(b, quint16(length));
        b += char(type);
        b += char(type ? 1 : 0);  // black
        putLe32(b, kFree);        // left
        putLe32(b, kFree);        // right
        putLe32(b, child);
        b.append(16, '\0');       // class id
        putLe32(b, 0);            // state
        b.append(16, '\0');       // created, modified
        putLe32(b, start);
        putLe32(b, quint32(size & 0xffffffffu));
        putLe32(b, quint32(size >> 32));
    }

    static void out(QFile& file, const QByteArray& b, const std::function<void()>& fail)
    {
        if (!b.isEmpty() && file.write(b) != b.size())
            fail();
    }
};

// A 97 workbook (.xls) of one sheet. The sheet's cells are written as they
// come into a spool file, their texts into the workbook's one table of
// texts, each text once; at the end the workbook's part before its sheet
// (fonts, formats, cell styles, the sheet's place, the texts) is made, the
// sheet's columns and extent go before its cells, and the compound file is
// written around the lot.
class Workbook97Writer : public SheetWriter {
public:
    Workbook97Writer(const QString& path, const QString& sheetName)
        : SheetWriter(path, sheetName, 256, 65536), m_file(path)
    {
        refuseDatabaseFile(path);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !m_spool.open())
            fail();
    }
    ~Workbook97Writer() override
    {
        if (!m_finished) {
            m_file.close();
            QFile::remove(m_path);
        }
    }

private:
    static constexpr int kRecordData = 8224;  // a record's bytes beyond its header
    static constexpr int kFirstStyle = 16;    // the cell styles after the fifteen a workbook keeps and its default

    [[noreturn]] void fail() { throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(m_path)); }

    static void record(QByteArray& out, quint16 id, const QByteArray& data)
    {
        putLe16(out, id);
        putLe16(out, quint16(data.size()));
        out += data;
    }

    void cellRecord(quint16 id, quint32 row, int c, int style, const QByteArray& tail)
    {
        QByteArray d;
        putLe16(d, quint16(row));
        putLe16(d, quint16(c));
        putLe16(d, quint16(kFirstStyle + style));
        d += tail;
        record(m_cells, id, d);
        m_last = qMax(m_last, row + 1);
        if (m_cells.size() >= 1 << 16)
            flushCells();
    }

    void numberCell(quint32 row, int c, double x, int style) override
    {
        QByteArray t;
        putLeDouble(t, x);
        cellRecord(0x0203, row, c, style, t);
    }

    void textCell(quint32 row, int c, const QString& text, int style) override
    {
        auto at = m_textIndex.find(text);
        if (at == m_textIndex.end()) {
            at = m_textIndex.insert(text, quint32(m_texts.size()));
            m_texts.push_back(text);
        }
        ++m_textUses;
        QByteArray t;
        putLe32(t, *at);
        cellRecord(0x00fd, row, c, style, t);
    }

    void blankCell(quint32 row, int c, int style) override { cellRecord(0x0201, row, c, style, QByteArray()); }

    void boolCell(quint32 row, int c, bool b, int style) override
    {
        QByteArray t;
        t += char(b ? 1 : 0);
        t += char(0);  // a value, not an error
        cellRecord(0x0205, row, c, style, t);
    }

    void flushCells()
    {
        if (m_spool.write(m_cells) != m_cells.size())
            fail();
        m_cells.clear();
    }

    void finishSheet() override
    {
        flushCells();
        if (!m_spool.flush() || !m_spool.seek(0))
            fail();
        QByteArray globals = globalPart();
        const QByteArray head = sheetHead();
        QByteArray tail;
        QByteArray window;
        putLe16(window, 0x06b6);  // grid, headings, zeros, outline symbols; selected and shown
        putLe16(window, 0);       // top row
        putLe16(window, 0);       // left column
        putLe32(window, 0x40);    // the grid's own colour
        putLe16(window, 0);
        putLe16(window, 0);
        putLe32(window, 0);
        record(tail, 0x023e, window);
        record(tail, 0x000a, QByteArray());
        const quint64 sheetSize = quint64(head.size()) + quint64(m_spool.size()) + quint64(tail.size());
        quint64 size = quint64(globals.size()) + sheetSize;
        // A stream below 4096 bytes would belong in the compound file's
        // mini stream: it is padded past it instead (a reader stops at the
        // workbook's last end record).
        const quint64 padding = size < 4096 ? 4096 - size : 0;
        size += padding;
        int part = 0;
        CompoundFile::write(
            m_file, size,
            [&](QByteArray& chunk) {
                switch (part) {
                case 0: chunk = globals; part = 1; return;
                case 1: chunk = head; part = 2; return;
                case 2:
                    chunk = m_spool.read(1 << 16);
                    if (!chunk.isEmpty())
                        return;
                    if (m_spool.error() != QFileDevice::NoError)
                        fail();
                    chunk = tail;
                    part = 3;
                    return;
                default: chunk = QByteArray(int(padding), '\0'); return;
                }
            },
            [this] { fail(); });
        if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
            fail();
        m_file.close();
        m_spool.close();
        m_finished = true;
    }

    // The sheet's opening: its columns' widths and the extent of its cells.
    QByteArray sheetHead() const
    {
        QByteArray h;
        record(h, 0x0809, bof(0x0010));
        const std::vector<double> widths = columnWidths();
        for (int c = 0; c < int(widths.size()); ++c) {
            QByteArray d;
            putLe16(d, quint16(c));
            putLe16(d, quint16(c));
            putLe16(d, quint16(qMin(65535.0, storedWidth(widths[size_t(c)]) * 256)));
            putLe16(d, 15);  // the default cell style
            putLe16(d, 0);
            putLe16(d, 0);
            record(h, 0x007d, d);
        }
        QByteArray d;
        putLe32(d, 0);
        putLe32(d, m_last);
        putLe16(d, 0);
        putLe16(d, quint16(columnsWritten()));
        putLe16(d, 0);
        record(h, 0x0200, d);
        return h;
    }

    static QByteArray bof(quint16 kind)
    {
        QByteArray d;
        putLe16(d, 0x0600);  // the 97 format
        putLe16(d, kind);
        putLe16(d, 0x0dbb);  // build
        putLe16(d, 0x07cc);  // year
        putLe32(d, 0);
        putLe32(d, 0x00000006);  // the lowest version that reads it
        return d;
    }

    static QByteArray font(bool bold)
    {
        QByteArray d;
        putLe16(d, 200);  // 10 points, in twentieths
        putLe16(d, bold ? 1 : 0);  // bold in the older readers' flag too; the weight says it to the rest
        putLe16(d, 0x7fff);  // the window's text colour
        putLe16(d, bold ? 700 : 400);
        putLe16(d, 0);
        d += char(0);  // not underlined
        d += char(0);
        d += char(0);
        d += char(0);
        const QString name = QStringLiteral("Arial");
        d += char(name.size());
        d += char(1);
        putUtf16(d, name);
        return d;
    }

    // A cell style: its font (5 is the bold one: a workbook has no font 4)
    // and number format; a style of the workbook's own, or a cell's.
    static QByteArray xf(int fontIndex, int format, bool ofTheWorkbook)
    {
        QByteArray d;
        putLe16(d, quint16(fontIndex));
        putLe16(d, quint16(format));
        putLe16(d, ofTheWorkbook ? 0xfff5 : 0x0001);  // locked; a style has no parent
        d += char(0x20);  // at the bottom
        d += char(0);
        d += char(0);
        // A cell style says which of its parts are its own.
        d += char(ofTheWorkbook ? 0 : (format ? 0x04 : 0) | (fontIndex ? 0x08 : 0));
        putLe32(d, 0);  // no borders
        putLe32(d, 0);
        putLe16(d, 0x20c0);  // no fill
        return d;
    }

    QByteArray globalPart() const
    {
        QByteArray g;
        record(g, 0x0809, bof(0x0005));
        QByteArray d;
        putLe16(d, 1200);  // texts in UTF-16
        record(g, 0x0042, d);
        d.clear();
        putLe16(d, 0);
        putLe16(d, 0);
        putLe16(d, 0x3a5c);
        putLe16(d, 0x23be);
        putLe16(d, 0x0038);
        putLe16(d, 0);  // the shown sheet
        putLe16(d, 0);
        putLe16(d, 1);  // one sheet selected
        putLe16(d, 0x0258);
        record(g, 0x003d, d);
        d.clear();
        putLe16(d, 0);  // dates counted from 1900
        record(g, 0x0022, d);
        for (int i = 0; i < 4; ++i)
            record(g, 0x0031, font(false));
        record(g, 0x0031, font(true));
        for (int i = 0; i < m_numFmts.size(); ++i) {
            const QString code = QString::fromUtf8(m_numFmts[i]);
            QByteArray f;
            putLe16(f, quint16(164 + i));
            putLe16(f, quint16(code.size()));
            f += char(1);
            putUtf16(f, code);
            record(g, 0x041e, f);
        }
        // The workbook's own styles (the first its default), its default
        // cell style, then the sheet's.
        record(g, 0x00e0, xf(0, 0, true));
        for (int i = 1; i < 15; ++i)
            record(g, 0x00e0, xf(0, 0, true));
        record(g, 0x00e0, xf(0, 0, false));
        for (const Style& st : m_styles)
            record(g, 0x00e0, xf(st.bold ? 5 : 0, st.numFmt, false));
        d.clear();
        putLe16(d, 0x8000);  // the built-in style of the first cell style: Normal
        d += char(0);
        d += char(char(0xff));
        record(g, 0x0293, d);
        // The sheet's place in the stream is known once the texts are in.
        const int sheetAt = int(g.size()) + 4;
        d.clear();
        putLe32(d, 0);
        d += char(0);  // shown
        d += char(0);  // a worksheet
        d += char(m_sheetName.size());
        d += char(1);
        putUtf16(d, m_sheetName);
        record(g, 0x0085, d);
        texts(g);
        record(g, 0x000a, QByteArray());
        const quint32 sheetStart = quint32(g.size());
        for (int i = 0; i < 4; ++i)
            g[sheetAt + i] = char((sheetStart >> (8 * i)) & 0xff);
        return g;
    }

    // The table of texts, in records of at most kRecordData bytes: a text
    // that does not fit goes on in the next record, after a byte saying its
    // characters are two bytes each; its count and that byte never part.
    // Then the index a reader uses to find every eighth text (or more, so
    // that it fits one record).
    void texts(QByteArray& g) const
    {
        const quint32 perBucket = qMax<quint32>(8, quint32((m_texts.size() + 1026) / 1027));
        struct Bucket {
            quint32 at;
            quint16 inRecord;
        };
        std::vector<Bucket> buckets;
        QByteArray r;
        quint16 id = 0x00fc;
        putLe32(r, m_textUses);
        putLe32(r, quint32(m_texts.size()));
        auto flush = [&] {
            record(g, id, r);
            id = 0x003c;
            r.clear();
        };
        for (size_t i = 0; i < m_texts.size(); ++i) {
            const QString& s = m_texts[i];
            if (r.size() + 3 + 2 > kRecordData)
                flush();
            if (i % perBucket == 0)
                buckets.push_back({quint32(g.size() + 4 + r.size()), quint16(4 + r.size())});
            putLe16(r, quint16(s.size()));
            r += char(1);
            qsizetype done = 0;
            while (done < s.size()) {
                const qsizetype room = (kRecordData - r.size()) / 2;
                if (room == 0) {
                    flush();
                    r += char(1);
                    continue;
                }
                const qsizetype take = qMin(room, s.size() - done);
                putUtf16(r, s.mid(done, take));
                done += take;
            }
        }
        flush();
        QByteArray x;
        putLe16(x, quint16(perBucket));
        for (const Bucket& b : buckets) {
            putLe32(x, b.at);
            putLe16(x, b.inRecord);
            putLe16(x, 0);
        }
        record(g, 0x00ff, x);
    }

    QFile m_file;
    QTemporaryFile m_spool;  // the sheet's cells until the texts and the extent are known
    QByteArray m_cells;
    QHash<QString, quint32> m_textIndex;
    std::vector<QString> m_texts;
    quint32 m_textUses = 0;
    quint32 m_last = 0;  // the rows that hold a cell
    bool m_finished = false;
};

// ------------------------------------------------------------------ CSV

class CsvWriter : public TableWriter {
public:
    explicit CsvWriter(const QString& path) : m_file(path)
    {
        refuseDatabaseFile(path);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    }

    void columns(const QStringList& captions, const QStringList& formats) override
    {
        // A column's number format is read once, not at every cell.
        m_decimals.clear();
        for (const QString& f : formats)
            m_decimals.push_back(isNumberPattern(f) ? decimalsOf(f) : -1);
        // The caption line waits for the report header's lines.
        m_captions.clear();
        for (const QString& c : captions)
            m_captions << csvField(c);
        m_captionsDue = true;
    }

    void note(const QStringList& texts, bool header, bool cells) override
    {
        Q_UNUSED(cells)  // a CSV line is a field to each text either way
        if (!header)
            captionLine();
        QStringList fields;
        for (const QString& t : texts)
            fields << csvField(t);
        line(fields);
    }

    void row(const ReportTable::Row& row) override
    {
        captionLine();
        const int label = row.kind != ReportTable::Row::Detail && !row.label.isEmpty() ? labelColumn(row) : -1;
        QStringList fields;
        for (int c = 0; c < row.values.size(); ++c)
            fields << csvField(c == label ? row.label
                                          : text(row.values[c], c < int(m_decimals.size()) ? m_decimals[size_t(c)] : -1));
        line(fields);
    }

    void finish() override
    {
        captionLine();
        m_file.flush();
        if (m_file.error() != QFileDevice::NoError)
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(m_file.fileName()));
        m_file.close();
    }

private:
    // Numbers plain (no grouping, the column's decimals, -1 for a column
    // without a number format), dates as yyyy-MM-dd.
    static QString text(const QVariant& v, int decimals)
    {
        if (!v.isValid() || v.isNull())
            return QString();
        if (isNumberValue(v)) {
            const double x = v.toDouble();
            if (decimals >= 0)
                return QString::number(RoundHalfAway(x, decimals), 'f', decimals);
            if (x == std::floor(x) && std::fabs(x) < 1e15)
                return QString::number(qint64(x));
            return QString::number(x, 'g', 15);
        }
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(Qt::ISODate);
        if (v.typeId() == QMetaType::QDateTime) {
            const QDateTime dt = v.toDateTime();
            return dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate)
                                            : QLocale::c().toString(dt, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        }
        return v.toString();
    }

    void captionLine()
    {
        if (!m_captionsDue)
            return;
        m_captionsDue = false;
        line(m_captions);
    }

    void line(const QStringList& fields)
    {
        m_file.write(fields.join(QLatin1Char(',')).toUtf8());
        m_file.write("\r\n");
    }

    QFile m_file;
    std::vector<int> m_decimals;
    QStringList m_captions;
    bool m_captionsDue = false;
};

}  // namespace

std::unique_ptr<TableWriter> workbookWriter(const QString& path, const QString& sheetName)
{
    return std::make_unique<WorkbookWriter>(path, sheetName);
}

std::unique_ptr<TableWriter> workbook97Writer(const QString& path, const QString& sheetName)
{
    return std::make_unique<Workbook97Writer>(path, sheetName);
}

std::unique_ptr<TableWriter> csvWriter(const QString& path) { return std::make_unique<CsvWriter>(path); }

void writeTable(const ReportTable& table, TableWriter& writer)
{
    writer.columns(table.captions, table.formats);
    for (const ReportTable::Note& line : table.heading)
        writer.note(line.texts, true, line.cells);
    for (const ReportTable::Row& r : table.rows)
        writer.row(r);
    for (const ReportTable::Note& line : table.footing)
        writer.note(line.texts, false, line.cells);
    writer.finish();
}

QString csvField(const QString& text)
{
    bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'));
    quote = quote || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

void ReportDocument::writeWorkbook(const QString& path) const
{
    auto w = workbookWriter(path, !sheetName.isEmpty() ? sheetName : title.isEmpty() ? templateName : title);
    writeTable(table, *w);
}

void ReportDocument::writeCsv(const QString& path) const
{
    auto w = csvWriter(path);
    writeTable(table, *w);
}

}  // namespace hotel::report
