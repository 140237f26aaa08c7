#pragma once
// The day-use booking sheet ("Daylong Entry"): New shows the next number and
// opens the booking frame, Save stores the booking through saveDaylong and
// stays off until the next New, "&Reporting" opens the day-use reports.

#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace hotel {

class frmDaylongMain : public Form {
    Q_OBJECT
public:
    frmDaylongMain();
    void Form_Load() override;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdRefresh_Click();
    void cmdpreview_Click();
    void cmdClose_Click();

    QGroupBox* FrameMain;
    QLineEdit* txtDaylongID;
    QDateEdit *dtpDOB, *dtpCheckIn, *dtpCheckOut;
    QTimeEdit *tmCheckInTime, *tmCheckOutTime, *tmBreakfast, *tmLunch, *tmSnacks, *tmDinner;
    QComboBox *cboTypeOfVisit, *cboCountry, *cboCompany;
    QLineEdit *txtVenue, *txtNoOfGuests, *txtNameOfGuest, *txtPassportNID, *txtBillingTo, *txtOstriDayLong,
        *txtRooms, *txtBreakfast, *txtLunch, *txtSnacks, *txtDinner, *txtPayment, *txtOthers, *txtRemarks;
    QPushButton *cmdNew, *cmdSave, *cmdUpdate, *cmdRefresh, *cmdClose, *cmdPreview;

private:
    void prcFillDaylongLists();
    void prcClearDaylongEntry();
    void prcNextDaylongId();
};

}  // namespace hotel
