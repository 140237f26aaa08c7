/*
 * Both forms work alike: the constructor builds and connects the controls, Form_Load fills the
 * user lists and sets the dates, and the option handlers keep the enabled boxes in step with the
 * chosen radio button. The preview handler turns that choice into a filter, has the admin
 * functions build SQL and parameters from it, the two dates and the box texts, and hands a
 * ReportRequest to ReportLaunch. No filter is stored between clicks; the controls are the only
 * state and are read afresh for each preview.
 */
#include "frmuserreport.h"
#include "core/businessdate.h"


#include "admin/logreports.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "reportengine/report.h"
#include "desktop/ui.h"
#include "desktop/options.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

namespace {

QDateEdit* picker(QWidget* parent, const char* name)
{
    auto* d = make<QDateEdit>(parent, name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(longDateFormat());
    return d;
}

// With NoInsert, text typed and confirmed with Enter does not become a list item, but currentText
// still returns it. The preview handlers therefore receive typed and picked values in the same
// way.
QComboBox* editable(QWidget* parent, const char* name)
{
    auto* c = make<QComboBox>(parent, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so a plain
// uncheck would leave the button on.
void clearSelection(QRadioButton* b)
{
    formkit::clearOption(b);
}

QDate businessDate() { return storedBusinessDate(db()); }

}  // namespace

// ---------------------------------------------------------------- the audit trail

frmUserReport::frmUserReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmUserReport"));
    setWindowTitle(QStringLiteral("User Report"));
    date1st = picker(this, "date1st");
    date2nd = picker(this, "date2nd");
    auto* f1 = make<QGroupBox>(this, "FrameCondition1");
    auto* f2 = make<QGroupBox>(this, "FrameCondition2");
    // Radio buttons exclude each other only among children of one parent. The pair in f1 and the
    // pair in f2 are therefore independent: choosing User Id does not uncheck Condition.
    OptionAll = make<QRadioButton>(f1, "OptionAll", QStringLiteral("All"));
    OptionConditional = make<QRadioButton>(f1, "OptionConditional", QStringLiteral("Condition"));
    OptionUserId = make<QRadioButton>(f2, "OptionUserId", QStringLiteral("User Id"));
    OptionFormName = make<QRadioButton>(f2, "OptionFormName", QStringLiteral("Form Name"));
    CboUserId = editable(f2, "CboUserId");
    CboFormName = editable(f2, "CboFormName");
    CboFormName->addItems(admin::auditFormNames());
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("&Preview"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("&Close"));
    (new QHBoxLayout(f1))->addWidget(OptionAll);
    // The layout made on the line before was not kept in a variable, so it is fetched back from
    // the group box.
    f1->layout()->addWidget(OptionConditional);
    auto* g2 = new QGridLayout(f2);
    g2->addWidget(OptionUserId, 0, 0);
    g2->addWidget(CboUserId, 0, 1);
    g2->addWidget(OptionFormName, 1, 0);
    g2->addWidget(CboFormName, 1, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Select The Parameter"), this));
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("Date between"), this));
    dates->addWidget(date1st);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(date2nd);
    lay->addLayout(dates);
    lay->addWidget(f1);
    lay->addWidget(f2);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdpreview);
    row->addWidget(cmdExit);
    lay->addLayout(row);
    // setChecked does not emit clicked, so OptionAll_Click would not run from here even if it were
    // already connected. The loop below disables the second group by hand to match the starting
    // choice.
    OptionAll->setChecked(true);
    // The element type is spelled out because the list mixes radio buttons and combo boxes, from
    // which the compiler cannot deduce one common pointer type.
    for (QWidget* w : std::initializer_list<QWidget*>{OptionUserId, OptionFormName, CboUserId, CboFormName})
        w->setEnabled(false);
    onSignal(OptionAll, &QRadioButton::clicked, this, guardedCall(this, &frmUserReport::OptionAll_Click));
    onSignal(OptionConditional, &QRadioButton::clicked, this, guardedCall(this, &frmUserReport::OptionConditional_Click));
    onSignal(OptionUserId, &QRadioButton::clicked, this, guardedCall(this, &frmUserReport::OptionUserId_Click));
    onSignal(OptionFormName, &QRadioButton::clicked, this, guardedCall(this, &frmUserReport::OptionFormName_Click));
    onClick(cmdpreview, this, &frmUserReport::cmdpreview_Click);
    onClick(cmdExit, this, &frmUserReport::cmdExit_Click);
}

