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
    // What the start says while other work of its own runs (the check of
    // an embedded file's pages), in that work's words.
    void setDoing(const QString& what);
    void Form_Unload();

    QLabel* Label1;
};

}  // namespace hotel
