/*
 * Keeps halls, menu names and menu types in one window that shows one section at a time. The three
 * frames share a grid cell and one set of buttons; m_section says which is in front, and table(),
 * boxes() and idList() turn it into the database section, boxes and id list the handlers work on.
 * New proposes an id and opens the boxes for Save. Modify shows the id list, a pick there fills
 * the boxes through idChosen, and cmdEdit_Click writes them back. m_modify and the caption of
 * cmdEdit carry the editing state between these steps.
 */
#include "frmhallmenutype.h"

#include "funwin.h"

#include "banquets/masters.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using namespace banquets;
using formkit::make;

namespace {

// The hall's charge and persons read whole, as the save reads them: a text
// that is no number is refused naming its box, which gets the focus.
bool hallNumbersAccepted(const QList<QLineEdit*>& hall)
{
    // Both texts are read before the loop, but only the first bad one is reported: with "abc" as
    // charge and "x" as persons the clerk hears of the charge first, and of the persons at the
    // next try.
    const struct {
        QLineEdit* box;
        const char* name;
        bool ok;
        NumberRange range;
    } checks[] = {{hall[3], "Hall Charge", hallCharge(hall[3]->text()).has_value(), hallChargeRange()},
                  {hall[4], "Number of Person", hallPersons(hall[4]->text()).has_value(), hallPersonsRange()}};
    for (const auto& c : checks) {
        if (c.ok)
            continue;
        ui::msgBox(numberRefusal(QString::fromLatin1(c.name), c.range), ui::Icon::Information,
                   QStringLiteral("Message"));
        entry::focusField(c.box);
        return false;
    }
    return true;
}

}  // namespace

