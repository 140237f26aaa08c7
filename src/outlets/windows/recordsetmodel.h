#pragma once
// A read-only table model over a record set: the menu grid reads the
// catalogue through it, one statement per refresh however many items.

#include "core/db.h"
#include "core/money.h"

#include <QAbstractTableModel>
#include <QSet>

namespace hotel::outlets {

class RecordSetModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(RecordSet rs)
    {
        beginResetModel();
        m_rs = std::move(rs);
        endResetModel();
    }
    const RecordSet& records() const { return m_rs; }
    // Columns that hold amounts show them as plain numbers ("12.5").
    void setAmountColumn(const QString& name) { m_amountNames.insert(name.toLower()); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rs.rowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rs.columnCount(); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role != Qt::DisplayRole || !i.isValid())
            return {};
        return text(i.row(), i.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (o == Qt::Horizontal)
            return m_rs.columnName(section);
        return section + 1;
    }
    QString text(int row, int column) const
    {
        const QVariant v = m_rs.row(row).field(column);  // the view's columns are the read's
        if (!v.isNull() && m_amountNames.contains(m_rs.columnName(column).toLower()))
            return Money::fromSql(v).toString();
        return variantText(v);
    }

private:
    RecordSet m_rs;
    QSet<QString> m_amountNames;
};

}  // namespace hotel::outlets
