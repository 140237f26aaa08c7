#pragma once
// The permission form frmReports ("Permission Form ..."): one user's report
// rights (tab "Night Audit"), administration options (tab "Admin"), marketing
// report rights and marketing-user flag (tab "Marketing") and module rights
// (the "All" box and "Ok" button of every tab). Each row keeps its current
// value in the tag (property "tag") of its caption label; the option buttons
// set it, loading writes it, saving reads it.
//
// Every right is read and written by its own stored name (admin/rights.h),
// for the user whose id stands in CboUserId: the form loads that user's
// rights whenever the id changes, and an id that is no user is refused. The
// module buttons store through the one writer the administrator's window uses.

#include "admin/rights.h"
#include "desktop/forms.h"

#include <QHash>
#include <QPoint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace hotel {

class frmReports : public Form {
    Q_OBJECT
public:
    frmReports(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* CboUserId;
    QTabWidget* ssTabPermission;
    QPushButton* cmdSaveUpdate;
    QPushButton* cmdNew;
    QPushButton* cmdClose;

    // Module rights, one pair per tab.
    QCheckBox *ChkAuditAll, *ChkAdminOk, *ChkFrontAll, *ChkRestAll, *ChkHKAll, *ChkMarketingAll;
    QPushButton *cmdNaOk, *cmdAdminOk, *cmdFoOk, *cmdReOk, *cmdHkOk, *cmdMaOk;
    // "Marketing User/Discount Update"
    QRadioButton* OptYes;
    QRadioButton* OptNo;
    QPushButton* cmdYesNo;

    // A caption label (lblBanquet, lblCurrencyAddEditDelete, ...) or an
    // option button (OptBanquetSingle, OptWaiterEntryYes, ...) by its name.
    QLabel* label(const QString& name) const { return m_labels.value(name); }
    QRadioButton* option(const QString& name) const { return m_options.value(name); }
    // The current value of a row by its stored name (the tag of its label).
    QString value(const QString& storedName) const;

    // The opener's hand-over: the user whose rights are shown.
    void showUser(const QString& userId);
    // The form's own user id (the one whose rights it shows).
    QString loadedUser() const { return m_loaded; }

    void ssTabPermission_Click();
    void CboUserId_Change();
    void cmdSaveUpdate_Click();
    void cmdNew_Click();
    void cmdClose_Click();
    void cmdNaOk_Click();
    void cmdAdminOk_Click();
    void cmdFoOk_Click();
    void cmdReOk_Click();
    void cmdHkOk_Click();
    void cmdMaOk_Click();
    void cmdYesNo_Click();

    void ResetPermissionValues();
    void LoadPermissions();     // every tab of the user in the box
    void ShowPermissions();

private:
    struct Row {
        QString stored, label;
        QStringList options;    // No / Single / Multi, or No / Yes, or Yes / No for admin
        QStringList values;     // the value each option sets
    };
    // `places`: each row's column (x) and place from the top (y) on its tab.
    QWidget* buildRows(const QVector<Row>& rows, const QStringList& captions, const QList<bool>& hidden,
                       const QList<QPoint>& places);
    QWidget* buildModule(QWidget* tab, QCheckBox*& all, const char* allName, QPushButton*& ok, const char* okName);
    void storeModule(QPushButton* ok, QCheckBox* all, const QString& module);
    bool userGiven();
    void showRows(const QVector<Row>& rows);

    QVector<Row> m_reportRows, m_adminRows, m_marketingRows;
    QHash<QString, QLabel*> m_labels;          // label name -> label
    QHash<QString, QString> m_labelOfName;     // stored name -> label name (per set, names are unique)
    QHash<QString, QRadioButton*> m_options;
    QString m_loaded;
};

}  // namespace hotel
