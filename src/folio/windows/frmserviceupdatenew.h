#pragma once
// The older "Service Update Form": the service modify window (its line
// correction, log and audit rows) searching one registration's lines of a date
// range, open or checked out, of any day, behind the ledger editor's access
// word over the search alone. Its amount boxes work out the
// service charge and VAT from the amount, and split a typed gross back by the
// front-office rates. The update's audit names the searched registration.

#include "frmserviceupdateguest.h"

#include <utility>

namespace hotel {

class frmServiceUpdateNew : public frmServiceUpdateGuest {
    Q_OBJECT
public:
    frmServiceUpdateNew();
    void Form_Load() override;

    QLabel* lblRegistration;   // "Enter the registration #"

    void TextRoomNo_KeyPress() override;
    void TextRoomNo_LostFocus();
    void cmdShow_Click() override;
    void MSFlexGridSearch_Click(int row) override;
    void txtPW_KeyPress() override;
    void txtSname_GotFocus() override;
    void txtAmount_LostFocus();
    void txtGross_LostFocus();

private:
    std::pair<int, int> m_rates;   // service charge and VAT %, read at opening
};

}  // namespace hotel
