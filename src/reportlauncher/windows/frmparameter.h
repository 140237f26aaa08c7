#pragma once
// The date-range launcher "Parameter": the main window's report menu and the
// night-audit report centre set the program-wide selector (and may preset
// the pickers) and show it; Preview prints the selector's report over the
// range (reportlauncher/launcher.h).

#include "desktop/forms.h"
#include "reportengine/report.h"
#include "reportlauncher/collection.h"

#include <QVariantMap>

class QDateEdit;
class QPushButton;

namespace hotel {

class frmparameter : public Form {
    Q_OBJECT
public:
    frmparameter(QWidget* parent = nullptr);
    void Form_Load() override;
    // An opener's presets: "enableDate2", "dates", "enabled".
    void applyPreset(const QVariantMap& how);

    QDateEdit* date1;         // "Date Between"
    QDateEdit* date2;
    QPushButton* cmdpreview;  // "&Preview"
    QPushButton* cmdLastDate; // "&Last Date"
    QPushButton* cmdExit;     // "&Close"
    report::ReportControl CrystalReport1;
    report::ReportControl CrFMRPesk;
    // The card settlements the last full daily collection report printed.
    QVector<reportdesk::CardGroupTotal> cardCommission;

    void cmdpreview_Click();
    void cmdLastDate_Click();
    void cmdExit_Click();
};

}  // namespace hotel
