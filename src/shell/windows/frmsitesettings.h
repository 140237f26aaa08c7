#pragma once
// The installation's settings as the administrator changes them ("Site
// Settings", an entry of the administrator's window's Admin section): every
// access word the windows ask for, the recap password, the shared password
// prompt's passwords, the folders and texts, and the menu items hidden as
// delivered that this installation shows. The catalogue and the save are
// shell/sitecatalogue.h; an access word is never shown, only replaced.

#include "desktop/forms.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class frmSiteSettings : public Form {
    Q_OBJECT
public:
    frmSiteSettings(QWidget* parent = nullptr);
    void Form_Load() override;

    QListWidget* lstSettings;   // the settings, by caption; the row's data is its key
    QLabel* lblCaption;
    QLabel* lblUsedBy;          // where the program asks for it
    QLabel* lblState;           // what is stored (never a word itself)
    QLabel* lblValue;
    QLineEdit* txtValue;        // a text, or a new word (typed blind)
    QLabel* lblConfirm;
    QLineEdit* txtConfirm;      // the new word again
    QListWidget* lstMenuItems;  // the hidden menu items, ticked when shown; the row's data is its control name
    QPushButton* cmdSave;       // "&Save"
    QPushButton* cmdHotelHeader;  // "Hotel &Name and Address..."
    QPushButton* cmdClose;      // "C&lose"

    void lstSettings_Click();
    void cmdSave_Click();
    void cmdHotelHeader_Click();
    void cmdClose_Click();

    // Selects a setting by its key, as a click on its row does.
    void choose(const QString& key);

    // The settings typed but not yet saved, by caption in the list's order.
    QStringList pendingCaptions();

private:
    QString currentKey() const;
    // What the boxes hold for the setting shown, kept as a pending entry when
    // it differs from what the setting showed (forgotten when it does not).
    void keepTyped();
    struct Entry {
        QString value, confirm;
    };
    QHash<QString, Entry> m_pending;  // by key
    QString m_shownKey;               // the setting the boxes show
    QString m_shownValue;             // what they showed for it (a text, or the ticked items)
    QString typedValue() const;
};

}  // namespace hotel
