#pragma once
// The hall and menu master frmHallMenuType: halls (with their hall-rent
// items), menu names and menu types, one section at a time; the saves are
// banquets/masters.h, each id drawn at the save.

#include "banquets/masters.h"
#include "desktop/forms.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmHallMenuType : public Form {
    Q_OBJECT
public:
    frmHallMenuType(QWidget* parent = nullptr);
    void Form_Load() override;

    // Each section's boxes, id first: txt1 .. txt6, Text1 .. Text4, Text11 .. Text44.
    QList<QLineEdit*> hallBoxes, menuBoxes, typeBoxes;
    QComboBox *cboHallId, *cboMenuId, *cboType;
    QFrame *FrameHallEntry, *FrameMenuName, *FrameType;
    QPushButton *cmdHallEntry, *cmdMenuEntry, *cmdMenuType, *cmdNew, *cmdSave, *cmdModify, *cmdEdit, *cmdCancel,
        *cmdComList, *cmdExit;

    int section() const { return m_section; }  // 0 halls, 1 menu names, 2 menu types

    void showSection(int section);
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdModify_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdComList_Click();
    void idChosen();

private:
    const banquets::SectionTable& table() const;
    QList<QLineEdit*>& boxes();
    QComboBox* idList();
    int m_section = 0;
    bool m_modify = false;
};

}  // namespace hotel
