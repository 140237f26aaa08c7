/*
 * Builds the "Admin ..." window: a column of section choices on the left and six panels sharing
 * one place on the right, of which openSection shows one at a time. Entries and report options
 * come from the tables in admin::hub; each becomes a control filed under its name. A click passes
 * that name to Entry_Click or Option_Click, which look it up again, have the hub work out a launch
 * and give it to run. The constructor must finish building a panel before intoColumns rearranges
 * it. Controls meant to stay out of sight are still created, in hidden holders.
 */
#include "frmnightaudit.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace hotel {

using admin::hub::Section;

// Hand cursor and dark blue text make the label look like a link; intoColumns also relies on the
// class to tell entries from headings.
HubLabel::HubLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("color: #00007f;"));
}

// Counts as a click only if the left button is let go over the label, so dragging off before
// releasing cancels it, as with a button. The position and rect() are both in the label's own
// coordinates.
void HubLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

namespace {

using formkit::named;

// The display format is the short date unless another is given; dtpYear passes "yyyy" and so shows
// the year alone.
QDateEdit* datePicker(QWidget* parent, const char* name, const QString& format = shortDateFormat())
{
    auto* d = named(new QDateEdit(parent), name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(format);
    return d;
}

QComboBox* editableList(QWidget* parent, const char* name)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    // Text typed and confirmed with Enter stays in the edit line but is not added to the list,
    // which keeps only what was loaded into it.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// A plain caption without a click. Bold is more than looks here: intoColumns takes a bold label
// that is not a HubLabel for a heading, and may start the second column there.
QLabel* inert(const QString& caption, QWidget* parent, bool bold = false)
{
    auto* l = new QLabel(caption, parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A holder standing for the area beyond a panel's edge: never shown, so what
// it holds keeps its handlers and its own visibility but is never seen.
QWidget* beyondEdge(QWidget* parent, QLayout* lay)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QStringLiteral("beyondEdge"));
    // Callers add their widgets through layout(), so the holder needs one from the start.
    new QVBoxLayout(w);
    lay->addWidget(w);
    w->setVisible(false);
    return w;
}

// What a section holds, laid out top to bottom; a section taller than its
// panel (7215 twips, 481 px) goes on in a second column beside the first,
// from the heading that leaves the taller of the two columns lowest (never
// between a heading and the sub-heading under it): in one column the
// Front Office, Restaurant and Marketing sections are taller than a
// 1366 x 768 screen's work area, and their entries were squashed over each
// other.
void intoColumns(QWidget* body)
{
    constexpr int kPanelHeight = 481;
    // The cast holds because buildPage gives each body a QVBoxLayout. After a split the body has a
    // QHBoxLayout instead, so this may run only once per body.
    auto* column = static_cast<QVBoxLayout*>(body->layout());
    int total = 0;
    for (int i = 0; i < column->count(); ++i)
        total += column->itemAt(i)->sizeHint().height() + column->spacing();
    if (total <= kPanelHeight) {
        // The stretch takes the spare height, so that the entries stay together at the top.
        column->addStretch();
        return;
    }
    QList<QLayoutItem*> items;
    while (QLayoutItem* i = column->takeAt(0))
        items << i;
    const int spacing = column->spacing();
    // A widget can have only one layout, so the old one must go before the row is created. It has
    // been emptied first, as deleting it would delete the items still in it; the widgets
    // themselves belong to the body.
    delete column;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    row->addLayout(left, 1);
    row->addLayout(right, 1);
    // HubLabel is a QLabel too and has to be ruled out by name, otherwise an entry in bold would
    // pass for a heading.
    auto isHeading = [](QLayoutItem* i) {
        auto* l = qobject_cast<QLabel*>(i->widget());
        return l && !qobject_cast<HubLabel*>(l) && l->font().bold();
    };
    // Start values for when no heading is suitable: everything then goes into the left column.
    qsizetype split = items.size();
    int best = total;
    int height = 0;
    // Here height is what lies above item k, so a split at k makes columns of height and total -
    // height. With a total of 900 and headings at 300 and 500 the taller columns would be 600 and
    // 500, so the second heading wins. On a tie the earlier one stays. Item 0 is passed over, as
    // it would leave the left column empty.
    for (qsizetype k = 0; k < items.size(); ++k) {
        if (k > 0 && isHeading(items[k]) && !isHeading(items[k - 1])) {
            const int taller = qMax(height, total - height);
            if (taller < best) {
                best = taller;
                split = k;
            }
        }
        height += items[k]->sizeHint().height() + spacing;
    }
    for (qsizetype k = 0; k < items.size(); ++k) {
        QVBoxLayout* into = k < split ? left : right;
        // A nested layout, such as a grid of inputs, has to go in through addLayout, which makes
        // it a child of the new column; addItem would not give it a parent.
        if (QLayout* l = items[k]->layout())
            into->addLayout(l);
        else
            into->addItem(items[k]);
    }
    left->addStretch();
    right->addStretch();
}

}  // namespace

frmNightAudit::frmNightAudit(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmNightAudit"));
    setWindowTitle(QStringLiteral("Admin ..."));
    // The report control's own title, which its previews carry until a
    // report that sets another (the police report, the check-in history).
    CrystalReport1.setWindowTitle(QStringLiteral("Hotel Report"));
    buildChooser();
    buildPages();

    auto* pages = new QWidget(this);
    auto* stack = new QGridLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    // All six lie in the same grid cell, so a section opens in the same place whichever it is.
    // They are given to the new parent here because buildPage made them children of the window.
    for (QGroupBox* p : {FrameFrontOffice, FrameRestaurant, FrameHouseKeeping, FrameMarketing, FrameReports, FrameAdmin}) {
        p->setParent(pages);
        stack->addWidget(p, 0, 0);
        p->setVisible(false);   // no section is open when the window opens
    }
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(FrameCondition);
    lay->addWidget(pages, 1);
}

void frmNightAudit::buildChooser()
{
    FrameCondition = named(new QGroupBox(this), "FrameCondition");
    FrameCondition->setFixedWidth(185);
    auto* lay = new QVBoxLayout(FrameCondition);
    m_chooser = new QButtonGroup(this);
    // Makes one section button and connects it. The signal is clicked, which Qt sends for a user's
    // action but not for setChecked, so choosing OptRef in code opens no section.
    auto choice = [this](const char* name, const char* caption, void (frmNightAudit::*handler)()) {
        auto* b = named(new QRadioButton(QString::fromUtf8(caption), FrameCondition), name);
        m_chooser->addButton(b);
        onSignal(b, &QRadioButton::clicked, this, guardedCall(this, handler));
        return b;
    };
    OptMarketing = choice("OptMarketing", "Marketing", &frmNightAudit::OptMarketing_Click);
    OptReports = choice("OptReports", "Night Audit", &frmNightAudit::OptReports_Click);
    OptAdmin = choice("OptAdmin", "Admin", &frmNightAudit::OptAdmin_Click);
    OptFrontOffice = choice("OptFrontOffice", "Front Office", &frmNightAudit::OptFrontOffice_Click);
    OptRestaurant = choice("OptRestaurant", "Restaurant", &frmNightAudit::OptRestaurant_Click);
    OptHouseKeeping = choice("OptHouseKeeping", "House Keeping", &frmNightAudit::OptHouseKeeping_Click);
    // Has no handler: being checked in the same exclusive group is all it is for.
    OptRef = named(new QRadioButton(FrameCondition), "OptRef");
    m_chooser->addButton(OptRef);
    OptRef->setChecked(true);   // so that no section starts chosen

    cmdRefresh = named(new QPushButton(QStringLiteral("&Refresh"), FrameCondition), "cmdRefresh");
    onClick(cmdRefresh, this, &frmNightAudit::cmdRefresh_Click);
    lblUserId = named(new QLabel(FrameCondition), "lblUserId");
    lblUserId2 = named(new QLabel(FrameCondition), "lblUserId2");
    ImgExit = named(new HubLabel(QString(), FrameCondition), "ImgExit");
    ImgExit->setPixmap(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(32, 32));
    onSignal(ImgExit, &HubLabel::clicked, this, guardedCall(this, &frmNightAudit::ImgExit_Click));

    lay->addSpacing(80);
    for (QRadioButton* b : {OptMarketing, OptReports, OptAdmin})
        lay->addWidget(b);
    lay->addStretch();
    lay->addWidget(cmdRefresh);
    lay->addStretch();
    lay->addWidget(lblUserId);
    auto* exitRow = new QHBoxLayout;
    exitRow->addWidget(ImgExit);
    // "E&xit": the access key shown underlined.
    exitRow->addWidget(inert(QStringLiteral("E<u>x</u>it"), FrameCondition));
    exitRow->addStretch();
    lay->addLayout(exitRow);
    lay->addWidget(lblUserId2);
    lblUserId2->setVisible(false);

    // These four move to the hidden holder but remain in m_chooser. A button group does not depend
    // on the parent, so choosing any one of them still clears the others.
    m_chooserOutside = beyondEdge(FrameCondition, lay);
    for (QRadioButton* b : {OptFrontOffice, OptRestaurant, OptHouseKeeping, OptRef}) {
        b->setParent(m_chooserOutside);
        m_chooserOutside->layout()->addWidget(b);
    }
    // Only "Night Audit" shows in the design; the rights show the others.
    for (QRadioButton* b : {OptMarketing, OptAdmin, OptFrontOffice, OptRestaurant, OptHouseKeeping})
        b->setVisible(false);
}

// Makes an empty panel: the tick box and Ok button at the top right, handed back through the
// references, then the body for what is seen and a hidden holder for what is not. buildPages finds
// the body by its object name, so that name must not change.
QGroupBox* frmNightAudit::buildPage(const char* name, const char* caption, QPushButton*& ok, const char* okName,
                                    QCheckBox*& all, const char* allName, bool allVisible)
{
    auto* page = named(new QGroupBox(QString::fromUtf8(caption), this), name);
    auto* lay = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addStretch();
    all = named(new QCheckBox(QStringLiteral("All"), page), allName);
    all->setChecked(true);
    all->setVisible(allVisible);
    ok = named(new QPushButton(QStringLiteral("Ok"), page), okName);
    auto* pair = new QVBoxLayout;
    pair->addWidget(all);
    pair->addWidget(ok);
    top->addLayout(pair);
    lay->addLayout(top);
    auto* body = new QWidget(page);
    body->setObjectName(QStringLiteral("body"));
    new QVBoxLayout(body);
    lay->addWidget(body, 1);
    // The keys of this map are exactly the section panels, which withinView uses to recognise
    // them.
    m_outside[page] = beyondEdge(page, lay);
    return page;
}

// Gives null for a group box that is not one of the section panels.
QWidget* frmNightAudit::outside(QGroupBox* page) const { return m_outside.value(page); }

void frmNightAudit::addEntries(Section s, QGroupBox* page, QWidget* body)
{
    // The table's order is the order on the panel, so a heading has to stand before the entries
    // that belong to it.
    for (const admin::hub::Entry& e : admin::hub::entries()) {
        if (e.section != s)
            continue;
        // Unseen entries are created as well, so that entry() finds them and their click handler
        // exists, though nobody sees them.
        QWidget* into = e.seen ? body : outside(page);
        if (e.heading) {
            into->layout()->addWidget(inert(e.caption, into, true));
            continue;
        }
        auto* l = new HubLabel(e.caption, into);
        l->setObjectName(e.control);
        into->layout()->addWidget(l);
        // The handler keeps its own copy of the name and looks the entry up again on each click,
        // so it holds no reference into the table.
        const QString control = e.control;
        onSignal(l, &HubLabel::clicked, this, [this, control] { ui::guarded([&] { Entry_Click(control); }); });
        m_entries.insert(control, l);
        // An entry that a right shows is hidden in the design; the
        // "Daylong" entry (beyond the edge) is visible in the design.
        if (!e.right.isEmpty() && e.control != admin::hub::kDaylongEntry)
            l->setVisible(false);
    }
}

// Fills the top of the Marketing panel. The reference lists stand side by side with their two
// radio buttons, and picking from one list sets the other to "All".
void frmNightAudit::buildMarketingInputs(QWidget* body)
{
    auto* grid = new QGridLayout;
    dtpGstList = datePicker(body, "dtpGstList");
    cboCountryGstList = editableList(body, "cboCountryGstList");
    cboCompanyGstList = editableList(body, "cboCompanyGstList");
    dtpMISdate1 = datePicker(body, "dtpMISdate1");
    dtpMISdate2 = datePicker(body, "dtpMISdate2");
    cboMISReferance = editableList(body, "cboMISReferance");
    cboMKTReferance = editableList(body, "cboMKTReferance");
    OptReference = named(new QRadioButton(body), "OptReference");
    OptSalesProperty = named(new QRadioButton(body), "OptSalesProperty");
    // One choice of the two at any time: the business source to begin with.
    auto* reference = new QButtonGroup(body);
    reference->addButton(OptReference);
    reference->addButton(OptSalesProperty);
    OptReference->setChecked(true);
    // Only created here; buildPages puts it at the bottom of the panel under its own heading, so
    // this method has to run before that.
    dtpYear = datePicker(body, "dtpYear", QStringLiteral("yyyy"));
    grid->addWidget(inert(QStringLiteral("Guest List"), body, true), 0, 0, 1, 4);
    grid->addWidget(dtpGstList, 1, 0);
    grid->addWidget(inert(QStringLiteral("Select The Country "), body), 2, 0);
    grid->addWidget(cboCountryGstList, 2, 1, 1, 3);
    grid->addWidget(inert(QStringLiteral("Select The Company"), body), 3, 0);
    grid->addWidget(cboCompanyGstList, 3, 1, 1, 3);
    grid->addWidget(inert(QStringLiteral("MIS Report"), body, true), 4, 0, 1, 4);
    grid->addWidget(dtpMISdate1, 5, 0);
    grid->addWidget(inert(QStringLiteral("To"), body), 5, 1);
    grid->addWidget(dtpMISdate2, 5, 2);
    grid->addWidget(inert(QStringLiteral("Business Source"), body), 6, 0);
    grid->addWidget(cboMISReferance, 6, 1, 1, 2);
    grid->addWidget(OptReference, 6, 3);
    grid->addWidget(inert(QStringLiteral("Select The Referance"), body), 7, 0);
    grid->addWidget(cboMKTReferance, 7, 1, 1, 2);
    grid->addWidget(OptSalesProperty, 7, 3);
    static_cast<QVBoxLayout*>(body->layout())->addLayout(grid);
    // Only a pick answers the other list: a name typed and committed is not one.
    formkit::onPick(cboMISReferance, guardedCall(this, &frmNightAudit::cboMISReferance_Click));
    formkit::onPick(cboMKTReferance, guardedCall(this, &frmNightAudit::cboMKTReferance_Click));
}

// The dates stay at the widget's own default until OptRestaurant_Click sets both to the business
// date.
void frmNightAudit::buildRestaurantInputs(QWidget* body)
{
    cboKType = editableList(body, "cboKType");
    cboItemName = editableList(body, "cboItemName");
    dtpRestDate1 = datePicker(body, "dtpRestDate1");
    dtpRestDate2 = datePicker(body, "dtpRestDate2");
    auto* grid = new QGridLayout;
    grid->addWidget(dtpRestDate1, 0, 0);
    grid->addWidget(inert(QStringLiteral("To"), body), 0, 1);
    grid->addWidget(dtpRestDate2, 0, 2);
    grid->addWidget(cboKType, 1, 0, 1, 3);
    grid->addWidget(cboItemName, 2, 0, 1, 3);
    static_cast<QVBoxLayout*>(body->layout())->addLayout(grid);
}

void frmNightAudit::buildReportOptions(QWidget* body)
{
    // The explicit group is needed because the options sit under two parents, the body and the
    // hidden holder, while Qt by itself makes radio buttons exclusive only among those with the
    // same parent.
    m_reports = new QButtonGroup(this);
    for (const admin::hub::ReportOption& o : admin::hub::reportOptions()) {
        QWidget* into = o.seen ? body : outside(FrameReports);
        auto* b = new QRadioButton(o.caption, into);
        b->setObjectName(o.control);
        into->layout()->addWidget(b);
        m_reports->addButton(b);
        m_options.insert(o.control, b);
        // Copied for the handler, which hands the name to Option_Click when the button is clicked.
        const QString control = o.control;
        onSignal(b, &QRadioButton::clicked, this, [this, control] { ui::guarded([&] { Option_Click(control); }); });
    }
    // The small "none" choice without a caption or an action: chosen and
    // given the focus when the section opens, it takes the choice away from
    // the reports, so that a key on the focus runs none of them.
    OptRefresh = named(new QRadioButton(body), "OptRefresh");
    OptRefresh->setFixedWidth(20);
    m_reports->addButton(OptRefresh);
    body->layout()->addWidget(OptRefresh);

    // The permission panel: hidden, and nothing shows it.
    FramePer = named(new QGroupBox(body), "FramePer");
    auto* per = new QGridLayout(FramePer);
    // These three need no group: they share FramePer as parent and so exclude each other, apart
    // from the reports outside it.
    OptNoPermission = named(new QRadioButton(QStringLiteral("No :"), FramePer), "OptNoPermission");
    OptSingleDate = named(new QRadioButton(QStringLiteral("Single Date :"), FramePer), "OptSingleDate");
    OptMultiDate = named(new QRadioButton(QStringLiteral("Multi Date :"), FramePer), "OptMultiDate");
    per->addWidget(OptNoPermission, 0, 0);
    per->addWidget(OptSingleDate, 1, 0);
    per->addWidget(datePicker(FramePer, "DTPickerSingle"), 1, 1);
    per->addWidget(OptMultiDate, 2, 0);
    per->addWidget(datePicker(FramePer, "DTPickerMulti1"), 2, 1);
    per->addWidget(datePicker(FramePer, "DTPickerMulti2"), 2, 2);
    per->addWidget(inert(QStringLiteral("You have no permission"), FramePer), 3, 0, 1, 3);
    body->layout()->addWidget(FramePer);
    FramePer->setVisible(false);
}

void frmNightAudit::buildAdminExtras(QWidget* body)
{
    // The reverse check-in panel; its lookup and its button are wired with
    // the night audit's controls.
    FrameReverseCheckIn = named(new QGroupBox(QStringLiteral("Reverse Check In ..."), body), "FrameReverseCheckIn");
    auto* rev = new QHBoxLayout(FrameReverseCheckIn);
    rev->addWidget(inert(QStringLiteral("Registration No:"), FrameReverseCheckIn));
    txtRegNoRev = named(new QLineEdit(FrameReverseCheckIn), "txtRegNoRev");
    rev->addWidget(txtRegNoRev);
    body->layout()->addWidget(FrameReverseCheckIn);
    // Stays hidden until Entry_Click gets the reverse check-in entry.
    FrameReverseCheckIn->setVisible(false);
}

void frmNightAudit::buildPages()
{
    FrameFrontOffice = buildPage("FrameFrontOffice", "Front Office", cmdFoOk, "cmdFoOk", ChkFrontAll, "ChkFrontAll", true);
    FrameRestaurant = buildPage("FrameRestaurant", "Restaurant", cmdReOk, "cmdReOk", ChkRestAll, "ChkRestAll", true);
    FrameHouseKeeping =
        buildPage("FrameHouseKeeping", "House Keeping", cmdHkOk, "cmdHkOk", ChkHKAll, "ChkHKAll", true);
    FrameMarketing =
        buildPage("FrameMarketing", "Marketing", cmdMaOk, "cmdMaOk", ChkMarketingAll, "ChkMarketingAll", false);
    FrameReports = buildPage("FrameReports", "Night Audit", cmdNaOk, "cmdNaOk", ChkAuditAll, "ChkAuditAll", false);
    FrameAdmin = buildPage("FrameAdmin", "Admin", cmdAdminOk, "cmdAdminOk", ChkAdminOk, "ChkAdminOk", false);
    // Direct children only, so that a widget of the same name deeper in the panel could not be
    // taken by mistake.
    auto body = [](QGroupBox* page) { return page->findChild<QWidget*>(QStringLiteral("body"), Qt::FindDirectChildrenOnly); };

    // From here on the order of the calls is the order from top to bottom on each panel, since
    // every one of them appends to the body's layout.
    addEntries(Section::FrontOffice, FrameFrontOffice, body(FrameFrontOffice));
    addReportLabels(0, FrameFrontOffice, body(FrameFrontOffice));
    buildRestaurantInputs(body(FrameRestaurant));
    addReportLabels(1, FrameRestaurant, body(FrameRestaurant));
    addEntries(Section::HouseKeeping, FrameHouseKeeping, body(FrameHouseKeeping));
    buildMarketingInputs(body(FrameMarketing));
    addEntries(Section::Marketing, FrameMarketing, body(FrameMarketing));
    addReportLabels(2, FrameMarketing, body(FrameMarketing));
    body(FrameMarketing)->layout()->addWidget(inert(QStringLiteral("Profile Production Statistics"), FrameMarketing, true));
    static_cast<QVBoxLayout*>(body(FrameMarketing)->layout())->addWidget(dtpYear, 0, Qt::AlignLeft);
    buildReportOptions(body(FrameReports));
    addEntries(Section::Admin, FrameAdmin, body(FrameAdmin));
    buildAdminExtras(body(FrameAdmin));
    buildNightAuditControls(body(FrameAdmin), body(FrameMarketing));
    // Has to come after the last addition: it measures the finished contents, and the casts to
    // QVBoxLayout above would no longer hold for a panel it has split.
    for (QGroupBox* p : {FrameFrontOffice, FrameRestaurant, FrameHouseKeeping, FrameMarketing, FrameReports, FrameAdmin})
        intoColumns(body(p));

    // One row per section joins the tick box and the Ok button with their handlers, so that the
    // six sections are connected in the same way.
    struct Pair {
        QCheckBox* tick;
        void (frmNightAudit::*onTick)();
        QPushButton* ok;
        void (frmNightAudit::*onOk)();
    };
    for (const Pair& p : {Pair{ChkAdminOk, &frmNightAudit::ChkAdminOk_Click, cmdAdminOk, &frmNightAudit::cmdAdminOk_Click},
                          Pair{ChkFrontAll, &frmNightAudit::ChkFrontAll_Click, cmdFoOk, &frmNightAudit::cmdFoOk_Click},
                          Pair{ChkHKAll, &frmNightAudit::ChkHKAll_Click, cmdHkOk, &frmNightAudit::cmdHkOk_Click},
                          Pair{ChkMarketingAll, &frmNightAudit::ChkMarketingAll_Click, cmdMaOk,
                               &frmNightAudit::cmdMaOk_Click},
                          Pair{ChkAuditAll, &frmNightAudit::ChkAuditAll_Click, cmdNaOk, &frmNightAudit::cmdNaOk_Click},
                          Pair{ChkRestAll, &frmNightAudit::ChkRestAll_Click, cmdReOk, &frmNightAudit::cmdReOk_Click}}) {
        onSignal(p.tick, &QCheckBox::clicked, this, guardedCall(this, p.onTick));
        onClick(p.ok, this, p.onOk);
    }
}

// Finds a clickable entry by its control name, or null if there is none; headings are not filed
// here.
HubLabel* frmNightAudit::entry(const QString& control) const { return m_entries.value(control); }

QRadioButton* frmNightAudit::option(const QString& control) const { return m_options.value(control); }

// Reads the level from the button's "tag" property. An unknown option and a button without a tag
// both give an empty text, so the caller cannot tell them apart.
QString frmNightAudit::levelOf(const QString& o) const
{
    QRadioButton* b = option(o);
    return b ? b->property("tag").toString() : QString();
}

// Tells whether w would be seen if its section were open, which isVisible() cannot say while
// another section is. It climbs from w towards the window: an entry on the closed Marketing panel
// gives true, one in a "beyondEdge" holder or hidden itself gives false. The hidden FramePer is a
// group box too, but not a key of m_outside, so what it holds gives false.
bool frmNightAudit::withinView(QWidget* w) const
{
    for (QWidget* p = w; p && p != this; p = p->parentWidget()) {
        if (p->objectName() == QLatin1String("beyondEdge"))
            return false;
        // A section panel counts as open for this question.
        if (p->isHidden() && !m_outside.contains(qobject_cast<QGroupBox*>(p)))
            return false;
    }
    return true;
}

// ---- sections

void frmNightAudit::openSection(QGroupBox* panel)
{
    // Shows the given panel and hides the other five in one pass, so no two sections are ever left
    // open together.
    for (QGroupBox* p : {FrameFrontOffice, FrameRestaurant, FrameHouseKeeping, FrameMarketing, FrameReports, FrameAdmin})
        p->setVisible(p == panel);
}

void frmNightAudit::OptFrontOffice_Click() { openSection(FrameFrontOffice); }

void frmNightAudit::OptRestaurant_Click()
{
    openSection(FrameRestaurant);
    // Set on each opening, so dates chosen earlier give way to the current business date.
    dtpRestDate1->setDate(G().BusinessDate);
    dtpRestDate2->setDate(G().BusinessDate);
    dtpRestDate1->setFocus();
}

void frmNightAudit::OptHouseKeeping_Click() { openSection(FrameHouseKeeping); }

void frmNightAudit::OptMarketing_Click()
{
    openSection(FrameMarketing);
    for (QDateEdit* d : {dtpGstList, dtpMISdate1, dtpMISdate2})
        d->setDate(G().BusinessDate);
    // The panel is already open at this point; a widget in a hidden one could not take the focus
    // at once.
    dtpMISdate1->setFocus();
}

void frmNightAudit::OptReports_Click()
{
    openSection(FrameReports);
    OptRefresh->setChecked(true);
    OptRefresh->setFocus();
}

void frmNightAudit::OptAdmin_Click() { openSection(FrameAdmin); }

// ---- the window

void frmNightAudit::cmdRefresh_Click()
{
    // Closes this instance and loads a new one: the design state and the
    // rights as they stand now. The new one opens as its name opens, with
    // the rights editor shown.
    forms::storeInstance(typeid(frmNightAudit), nullptr);
    // The stored instance is cleared before this, so that the open below does not go by the window
    // being closed. The call after it uses no member, as this object is on its way out.
    Unload();
    windows::open(QStringLiteral("frmNightAudit"));
}

void frmNightAudit::ImgExit_Click() { Unload(); }

// A pick in one list puts "All" in the other, so at most one of the two narrows the report.
// Setting the edit text is not a pick, so the two handlers do not set each other off.
void frmNightAudit::cboMISReferance_Click() { cboMKTReferance->setEditText(QStringLiteral("All")); }

void frmNightAudit::cboMKTReferance_Click() { cboMISReferance->setEditText(QStringLiteral("All")); }

void frmNightAudit::hideRightsEditor()
{
    // Takes away the tick boxes and Ok buttons with which rights are edited, leaving the entries
    // alone. ChkAdminOk is not listed because buildPage already created it hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdFoOk, ChkFrontAll, cmdHkOk, ChkHKAll, cmdMaOk, ChkMarketingAll,
                                                      cmdNaOk, ChkAuditAll, cmdReOk, ChkRestAll, cmdAdminOk})
        w->setVisible(false);
}

