#pragma once
// "Guest List": the front office's guest-list launcher. Each of the twelve
// guest-list items of the main window's "Reports " menu leaves its own frame
// visible (two for "Expected Arrival": the date and the arrival frame) and
// hides the others; Preview prints the list of the first visible frame, in
// the fixed order below, for every guest or one company's
// (reportlauncher/guestlistreports.h).

#include "desktop/forms.h"
#include "reportengine/report.h"
#include "reportlauncher/guestlistreports.h"

#include <QStringList>
#include <QVector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmGuestList : public Form {
    Q_OBJECT
public:
    // A report frame: its dates (none, one or a range) and its all /
    // company-wise choice. The controls carry the same names in every frame.
    struct ListFrame {
        reportdesk::GuestList list;
        QGroupBox* frame = nullptr;
        QDateEdit* from = nullptr;        // DTPFrom; null where the list takes no date of its own
        QDateEdit* to = nullptr;          // DTPTo; null for a single date
        QRadioButton* OptAll = nullptr;   // "All"
        QRadioButton* OptCompany = nullptr;  // "Company Wise"
        QComboBox* cboCompany = nullptr;  // the companies of the marketing master, or typed
    };

    frmGuestList(QWidget* parent = nullptr);
    void Form_Load() override;

    // The single date of "Expected Arrival".
    QGroupBox* FrameDate;
    QDateEdit* DTPDate;
    QGroupBox *FrameExp, *FrameDep, *FrameAdvance, *FramePosting, *FrameReseCancel, *FramePickupList,
        *FramePickupListRes, *FrameNoShow, *FrameCheckIn, *FrameCheckOut, *FrameDailyGuest, *FrameDropList;
    // The daily guest list's choice; "With Rate" only for a user whose
    // mnuDlyGst is 1.
    QRadioButton* OptWithRate;
    QRadioButton* OptWithOutRate;
    QPushButton* cmdPreview;  // "&Preview"
    QPushButton* cmdClose;    // "&Close"
    report::ReportControl CrystalReport1;

    // The user's mnuExpt and mnuDlyGst as the load read them.
    QString UserExpt, UserDlyGst;

    // The thirteen frames in design order, and the twelve report frames by
    // name (null for FrameDate or an unknown name).
    QVector<QGroupBox*> frames() const;
    ListFrame* listFrame(const QString& name);
    // The frames the preview tests, first to last.
    static QStringList previewOrder();

    // A guest-list item: every frame not named hidden, then the named ones
    // shown, the last one last.
    void showFrames(const QStringList& names);

    void cmdPreview_Click();
    void cmdClose_Click();

private:
    ListFrame& addList(const char* name, const char* caption, reportdesk::GuestList list, int dates);
    QVector<ListFrame> m_lists;
};

}  // namespace hotel