// Builds the three sections from one table of names and captions. The order of the fields matters:
// index 0 is the id, and the others go to the save and come back from the read by position.
frmHallMenuType::frmHallMenuType(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmHallMenuType"));
    setWindowTitle(QStringLiteral("Company Information Entry"));
    // At the top of the main window's area, centred across it.
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Hall Name, Menu Name, Menu Type Entry"), this), 0, 0, 1, 6);
    const struct {
        QFrame** frame;
        const char* frameName;
        const char* title;
        QList<QLineEdit*>* boxes;
        QComboBox** ids;
        const char* idName;
        std::vector<std::pair<const char*, const char*>> fields;
    } sections[] = {
        {&FrameHallEntry, "FrameHallEntry", "Hall Name Entry Form", &hallBoxes, &cboHallId, "cboHallId",
         {{"txt1", "Hall ID"}, {"txt2", "Hall Name"}, {"txt3", "Hall Details"}, {"txt4", "Hall Charge"},
          {"txt5", "Number of Person"}, {"txt6", "Remarks"}}},
        {&FrameMenuName, "FrameMenuName", "Menu Name Entry Form", &menuBoxes, &cboMenuId, "cboMenuId",
         {{"Text1", "Menu ID"}, {"Text2", "Menu Name"}, {"Text3", "Menu Details"}, {"Text4", "Remarks"}}},
        {&FrameType, "FrameType", "Type Name Entry Form", &typeBoxes, &cboType, "cboType",
         {{"Text11", "Type ID"}, {"Text22", "Type Name"}, {"Text33", "Type Details"}, {"Text44", "Remarks"}}}};
    for (const auto& s : sections) {
        *s.frame = make<QFrame>(this, s.frameName);
        auto* fg = new QGridLayout(*s.frame);
        fg->addWidget(new QLabel(QString::fromLatin1(s.title), *s.frame), 0, 0, 1, 3);
        int row = 1;
        for (const auto& [name, caption] : s.fields) {
            auto* box = make<QLineEdit>(*s.frame, name);
            s.boxes->push_back(box);
            fg->addWidget(new QLabel(QString::fromLatin1(caption), *s.frame), row, 0);
            fg->addWidget(box, row++, 1);
        }
        *s.ids = make<QComboBox>(*s.frame, s.idName);
        (*s.ids)->setEditable(true);
        (*s.ids)->setVisible(false);
        // The id list lies exactly over its section's id box, above it.
        fg->addWidget(*s.ids, 1, 1);
        (*s.ids)->raise();
        g->addWidget(*s.frame, 1, 0, 1, 6);
        // idChosen finds its section by m_section, not by the list picked from; that works because
        // a list can be picked from only while its frame is shown.
        formkit::onPick(*s.ids, [this] { ui::guarded([this] { idChosen(); }); });
        // The focus handler outlives the constructor, while s refers to an entry of a local array.
        // The list's pointer is therefore copied and captured by value; a captured reference to s
        // would dangle.
        QComboBox* ids = *s.ids;
        formkit::onFocus(ids, [this, ids] { formkit::refillList(ids, sectionIds(db(), table())); });
    }
    cmdHallEntry = make<QPushButton>(this, "cmdHallEntry", QStringLiteral("Hall Entry"));
    cmdMenuEntry = make<QPushButton>(this, "cmdMenuEntry", QStringLiteral("Menu Entry"));
    cmdMenuType = make<QPushButton>(this, "cmdMenuType", QStringLiteral("Menu Type Entry"));
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("Save"));
    cmdModify = make<QPushButton>(this, "cmdModify", QStringLiteral("Modify"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("Update"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("Cancel"));
    cmdComList = make<QPushButton>(this, "cmdComList", QStringLiteral("Report"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("Exit"));
    int c = 0;
    for (QPushButton* b : {cmdNew, cmdSave, cmdEdit, cmdModify, cmdCancel, cmdComList})
        g->addWidget(b, 2, c++);
    c = 0;
    for (QPushButton* b : {cmdHallEntry, cmdMenuEntry, cmdMenuType, cmdExit})
        g->addWidget(b, 3, c++);
    onSignal(cmdHallEntry, &QPushButton::clicked, this, [this] { ui::guarded([this] { showSection(0); }); });
    onSignal(cmdMenuEntry, &QPushButton::clicked, this, [this] { ui::guarded([this] { showSection(1); }); });
    onSignal(cmdMenuType, &QPushButton::clicked, this, [this] { ui::guarded([this] { showSection(2); }); });
    onClick(cmdNew, this, &frmHallMenuType::cmdNew_Click);
    onClick(cmdSave, this, &frmHallMenuType::cmdSave_Click, QStringLiteral("The record could not be saved"));
    onClick(cmdModify, this, &frmHallMenuType::cmdModify_Click);
    onClick(cmdEdit, this, &frmHallMenuType::cmdEdit_Click, QStringLiteral("The record could not be updated"));
    onClick(cmdCancel, this, &frmHallMenuType::cmdCancel_Click);
    onClick(cmdComList, this, &frmHallMenuType::cmdComList_Click);
    onSignal(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    // Enter rules of the boxes: capitals, "0" and "NIL" for empty ones.
    formkit::onEnter(hallBoxes[1], [this] {
        if (hallBoxes[1]->text().isEmpty()) {
            ui::msgBox(QStringLiteral("A company must have a name"), ui::Icon::None, QStringLiteral("Company Name"));
            return;
        }
        hallBoxes[1]->setText(hallBoxes[1]->text().toUpper());
        hallBoxes[2]->setFocus();
    });
    formkit::onEnter(hallBoxes[2], [this] {
        if (hallBoxes[2]->text().isEmpty()) {
            ui::msgBox(QStringLiteral("A company must have an address"), ui::Icon::None,
                       QStringLiteral("Company address"));
            return;
        }
        hallBoxes[2]->setText(hallBoxes[2]->text().toUpper());
        hallBoxes[3]->setFocus();
    });
    for (int i : {3, 4})
        formkit::onEnter(hallBoxes[i], [this, i] {
            if (hallBoxes[i]->text().isEmpty())
                hallBoxes[i]->setText(QStringLiteral("0"));
            hallBoxes[i + 1]->setFocus();
        });
    formkit::onEnter(hallBoxes[5], [this] {
        if (hallBoxes[5]->text().isEmpty())
            hallBoxes[5]->setText(QStringLiteral("NIL"));
        // The last box hands over to the button that fits the mode: Update after Modify, Save
        // otherwise. It is enabled first, since a disabled button cannot take the focus.
        QPushButton* next = m_modify ? cmdEdit : cmdSave;
        next->setEnabled(true);
        next->setFocus();
        hallBoxes[5]->setText(hallBoxes[5]->text().toUpper());
    });
    // Boxes 1 and 2 lead on to the next one; box 3 is the last in both sections and gets its own
    // rule below.
    for (QList<QLineEdit*>* list : {&menuBoxes, &typeBoxes})
        for (int i = 1; i < 3; ++i) {
            QLineEdit* next = list->at(i + 1);
            formkit::onEnter(list->at(i), [next] { next->setFocus(); });
        }
    formkit::onEnter(menuBoxes[3], [this] { (cmdSave->isEnabled() ? cmdSave : cmdEdit)->setFocus(); });
    formkit::onEnter(typeBoxes[3], [this] {
        QPushButton* next = m_modify ? cmdEdit : cmdSave;
        next->setEnabled(true);
        next->setFocus();
    });
    for (QLineEdit* e : typeBoxes.mid(1))
        formkit::onLeave(e, [e] { e->setText(e->text().toUpper()); });
}

// Opens on the halls with nothing to type in until New or Modify enables the boxes. The other two
// sections need no such step, since showSection runs cmdNew_Click, which sets their state.
void frmHallMenuType::Form_Load()
{
    FrameMenuName->setVisible(false);
    FrameType->setVisible(false);
    for (QLineEdit* e : hallBoxes)
        e->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(false);
    m_section = 0;
}

const SectionTable& frmHallMenuType::table() const
{
    return m_section == 0 ? hallSection() : m_section == 1 ? menuNameSection() : menuTypeSection();
}

QList<QLineEdit*>& frmHallMenuType::boxes() { return m_section == 0 ? hallBoxes : m_section == 1 ? menuBoxes : typeBoxes; }
QComboBox* frmHallMenuType::idList() { return m_section == 0 ? cboHallId : m_section == 1 ? cboMenuId : cboType; }

// m_section must change first, because cmdNew_Click reaches the boxes, list and table through it.
// The switch lands in a new entry of the chosen section: texts left there earlier are cleared and
// m_modify falls back to false.
void frmHallMenuType::showSection(int s)
{
    m_section = s;
    FrameHallEntry->setVisible(s == 0);
    FrameMenuName->setVisible(s == 1);
    FrameType->setVisible(s == 2);
    cmdNew->setEnabled(true);
    cmdSave->setEnabled(false);
    cmdNew_Click();
}

// Puts the shown section back to rest, and is also the first step of cmdNew_Click. The id list has
// to be hidden, or it would go on covering the id box in which New shows its proposal.
void frmHallMenuType::cmdCancel_Click()
{
    for (QLineEdit* e : boxes()) {
        e->clear();
        e->setEnabled(false);
    }
    formkit::emptyList(idList());
    idList()->setVisible(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    cmdSave->setEnabled(false);
    // The caption is also a state: cmdEdit_Click writes a record only while it reads "Edit".
    cmdEdit->setText(QStringLiteral("Edit"));
    m_modify = false;
}

// The reset comes first, as it empties and disables what the next lines fill and enable. The id
// box stays disabled: its text is only a proposal, and cmdSave_Click passes just the boxes after
// it.
void frmHallMenuType::cmdNew_Click()
{
    cmdCancel_Click();
    // The likely id; the save draws its own.
    boxes()[0]->setText(proposeSectionId(db(), table()));
    for (QLineEdit* e : boxes().mid(1))
        e->setEnabled(true);
    boxes()[1]->setFocus();
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
}

// A refusal returns with the boxes still open and their texts kept, so the clerk can correct them
// and save again. After a success the boxes are disabled but go on showing the record, now with
// the id it was stored under.
void frmHallMenuType::cmdSave_Click()
{
    QStringList values;
    for (QLineEdit* e : boxes().mid(1))
        values << e->text();
    const MasterResult r = saveSection(db(), table(), values);
    if (r.kind == MasterResult::Incomplete) {
        ui::msgBox(QStringLiteral("Please enter at least company name and address"), ui::Icon::None,
                   QStringLiteral("Incomplete Date"));
        boxes()[1]->setFocus();
        return;
    }
    // A hall's charge or persons that is no number, once the name and the
    // details are there: refused naming its box.
    if (r.kind == MasterResult::BadNumber) {
        hallNumbersAccepted(hallBoxes);
        return;
    }
    boxes()[0]->setText(r.id);
    for (QLineEdit* e : boxes())
        e->setEnabled(false);
    ui::msgBox(QStringLiteral("The record have been saved successfully"), ui::Icon::None, QStringLiteral("Saved"));
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    m_modify = false;
}

// Opens the shown section for changing a stored record. The boxes start empty and fill when an id
// is picked in the list, which now lies over the id box; the id box itself is not enabled.
void frmHallMenuType::cmdModify_Click()
{
    for (QLineEdit* e : boxes()) {
        e->clear();
        if (e != boxes()[0])
            e->setEnabled(true);
    }
    idList()->setVisible(true);
    cmdEdit->setEnabled(true);
    cmdEdit->setText(QStringLiteral("Edit"));
    m_modify = true;
}

// Loads the picked record. For an id without a record the boxes keep what they show. For a hall,
// fields 0 to 5 go to txt1 to txt6, so the id box is filled too, and cmdEdit_Click takes the id
// from there.
void frmHallMenuType::idChosen()
{
    const std::optional<RecordSet> rs = sectionRow(db(), table(), idList()->currentText());
    if (!rs)
        return;
    // The boxes are the section's columns, in the order the read gives them.
    const RecordRow row = rs->row(rs->position());
    for (int i = 0; i < boxes().size(); ++i)
        boxes()[i]->setText(variantText(row.field(i)));
}

void frmHallMenuType::cmdEdit_Click()
{
    // After a finished update the caption is "Update", so a second press ends here until Modify,
    // New or Cancel sets it back to "Edit".
    if (cmdEdit->text() != QLatin1String("Edit")) {
        ui::msgBox(QStringLiteral("Please select a data to update ...!!!"), ui::Icon::None, QStringLiteral("Warning"));
        if (cmdNew->isEnabled())
            cmdNew->setFocus();
        return;
    }
    // Tested before the boxes are disabled and cleared below, so a refused charge or number of
    // persons leaves the texts in place.
    if (m_section == 0 && !hallNumbersAccepted(hallBoxes))
        return;
    QStringList values;
    for (QLineEdit* e : boxes().mid(1))
        values << e->text();
    // If the id box is empty because no record was loaded into it, the text of the id list serves
    // as the id.
    const QString id = boxes()[0]->text().isEmpty() ? idList()->currentText() : boxes()[0]->text();
    const MasterResult r = updateSection(db(), table(), id, values);
    for (QLineEdit* e : boxes())
        e->setEnabled(false);
    if (r.kind == MasterResult::NotFound)
        ui::msgBox(QStringLiteral("No record found with this ID"), ui::Icon::Information, QStringLiteral("Update"));
    else
        ui::msgBox(QStringLiteral("Information updated successfully ...!!!"), ui::Icon::None, QStringLiteral("Update"));
    for (QList<QLineEdit*>* list : {&hallBoxes, &menuBoxes, &typeBoxes})
        for (QLineEdit* e : *list)
            e->clear();
    for (QComboBox* c : {cboHallId, cboMenuId, cboType}) {
        formkit::emptyList(c);
        c->setVisible(false);
    }
    cmdEdit->setText(QStringLiteral("Update"));
    m_modify = false;
}

// m_section picks the template and the sort column at the same position, and table() the database
// table: section 1 gives repMenuName.rpt sorted by fldMenuName. The arrays must keep the order of
// the sections. The query takes the whole table, whatever the boxes show.
void frmHallMenuType::cmdComList_Click()
{
    report::ReportRequest r;
    const char* files[] = {"repHallName.rpt", "repMenuName.rpt", "repMenuType.rpt"};
    const char* orders[] = {"fldHallName", "fldMenuName", "fldTypeName"};
    r.templateName = QString::fromLatin1(files[m_section]);
    r.selection = QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table().table, QString::fromLatin1(orders[m_section]));
    r.windowTitle = QStringLiteral("Conference Report");
    report::ReportLaunch(r);
}

}  // namespace hotel