void frmUserReport::Form_Load()
{
    // At 15 twips to the pixel, 6165 / 15 = 411 and 4335 / 15 = 289.
    resize(411, 289);   // 6165 x 4335 twips
    CenterForm(this, 0);
    // addItem appends, so loading the same form object twice would list each user twice. Without
    // an ORDER BY the ids come in whatever order the database returns them.
    RecordSet users = db().query(QStringLiteral("SELECT user_id From tbluser"));
    for (const RecordRow& r : users.each())
        CboUserId->addItem(r.text("user_id"));
    formkit::emptyList(CboUserId);
    formkit::emptyList(CboFormName);
    // Read once and used for both ends, so the form opens on a range of a single day.
    const QDate d = businessDate();
    date1st->setDate(d);
    date2nd->setDate(d);
}

// Brings the form back to its starting state: both boxes emptied, the whole second group disabled
// and neither of its buttons left checked.
void frmUserReport::OptionAll_Click()
{
    OptionAll->setChecked(true);
    formkit::emptyList(CboUserId);
    formkit::emptyList(CboFormName);
    for (QWidget* w : std::initializer_list<QWidget*>{OptionUserId, OptionFormName, CboUserId, CboFormName})
        w->setEnabled(false);
    clearSelection(OptionUserId);
    clearSelection(OptionFormName);
}

// Enables the whole second group, then settles on User Id as the default condition. The final
// state is set by OptionUserId_Click, which disables the form name box again, so the call must
// come after the loop.
void frmUserReport::OptionConditional_Click()
{
    OptionConditional->setChecked(true);
    formkit::emptyList(CboUserId);
    formkit::emptyList(CboFormName);
    for (QWidget* w : std::initializer_list<QWidget*>{OptionUserId, OptionFormName, CboUserId, CboFormName})
        w->setEnabled(true);
    OptionUserId->setChecked(true);
    OptionUserId->setFocus();
    // Called directly because checking the button from code emits no clicked signal.
    OptionUserId_Click();
}

// Leaves only the user box usable and empties the other one, so no form name stays behind from an
// earlier choice.
void frmUserReport::OptionUserId_Click()
{
    OptionUserId->setChecked(true);
    formkit::emptyList(CboFormName);
    CboFormName->setEnabled(false);
    CboUserId->setEnabled(true);
    // Qt gives no focus to a disabled widget, so the box has to be enabled before this.
    CboUserId->setFocus();
}

// The mirror image of OptionUserId_Click: the user box is emptied and disabled before the form
// name box takes the focus.
void frmUserReport::OptionFormName_Click()
{
    OptionFormName->setChecked(true);
    formkit::emptyList(CboUserId);
    CboUserId->setEnabled(false);
    CboFormName->setEnabled(true);
    CboFormName->setFocus();
}

void frmUserReport::cmdpreview_Click()
{
    BusyPointer busy;
    admin::AuditFilter filter = admin::AuditFilter::All;
    QString text;
    // Both groups must agree: User or Form applies only while Condition is checked too. In every
    // other case the filter stays All and text stays empty.
    if (OptionConditional->isChecked() && OptionUserId->isChecked()) {
        filter = admin::AuditFilter::User;
        text = CboUserId->currentText();
    } else if (OptionConditional->isChecked() && OptionFormName->isChecked()) {
        filter = admin::AuditFilter::Form;
        text = CboFormName->currentText();
    }
    const admin::LogSelection s = admin::auditSelection(date1st->date(), date2nd->date(), filter, text);
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptAudit.rpt");
    // The SQL and its parameters come from the same LogSelection and must travel together, since
    // the values belong to that statement's placeholders.
    r.selection = s.sql;
    r.params = s.params;
    r.formula(QStringLiteral("forFromDate"), LongDate(date1st->date()))
        .formula(QStringLiteral("forTodate"), LongDate(date2nd->date()));
    r.windowTitle = QStringLiteral("User Report...");
    report::ReportLaunch(r);
}

void frmUserReport::cmdExit_Click() { Unload(); }