// ---- entries and report options

void frmNightAudit::run(const admin::hub::Launch& l)
{
    // Checked before anything is written, so a refused launch leaves the shared program values as
    // they were.
    if (l.refused) {
        ui::msgBox(QStringLiteral("Sorry, you have no permission to access this report...!!!"), ui::Icon::None,
                   QString());
        return;
    }
    // Only the values the launch carries are set; the others keep what an earlier launch or
    // another window left in them.
    ProgramValues& g = G();
    if (l.paramReportNo)
        g.ParamReportNo = *l.paramReportNo;
    if (l.paramCaller)
        g.ParamCaller = *l.paramCaller;
    if (l.funReportNo)
        g.FunReportNo = *l.funReportNo;
    if (l.frontCashMode)
        g.FrontCashMode = *l.frontCashMode;
    // Comes last so that the window finds the values in place when it loads. A launch without a
    // window name only sets values.
    if (!l.window.isEmpty())
        windows::open(l.window, l.how);
}

void frmNightAudit::Entry_Click(const QString& control)
{
    // This entry opens no window but reveals the panel built by buildAdminExtras, so it is dealt
    // with before the table is asked. A name the table does not know does nothing.
    if (control == admin::hub::kReverseCheckOption) {
        FrameReverseCheckIn->setVisible(true);
        return;
    }
    if (const admin::hub::Entry* e = admin::hub::findEntry(control))
        run(admin::hub::launchEntry(*e));
}

void frmNightAudit::Option_Click(const QString& control)
{
    // The hub decides from the option, the level on its button and the business date; its answer
    // may be a refusal, which run reports.
    if (const admin::hub::ReportOption* o = admin::hub::findOption(control))
        run(admin::hub::launchOption(*o, levelOf(control), G().BusinessDate));
}

}  // namespace hotel
