#pragma once
// The small window shown while the database connection comes up.

#include "desktop/forms.h"

class QLabel;

namespace hotel {

class frmCon : public Form {
    Q_OBJECT
public:
    frmCon();
    void Form_Load() override;
    bool isTopLevelForm() const override { return true; }
    void setWaiting();  // "Please wait while connecting ..."
    // What the start says while it brings a module's tables up to date.
    void setUpgrading(const QString& module);
    void Form_Unload();

    QLabel* Label1;
};

}  // namespace hotel
