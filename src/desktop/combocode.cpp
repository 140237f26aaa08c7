/*
 * Fills a combo box and remembers, beside each entry, its code and any further fields, in lists
 * that share the entry's index. The two fill functions start from reset and build these lists in
 * step with the box; the lookups then turn an index into a code, a field or a text, or a code back
 * into an index. Entries added to, removed from or sorted in the box elsewhere would break that
 * pairing.
 */
#include "desktop/combocode.h"

#include "core/globals.h"

#include <QComboBox>

namespace hotel {

void clsComboCode::reset()
{
    m_codes.clear();
    m_fields.clear();
    m_conn = nullptr;
    m_combo = nullptr;
}

// Gives -1 both before a fill and when nothing is selected, which the lookups answer with empty
// text.
int clsComboCode::selected() const { return m_combo ? m_combo->currentIndex() : -1; }

void clsComboCode::FillCombo(QComboBox* oCbo, const QString& sSql, const std::optional<QString>& sFirstItem,
                             bool bSelectFirstItem, const Params& params)
{
    reset();
    m_combo = oCbo;
    m_combo->clear();
    m_conn = G().DbConnection;
    RecordSet rs = db().query(sSql, params);
    // Columns after code and text: a read of five columns keeps three fields, one of two or fewer
    // keeps none.
    const int extra = qMax(0, rs.columnCount() - 2);
    // Slot 0 starts blank. It stays so as the code of the first item when there is one; otherwise
    // the first row overwrites it.
    m_codes = QStringList{QString()};
    m_fields.assign(extra, QStringList{QString()});
    int p = 0;
    if (sFirstItem) {
        m_combo->addItem(*sFirstItem);
        p = 1;
    }
    // The read's first column is the code, its second the text shown, any
    // further ones fields kept beside the entry, whatever they are named.
    for (const RecordRow& row : rs.each()) {
        m_combo->addItem(variantText(row.field(1)).trimmed());
        // The lists grow until slot p exists, since writing past the end of a QStringList is not
        // allowed.
        while (m_codes.size() <= p)
            m_codes << QString();
        for (int k = 0; k < extra; ++k) {
            while (m_fields[k].size() <= p)
                m_fields[k] << QString();
            m_fields[k][p] = variantText(row.field(k + 2)).trimmed();
        }
        m_codes[p] = variantText(row.field(0)).trimmed();
        ++p;
    }
    // A filled list has no selection unless the first item is asked for.
    m_combo->setCurrentIndex(bSelectFirstItem && m_combo->count() > 0 ? 0 : -1);
}

void clsComboCode::FillComboB(QComboBox* oCbo, const QStringList& sCodes, const QStringList& sItems,
                              const std::optional<QString>& sFirstItem, bool bSelectFirstItem)
{
    reset();
    m_combo = oCbo;
    m_combo->clear();
    m_codes = QStringList{QString()};
    int offset = 0;
    if (sFirstItem) {
        m_combo->addItem(*sFirstItem);
        offset = 1;
    }
    for (int i = 0; i < sCodes.size(); ++i) {
        // The codes set the number of entries: value(i) gives empty text where sItems is shorter,
        // and surplus items are ignored. No fields are kept by this fill.
        m_combo->addItem(sItems.value(i));
        while (m_codes.size() <= i + offset)
            m_codes << QString();
        m_codes[i + offset] = sCodes[i];
    }
    // A filled list has no selection unless the first item is asked for.
    m_combo->setCurrentIndex(bSelectFirstItem && m_combo->count() > 0 ? 0 : -1);
}

QString clsComboCode::GetCode(std::optional<int> iIndex) const
{
    const int i = iIndex.value_or(selected());
    if (i < 0 || i >= m_codes.size())
        return QString();
    return m_codes[i].trimmed();
}

QString clsComboCode::GetFieldItem(int iFieldNo, std::optional<int> iIndex) const
{
    const int i = iIndex.value_or(selected());
    if (i < 0 || i >= m_codes.size())
        return QString();
    // Fields are numbered from 1, so field 1 is the third column of the read.
    int k = iFieldNo - 1;
    if (k < 0 || k >= static_cast<int>(m_fields.size()) || i >= m_fields[k].size())
        return QString();
    return m_fields[k][i];
}

QString clsComboCode::GetCodeForComboItem(const QString& sItem, bool bCompareCase) const
{
    if (!m_combo)
        return QString();
    // The first entry with this text wins when several share it.
    for (int i = 0; i < m_combo->count(); ++i)
        if (m_combo->itemText(i).compare(sItem, bCompareCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return GetCode(i);
    return QString();
}

int clsComboCode::GetIndex(const QString& sCode) const
{
    if (!m_combo)
        return -1;
    // Codes are compared exactly, case included. FillCombo stores them trimmed, so a code passed
    // with blanks around it is not found there.
    for (int i = 0; i < m_combo->count() && i < m_codes.size(); ++i)
        if (m_codes[i] == sCode)
            return i;
    return -1;
}

void clsComboCode::SelectCode(const QString& sCode)
{
    // An unknown code gives index -1, which clears the selection.
    if (m_combo)
        m_combo->setCurrentIndex(GetIndex(sCode));
}

QString clsComboCode::GetItem(const std::optional<QString>& sCode) const
{
    if (!m_combo)
        return QString();
    // Without a code the selected entry is meant; an empty code is still looked up, and finds the
    // first item's blank one.
    int i = sCode ? GetIndex(*sCode) : selected();
    if (i < 0 || i >= m_combo->count())
        return QString();
    return m_combo->itemText(i);
}

}  // namespace hotel
