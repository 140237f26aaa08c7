#pragma once
// The older "Front Office Collection", opened from the administrator's
// window: the newer collection form without its shift and user boxes, whose
// period follows the user's "Front Office Cash" level, read each time the
// window is opened (2: the pickers; any other: the business date, with the
// pickers, "Date Range Only" and "&Last Date" off), and whose "Date && Time
// Range" keeps the folio's payments and refunds to a time of day.

#include "frmfrontofficenew.h"

class QLabel;

namespace hotel {

class frmfrontoffice : public frmFrontOfficeNew {
    Q_OBJECT
public:
    frmfrontoffice(QWidget* parent = nullptr);
    void Form_Load() override;

    QLabel* Label1;

    // Reads the user's level and sets the period's controls by it.
    void applyRight();
    int level() const { return m_level; }

protected:
    accounts::FrontCashFilter filter() const override;

private:
    int m_level = 0;
};

}  // namespace hotel
