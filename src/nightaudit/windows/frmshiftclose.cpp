/*
 * Builds a window with one frame per department and moves a department on to its next shift when
 * Enter is pressed in its password box. The constructor creates the widgets and ties each box to a
 * handler; the handlers share advance(), which asks, calls nightaudit::closeShift and runs
 * Form_Load() again. Form_Load() reads the departments, lights the lamps and keeps the displayed
 * shifts in m_shown, which advance() hands back with the password.
 */
#include "frmshiftclose.h"

#include "core/context.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"
#include "nightaudit/shiftclose.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using formkit::make;

namespace {

// Both the look and the mark of a lit lamp: Form_Load() sets this text and lit() compares against
// it, so a lamp styled with any other text counts as unlit.
const char* kLit = "background-color: rgb(255, 0, 0);";

}  // namespace

frmShiftClose::frmShiftClose(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmShiftClose"));
    setWindowTitle(QStringLiteral("Shift Close"));
    // At the top of the work area, centred across it.
    setPlacement(Placement::TopCentre);
    auto* lay = new QGridLayout(this);
    lay->addWidget(heading(QStringLiteral("Shift Changing Form"), this), 0, 0, 1, 3);
    // Holds the addresses of the member pointers, not their values: the members point at nothing
    // yet, and the loop below fills them through these.
    struct Frame {
        const char* caption;
        QLineEdit** box;
        const char* boxName;
        QLabel** lamps[3];
        const char* lampNames[3];
    };
    const Frame frames[] = {
        {"Front Office", &txtFront, "txtFront", {&shFM, &shFE, &shFN}, {"shFM", "shFE", "shFN"}},
        {"Food And Beverage", &txtFNB, "txtFNB", {&shBM, &shBE, &shBN}, {"shBM", "shBE", "shBN"}},
        {"House Keeping", &txtHK, "txtHK", {&shHM, &shHE, &shHN}, {"shHM", "shHE", "shHN"}},
    };
    // The heading has row 0, so the frames take rows 1 to 3 and the Close button lands in row 4.
    int row = 1;
    for (const Frame& f : frames) {
        auto* box = new QGroupBox(QString::fromLatin1(f.caption), this);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(QStringLiteral("Enter your password"), box), 0, 0);
        *f.box = make<QLineEdit>(box, f.boxName);
        (*f.box)->setEchoMode(QLineEdit::Password);
        g->addWidget(*f.box, 0, 1, 1, 2);
        const char* names[] = {"Morning", "Evening", "Night"};
        for (int i = 0; i < 3; ++i) {
            *f.lamps[i] = make<QLabel>(box, f.lampNames[i], QStringLiteral("    "));
            (*f.lamps[i])->setFrameShape(QFrame::Box);
            g->addWidget(*f.lamps[i], 1, i);
            g->addWidget(new QLabel(QString::fromLatin1(names[i]), box), 2, i);
        }
        lay->addWidget(box, row++, 0, 1, 3);
    }
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    lay->addWidget(cmdClose, row, 2);
    onClick(cmdClose, this, &frmShiftClose::cmdClose_Click);
    // Copies the box pointers, so it must stand after the loop that creates the boxes.
    const std::pair<QLineEdit*, void (frmShiftClose::*)(int)> keys[] = {
        {txtFront, &frmShiftClose::txtFront_KeyDown},
        {txtFNB, &frmShiftClose::txtFNB_KeyDown},
        {txtHK, &frmShiftClose::txtHK_KeyDown}};
    for (const auto& [box, handler] : keys) {
        // A plain copy, because C++17 does not let a lambda capture a structured binding.
        auto h = handler;
        formkit::onKey(box, [this, h](QKeyEvent* k) {
            if (!formkit::isEnter(k))
                return false;
            ui::guarded([&] { (this->*h)(k->key()); });
            return true;
        });
    }
}

void frmShiftClose::Form_Load()
{
    resize(608, 448);   // 9120 x 6720 twips
    ProgramValues& g = G();
    // A result of 0 leaves the ShiftId already held as it is.
    if (const int s = nightaudit::shiftOfDepartment(db(), g.UserDepartment))
        g.ShiftId = qint16(s);
    // Rows are the department id less 1, columns the shift less 1: department 2 on shift 3 lights
    // lamps[1][2], which is shBN.
    QLabel* lamps[3][3] = {{shFM, shFE, shFN}, {shBM, shBE, shBN}, {shHM, shHE, shHN}};
    // Emptied first, so a department absent from this reading gives 0 from shownShift() and not
    // its earlier shift.
    m_shown.clear();
    for (const nightaudit::Department& d : nightaudit::departments(db())) {
        // Other ids have no frame here and would index outside the lamp table.
        if (d.id < 1 || d.id > 3)
            continue;
        m_shown.insert(d.id, d.shift);
        // The other two lamps get an empty style, which puts out the one lit before a reload. A
        // shift outside 1 to 3 lights none.
        for (int i = 0; i < 3; ++i)
            lamps[d.id - 1][i]->setStyleSheet(d.shift == i + 1 ? QString::fromLatin1(kLit) : QString());
    }
    const QString dept = g.UserDepartment;
    const bool known = dept == QLatin1String("Front Office") || dept == QLatin1String("Food And Beverage")
        || dept == QLatin1String("House Keeping");
    txtFront->setEnabled(!known || dept == QLatin1String("Front Office"));
    txtFNB->setEnabled(!known || dept == QLatin1String("Food And Beverage"));
    txtHK->setEnabled(!known || dept == QLatin1String("House Keeping"));
    for (QLineEdit* b : {txtFront, txtFNB, txtHK})
        b->clear();
}

bool frmShiftClose::lit(QLabel* lamp) const { return lamp->styleSheet() == QLatin1String(kLit); }

void frmShiftClose::advance(int department, QLineEdit* box)
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // Any answer but Yes returns before the reload, so the typed password stays in the box.
    if (ui::msgBox(QStringLiteral("Do you want to change the shift ?"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    nightaudit::ShiftCloseData d;
    d.departmentId = department;
    // The shift from the last load, not a fresh reading: it lets a change made meanwhile come back
    // as NotChanged.
    d.shownShift = shownShift(department);
    d.typed = box->text();
    const nightaudit::ShiftCloseResult r = nightaudit::closeShift(db(), clerkContext(), d);
    // Each outcome goes on to the reload below, so a wrong password empties the boxes too.
    switch (r.kind) {
    case nightaudit::ShiftCloseResult::Closed:
        ui::msgBox(QStringLiteral("Shift closed successfully ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
        break;
    case nightaudit::ShiftCloseResult::WrongPassword:
        ui::msgBox(QStringLiteral("Invalid password, please try again ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        break;
    case nightaudit::ShiftCloseResult::NotChanged:
        ui::msgBox(QStringLiteral("The shift was not closed: it has changed since this window opened ...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        break;
    }
    // Loaded afresh: the new shift's lamp, empty boxes, the user's shift again.
    Form_Load();
}

// The key is ignored, as only Enter gets past the constructor's filter. The number is the
// department id that m_shown is keyed by.
void frmShiftClose::txtFront_KeyDown(int) { advance(1, txtFront); }
void frmShiftClose::txtFNB_KeyDown(int) { advance(2, txtFNB); }
void frmShiftClose::txtHK_KeyDown(int) { advance(3, txtHK); }

void frmShiftClose::cmdClose_Click() { Unload(); }

}  // namespace hotel