// ---------------------------------------------------------------- the field-edit log

frmUserReportSP::frmUserReportSP(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmUserReportSP"));
    setWindowTitle(QStringLiteral("User Report"));
    date1st = picker(this, "date1st");
    date2nd = picker(this, "date2nd");
    auto* options = make<QGroupBox>(this, "FrameCondition2");
    // All five options share one parent and so exclude each other, although each condition's boxes
    // sit in a frame of their own. This lets the preview handler test them one after another.
    OptionAll = make<QRadioButton>(options, "OptionAll", QStringLiteral("All"));
    OptCondition1st = make<QRadioButton>(options, "OptCondition1st", QStringLiteral("Condition 1st"));
    OptCondition2nd = make<QRadioButton>(options, "OptCondition2nd", QStringLiteral("Condition 2nd"));
    OptCondition3rd = make<QRadioButton>(options, "OptCondition3rd", QStringLiteral("Condition 3rd"));
    OptCondition4th = make<QRadioButton>(options, "OptCondition4th", QStringLiteral("Condition 4th"));
    Frame1 = make<QGroupBox>(options, "Frame1");
    Frame2 = make<QGroupBox>(options, "Frame2");
    Frame3 = make<QGroupBox>(options, "Frame3");
    Frame4 = make<QGroupBox>(options, "Frame4");
    CboUserId = editable(Frame1, "CboUserId");
    CboFormName2 = editable(Frame2, "CboFormName2");
    CboUserId2 = editable(Frame3, "CboUserId2");
    CboFormName3 = editable(Frame3, "CboFormName3");
    CboFormName4 = editable(Frame4, "CboFormName4");
    CboField = editable(Frame4, "CboField");
    for (QComboBox* c : {CboFormName2, CboFormName3, CboFormName4})
        c->addItems(admin::editModules());
    // Lays out one frame as a row of label and box pairs. The label is created with the frame as
    // parent, so Qt deletes it with the frame.
    auto frameRow = [](QGroupBox* f, std::initializer_list<std::pair<const char*, QComboBox*>> boxes) {
        auto* l = new QHBoxLayout(f);
        for (const auto& [caption, box] : boxes) {
            l->addWidget(new QLabel(QString::fromLatin1(caption), f));
            l->addWidget(box);
        }
    };
    frameRow(Frame1, {{"User Id", CboUserId}});
    frameRow(Frame2, {{"Form", CboFormName2}});
    frameRow(Frame3, {{"User Id", CboUserId2}, {"Form", CboFormName3}});
    frameRow(Frame4, {{"Form", CboFormName4}, {"Field", CboField}});
    auto* g = new QGridLayout(options);
    g->addWidget(OptionAll, 0, 0);
    // conds and frames are parallel: the same index must mean the same condition in both, and
    // OptCondition_Click repeats this order.
    QRadioButton* conds[] = {OptCondition1st, OptCondition2nd, OptCondition3rd, OptCondition4th};
    QGroupBox* frames[] = {Frame1, Frame2, Frame3, Frame4};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(conds[i], i + 1, 0);
        g->addWidget(frames[i], i + 1, 1);
        frames[i]->setEnabled(false);
        // i is captured by value because the handler runs long after the loop has ended. The third
        // button has i = 2, sits in grid row 3 and calls OptCondition_Click(3).
        onSignal(conds[i], &QRadioButton::clicked, this, [this, i] { ui::guarded([&] { OptCondition_Click(i + 1); }); });
    }
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("&Preview"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("&Close"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Select The Parameter"), this));
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("Date between"), this));
    dates->addWidget(date1st);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(date2nd);
    lay->addLayout(dates);
    lay->addWidget(options);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdpreview);
    row->addWidget(cmdExit);
    lay->addLayout(row);
    // Matches the frames, which the loop above has already disabled.
    OptionAll->setChecked(true);
    onSignal(OptionAll, &QRadioButton::clicked, this, guardedCall(this, &frmUserReportSP::OptionAll_Click));
    // A module picked from the list fills the field list; one typed in and
    // committed leaves the list as it was.
    formkit::onPick(CboFormName4, guardedCall(this, &frmUserReportSP::CboFormName4_Click));
    onClick(cmdpreview, this, &frmUserReportSP::cmdpreview_Click);
    onClick(cmdExit, this, &frmUserReportSP::cmdExit_Click);
}

