#include "frmsitesettings.h"

#include "frmmdihotel.h"

#include "shell/sitecatalogue.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/sitesettings.h"
#include "desktop/ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using shell::SettingKind;

namespace {

using formkit::named;

}  // namespace

frmSiteSettings::frmSiteSettings(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmSiteSettings"));
    setWindowTitle(QStringLiteral("Site Settings"));
    lstSettings = named(new QListWidget(this), "lstSettings");
    lblCaption = named(new QLabel(this), "lblCaption");
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);
    lblUsedBy = named(new QLabel(this), "lblUsedBy");
    lblUsedBy->setWordWrap(true);
    lblState = named(new QLabel(this), "lblState");
    lblState->setWordWrap(true);
    lblValue = named(new QLabel(this), "lblValue");
    txtValue = named(new QLineEdit(this), "txtValue");
    lblConfirm = named(new QLabel(QStringLiteral("The new word again"), this), "lblConfirm");
    txtConfirm = named(new QLineEdit(this), "txtConfirm");
    txtConfirm->setEchoMode(QLineEdit::Password);
    lstMenuItems = named(new QListWidget(this), "lstMenuItems");
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdHotelHeader = named(new QPushButton(QStringLiteral("Hotel &Name and Address..."), this), "cmdHotelHeader");
    cmdClose = named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");

    auto* detail = new QVBoxLayout;
    detail->addWidget(lblCaption);
    detail->addWidget(lblUsedBy);
    detail->addWidget(lblState);
    detail->addWidget(lblValue);
    detail->addWidget(txtValue);
    detail->addWidget(lblConfirm);
    detail->addWidget(txtConfirm);
    detail->addWidget(lstMenuItems, 1);
    detail->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(lstSettings, 2);
    body->addLayout(detail, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHotelHeader);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Site Settings"), this));
    lay->addLayout(body, 1);
    lay->addLayout(buttons);

    connect(lstSettings, &QListWidget::currentRowChanged, this, guardedCall(this, &frmSiteSettings::lstSettings_Click));
    onClick(cmdSave, this, &frmSiteSettings::cmdSave_Click, QStringLiteral("The setting could not be saved"));
    onClick(cmdHotelHeader, this, &frmSiteSettings::cmdHotelHeader_Click);
    onClick(cmdClose, this, &frmSiteSettings::cmdClose_Click);
}

void frmSiteSettings::Form_Load()
{
    resize(860, 520);
    {
        const QSignalBlocker block(lstSettings);
        lstSettings->clear();
        for (const shell::SiteSettingInfo& s : shell::siteSettingCatalogue()) {
            auto* row = new QListWidgetItem(s.caption, lstSettings);
            row->setData(Qt::UserRole, s.key);
        }
    }
    lstSettings->setCurrentRow(0);
    lstSettings_Click();
}

QString frmSiteSettings::currentKey() const
{
    const QListWidgetItem* row = lstSettings->currentItem();
    return row ? row->data(Qt::UserRole).toString() : QString();
}

void frmSiteSettings::choose(const QString& key)
{
    for (int i = 0; i < lstSettings->count(); ++i)
        if (lstSettings->item(i)->data(Qt::UserRole).toString() == key) {
            const QSignalBlocker block(lstSettings);
            lstSettings->setCurrentRow(i);
        }
    lstSettings_Click();
}

void frmSiteSettings::lstSettings_Click()
{
    const shell::SiteSettingInfo* s = shell::findSiteSetting(currentKey());
    txtValue->clear();
    txtConfirm->clear();
    lstMenuItems->clear();
    if (!s)
        return;
    const shell::SiteSettingState st = shell::readSiteSetting(db(), *s);
    const bool word = s->kind == SettingKind::Word;
    const bool items = s->kind == SettingKind::MenuItems;
    lblCaption->setText(s->caption);
    lblUsedBy->setText(QStringLiteral("Used by: ") + s->usedBy);
    for (QWidget* w : std::initializer_list<QWidget*>{lblValue, txtValue})
        w->setVisible(!items);
    for (QWidget* w : std::initializer_list<QWidget*>{lblConfirm, txtConfirm})
        w->setVisible(word);
    lstMenuItems->setVisible(items);
    txtValue->setEchoMode(word ? QLineEdit::Password : QLineEdit::Normal);
    if (word) {
        lblValue->setText(QStringLiteral("The new word"));
        lblState->setText(!st.stored ? QStringLiteral("No word is stored: what it opens stays closed until one is set.")
                          : st.stillDelivered
                              ? QStringLiteral("The word the system was delivered with is stored; the README names it, "
                                               "so change it.")
                              : QStringLiteral("A word of this installation is stored."));
    } else if (items) {
        lblState->setText(QStringLiteral("Ticked items show on the main window from each user's next start; "
                                         "each keeps its rights test."));
        const QStringList shown = shownMenuItemsFrom(st.value);
        for (const frmMDIHotel::ShowableItem& it : frmMDIHotel::showableItems()) {
            auto* row = new QListWidgetItem(it.menu + QStringLiteral(": ") + it.caption, lstMenuItems);
            row->setData(Qt::UserRole, it.name);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(shown.contains(it.name, Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
        }
    } else {
        lblValue->setText(QStringLiteral("Value"));
        txtValue->setText(st.value);
        lblState->setText(st.stored ? QString()
                                    : s->delivered.isEmpty() ? QStringLiteral("Nothing is stored: the default applies.")
                                                             : QStringLiteral("Nothing is stored: \"%1\" applies.")
                                                                   .arg(s->delivered));
    }
}

void frmSiteSettings::cmdSave_Click()
{
    const shell::SiteSettingInfo* s = shell::findSiteSetting(currentKey());
    if (!s)
        return;
    shell::SiteSettingChange c;
    c.key = s->key;
    if (s->kind == SettingKind::MenuItems) {
        QStringList names;
        for (int i = 0; i < lstMenuItems->count(); ++i)
            if (lstMenuItems->item(i)->checkState() == Qt::Checked)
                names << lstMenuItems->item(i)->data(Qt::UserRole).toString();
        c.value = shownMenuItemsText(names);
    } else {
        c.value = txtValue->text();
        c.confirm = txtConfirm->text();
    }
    const shell::SiteSettingResult r = shell::saveSiteSetting(db(), clerkContext(), c);
    switch (r.kind) {
    case shell::SiteSettingResult::Saved: break;
    case shell::SiteSettingResult::NotAllowed:
        ui::msgBox(QStringLiteral("You have no permission to change the site settings ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        return;
    case shell::SiteSettingResult::Unknown: return;
    case shell::SiteSettingResult::EmptyWord:
        ui::msgBox(QStringLiteral("Please type the new word ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        txtValue->setFocus();
        return;
    case shell::SiteSettingResult::WordsDiffer:
        ui::msgBox(QStringLiteral("The two words differ, please type them again ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        txtValue->clear();
        txtConfirm->clear();
        txtValue->setFocus();
        return;
    }
    ui::msgBox(QStringLiteral("Record has been saved successfully"), ui::Icon::Information, QStringLiteral("Save"));
    lstSettings_Click();
}

void frmSiteSettings::cmdHotelHeader_Click() { windows::open(QStringLiteral("frmHotelHeader")); }

void frmSiteSettings::cmdClose_Click() { close(); }

}  // namespace hotel
