#pragma once
// "Room Status Report": prints the rooms, a range of rooms, the rooms of a
// type or the rooms in one state through the housekeeping templates; the
// choice becomes a request in roomchart/statusreport.h.

#include "desktop/forms.h"
#include "reportengine/report.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmroomstatusReport : public Form {
    Q_OBJECT
public:
    frmroomstatusReport();
    void Form_Load() override;

    QRadioButton *OptionAll, *OptionRoomRang, *OptionRoomType, *OptionStatus;
    QGroupBox* FrameDuration;
    QComboBox *cboRoomFirst, *cboRoomSecond, *cboRoomType, *cboRoomStatus;
    QPushButton *cmdpreview, *cmdClose;
    report::ReportControl CrystalReport1;

    void OptionAll_Click();
    void OptionRoomRang_Click();
    void OptionRoomType_Click();
    void OptionStatus_Click();
    void cmdpreview_Click();
    void cmdClose_Click();
};

}  // namespace hotel