void frmUserReportSP::Form_Load()
{
    resize(530, 338);   // 7950 x 5070 twips
    CenterForm(this, 0);
    RecordSet users = db().query(QStringLiteral("SELECT user_id From tbluser order by user_id"));
    for (const RecordRow& r : users.each()) {
        // The ids are listed in upper case, so a picked user reaches the filter in upper case,
        // while a typed one goes through as typed.
        CboUserId->addItem(r.text("user_id").toUpper());
        CboUserId2->addItem(r.text("user_id").toUpper());
    }
    for (QComboBox* c : {CboUserId, CboFormName2, CboUserId2, CboFormName3, CboFormName4, CboField})
        formkit::emptyList(c);
    const QDate d = businessDate();
    date1st->setDate(d);
    date2nd->setDate(d);
}

// Disabling a frame also disables the boxes inside it, so the boxes need no call of their own.
void frmUserReportSP::OptionAll_Click()
{
    OptionAll->setChecked(true);
    for (QComboBox* c : {CboUserId, CboFormName2, CboUserId2, CboFormName3, CboFormName4, CboField})
        formkit::emptyList(c);
    for (QGroupBox* f : {Frame1, Frame2, Frame3, Frame4})
        f->setEnabled(false);
}

// n counts from 1 and must be 1 to 4, as it indexes the arrays directly. For n = 3, Frame3 alone
// is enabled and CboUserId2 takes the focus. Boxes of the other frames keep their text, which does
// no harm to the report because the preview reads only the checked condition's boxes.
void frmUserReportSP::OptCondition_Click(int n)
{
    QRadioButton* conds[] = {OptCondition1st, OptCondition2nd, OptCondition3rd, OptCondition4th};
    QGroupBox* frames[] = {Frame1, Frame2, Frame3, Frame4};
    // The box that takes the focus for each condition, in the same order as the frames. Conditions
    // 3 and 4 have two boxes, and the first one is named here.
    QComboBox* first[] = {CboUserId, CboFormName2, CboUserId2, CboFormName4};
    conds[n - 1]->setChecked(true);
    for (int i = 0; i < 4; ++i)
        frames[i]->setEnabled(i == n - 1);
    // Has to follow the loop, because a box in a disabled frame cannot take the focus.
    first[n - 1]->setFocus();
}

void frmUserReportSP::CboFormName4_Click()
{
    // addItems appends, so without the clear the fields of the module picked before would stay in
    // the list.
    CboField->clear();
    CboField->addItems(admin::editFieldNames(CboFormName4->currentText()));
    formkit::emptyList(CboField);
}

void frmUserReportSP::cmdpreview_Click()
{
    BusyPointer busy;
    admin::EditFilter f = admin::EditFilter::All;
    // The meaning of a and b depends on the filter: a is a user for the 1st and 3rd conditions and
    // a module for the 2nd and 4th, while b is the module for the 3rd and the field for the 4th.
    // Unused ones stay empty.
    QString a, b;
    if (OptCondition1st->isChecked()) {
        f = admin::EditFilter::User;
        a = CboUserId->currentText();
    } else if (OptCondition2nd->isChecked()) {
        f = admin::EditFilter::Module;
        a = CboFormName2->currentText();
    } else if (OptCondition3rd->isChecked()) {
        f = admin::EditFilter::UserInModule;
        a = CboUserId2->currentText();
        b = CboFormName3->currentText();
    } else if (OptCondition4th->isChecked()) {
        f = admin::EditFilter::FieldInModule;
        a = CboFormName4->currentText();
        b = CboField->currentText();
    }
    const admin::LogSelection s = admin::dataEditSelection(date1st->date(), date2nd->date(), f, a, b);
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptUserReport.rpt");
    r.selection = s.sql;
    r.params = s.params;
    // This template takes one ready-made title for the range, where the audit report gets its two
    // dates as separate formulas.
    r.formula(QStringLiteral("forDate"), admin::dataEditTitle(date1st->date(), date2nd->date()));
    r.windowTitle = QStringLiteral("User Report...");
    report::ReportLaunch(r);
}

void frmUserReportSP::cmdExit_Click() { Unload(); }

}  // namespace hotel
