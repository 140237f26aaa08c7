#pragma once
// The hotel's own header lines, as every report prints them: its name,
// address, phone, e-mail and web address (report::hotelHeader, asked at the
// first start). The administrator corrects them here; the save is
// report::setHotelHeader, and the next report prints the new lines.

#include "hotelheaderboxes.h"
#include "desktop/forms.h"

class QPushButton;

namespace hotel {

class frmHotelHeader : public Form {
    Q_OBJECT
public:
    frmHotelHeader(QWidget* parent = nullptr);
    void Form_Load() override;

    HotelHeaderBoxes header;  // txtHotelName .. txtWeb
    QPushButton* cmdSave;     // "&Save"
    QPushButton* cmdClose;    // "C&lose"

    void cmdSave_Click();
    void cmdClose_Click();
};

}  // namespace hotel
