#pragma once
// A combo box paired with a hidden list of codes: the combo shows one text per
// item, the object keeps the code of each item (and optional further columns).

#include "core/db.h"

#include <QStringList>
#include <optional>
#include <vector>

class QComboBox;

namespace hotel {

class clsComboCode {
public:
    // Fills from a query whose first column is the code and second the text;
    // further columns are kept as extra fields. Values are bound from params.
    void FillCombo(QComboBox* oCbo, const QString& sSql, const std::optional<QString>& sFirstItem = std::nullopt,
                   bool bSelectFirstItem = false, const Params& params = {});
    void FillComboB(QComboBox* oCbo, const QStringList& sCodes, const QStringList& sItems,
                    const std::optional<QString>& sFirstItem = std::nullopt, bool bSelectFirstItem = false);

    // No index stands for the selected item; any position below 0 is none.
    QString GetCode(std::optional<int> iIndex = std::nullopt) const;
    QString GetFieldItem(int iFieldNo, std::optional<int> iIndex = std::nullopt) const;
    QString GetCodeForComboItem(const QString& sItem, bool bCompareCase) const;
    void SelectCode(const QString& sCode);
    QString GetItem(const std::optional<QString>& sCode = std::nullopt) const;
    int GetIndex(const QString& sCode) const;

    void setAdoConn(Database* vData) { m_conn = vData; }
    Database* adoConn() const { return m_conn; }

private:
    void reset();
    int selected() const;

    QStringList m_codes;
    std::vector<QStringList> m_fields;  // [field][item]
    Database* m_conn = nullptr;
    QComboBox* m_combo = nullptr;
};

}  // namespace hotel
