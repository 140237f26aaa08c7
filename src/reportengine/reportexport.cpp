#include "reportengine/reportexport.h"

#include "core/helpers.h"
#include "reportengine/reportexpr.h"

#include <QFile>
#include <QLocale>
#include <cmath>
#include <xlsxwriter.h>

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

// ------------------------------------------------------------------ workbook

class WorkbookWriter : public TableWriter {
public:
    WorkbookWriter(const QString& path, const QString& sheetName) : m_path(path)
    {
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;
        m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!m_book)
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
        QString name = sheetName;
        for (QChar bad : {u'[', u']', u':', u'*', u'?', u'/', u'\\'})
            name.replace(bad, QLatin1Char(' '));
        name = name.trimmed().left(31);
        if (name.isEmpty())
            name = QStringLiteral("Report");
        m_sheet = workbook_add_worksheet(m_book, name.toUtf8().constData());
        m_bold = workbook_add_format(m_book);
        format_set_bold(m_bold);
        m_dateFormat = workbook_add_format(m_book);
        format_set_num_format(m_dateFormat, "dd-mmm-yyyy");
        m_dateTimeFormat = workbook_add_format(m_book);
        format_set_num_format(m_dateTimeFormat, "dd-mmm-yyyy hh:mm");
    }
    ~WorkbookWriter() override
    {
        if (m_book)
            workbook_close(m_book);
    }

    void columns(const QStringList& captions, const QStringList& formats) override
    {
        m_formats.clear();
        m_boldFormats.clear();
        for (int c = 0; c < captions.size(); ++c) {
            worksheet_write_string(m_sheet, 0, lxw_col_t(c), captions[c].toUtf8().constData(), m_bold);
            const QString f = formats.value(c);
            lxw_format* plain = nullptr;
            lxw_format* bold = m_bold;
            if (isNumberPattern(f)) {
                // Lakh grouping has no workbook pattern: thousands grouping with the same decimals.
                const int d = decimalsOf(f);
                QString xl = f.contains(QLatin1Char(',')) ? QStringLiteral("#,##0") : QStringLiteral("0");
                if (d > 0)
                    xl += QLatin1Char('.') + QString(d, QLatin1Char('0'));
                plain = workbook_add_format(m_book);
                format_set_num_format(plain, xl.toUtf8().constData());
                bold = workbook_add_format(m_book);
                format_set_num_format(bold, xl.toUtf8().constData());
                format_set_bold(bold);
            } else if (!f.isEmpty()) {
                plain = workbook_add_format(m_book);
                format_set_num_format(plain, f.toLower().toUtf8().constData());
            }
            m_formats << plain;
            m_boldFormats << bold;
            worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c), qBound(8.0, captions[c].size() * 1.2, 40.0),
                                 nullptr);
        }
        m_row = 1;
    }

    void row(const ReportTable::Row& row) override
    {
        const bool total = row.kind != ReportTable::Row::Detail;
        const int label = total && !row.label.isEmpty() ? labelColumn(row) : -1;
        for (int c = 0; c < row.values.size(); ++c) {
            lxw_format* f = total ? m_boldFormats.value(c, m_bold) : m_formats.value(c, nullptr);
            if (c == label) {
                worksheet_write_string(m_sheet, m_row, lxw_col_t(c), row.label.toUtf8().constData(), m_bold);
                continue;
            }
            write(lxw_col_t(c), row.values[c], f);
        }
        if (total && label < 0 && !row.label.isEmpty() && row.values.isEmpty())
            worksheet_write_string(m_sheet, m_row, 0, row.label.toUtf8().constData(), m_bold);
        ++m_row;
    }

    void finish() override
    {
        lxw_workbook* book = m_book;
        m_book = nullptr;
        if (workbook_close(book) != LXW_NO_ERROR)
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(m_path));
    }

private:
    void write(lxw_col_t c, const QVariant& v, lxw_format* f)
    {
        if (!v.isValid() || v.isNull())
            return;
        if (isNumberValue(v)) {
            worksheet_write_number(m_sheet, m_row, c, v.toDouble(), f);
            return;
        }
        if (isDateValue(v)) {
            const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
            lxw_datetime x = {dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                              dt.time().minute(), double(dt.time().second())};
            lxw_format* df = f ? f : (v.typeId() == QMetaType::QDate || dt.time() == QTime(0, 0) ? m_dateFormat
                                                                                                 : m_dateTimeFormat);
            worksheet_write_datetime(m_sheet, m_row, c, &x, df);
            return;
        }
        if (v.typeId() == QMetaType::Bool) {
            worksheet_write_boolean(m_sheet, m_row, c, v.toBool(), f);
            return;
        }
        worksheet_write_string(m_sheet, m_row, c, v.toString().toUtf8().constData(), nullptr);
    }

    QString m_path;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_bold = nullptr;
    lxw_format* m_dateFormat = nullptr;
    lxw_format* m_dateTimeFormat = nullptr;
    QVector<lxw_format*> m_formats, m_boldFormats;
    lxw_row_t m_row = 0;
};

// ------------------------------------------------------------------ CSV

class CsvWriter : public TableWriter {
public:
    explicit CsvWriter(const QString& path) : m_file(path)
    {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    }

    void columns(const QStringList& captions, const QStringList& formats) override
    {
        m_formats = formats;
        QStringList fields;
        for (const QString& c : captions)
            fields << csvField(c);
        line(fields);
    }

    void row(const ReportTable::Row& row) override
    {
        const int label = row.kind != ReportTable::Row::Detail && !row.label.isEmpty() ? labelColumn(row) : -1;
        QStringList fields;
        for (int c = 0; c < row.values.size(); ++c)
            fields << csvField(c == label ? row.label : text(row.values[c], m_formats.value(c)));
        line(fields);
    }

    void finish() override
    {
        m_file.flush();
        if (m_file.error() != QFileDevice::NoError)
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(m_file.fileName()));
        m_file.close();
    }

private:
    // Numbers plain (no grouping, the column's decimals), dates as yyyy-MM-dd.
    static QString text(const QVariant& v, const QString& format)
    {
        if (!v.isValid() || v.isNull())
            return QString();
        if (isNumberValue(v)) {
            const double x = v.toDouble();
            if (isNumberPattern(format))
                return QString::number(RoundHalfEven(x, decimalsOf(format)), 'f', decimalsOf(format));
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

    void line(const QStringList& fields)
    {
        m_file.write(fields.join(QLatin1Char(',')).toUtf8());
        m_file.write("\r\n");
    }

    QFile m_file;
    QStringList m_formats;
};

}  // namespace

std::unique_ptr<TableWriter> workbookWriter(const QString& path, const QString& sheetName)
{
    return std::make_unique<WorkbookWriter>(path, sheetName);
}

std::unique_ptr<TableWriter> csvWriter(const QString& path) { return std::make_unique<CsvWriter>(path); }

void writeTable(const ReportTable& table, TableWriter& writer)
{
    writer.columns(table.captions, table.formats);
    for (const ReportTable::Row& r : table.rows)
        writer.row(r);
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
    auto w = workbookWriter(path, title.isEmpty() ? templateName : title);
    writeTable(table, *w);
}

void ReportDocument::writeCsv(const QString& path) const
{
    auto w = csvWriter(path);
    writeTable(table, *w);
}

}  // namespace hotel::report
