/*
 * Lets a clerk go through the site's settings, type new values for several of them and save them
 * all in one go. Picking a row runs lstSettings_Click, which first puts what is typed for the old
 * setting into m_pending, then reads the new one from the database and lays any pending entry over
 * it. m_shownKey says which setting the boxes hold and m_shownValue what they held before typing;
 * keepTyped relies on both, so it has to run before the boxes are emptied. Save sends the pending
 * entries together and clears them only when the whole call reports success. Close asks first
 * while something is pending.
 */
#include "frmsitesettings.h"

#include "frmmdihotel.h"

#include "shell/sitecatalogue.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/sitesettings.h"
#include "desktop/linepick.h"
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

// Builds the widgets and connects them but loads no setting; Form_Load fills the list. The value
// box, the confirm box and the tick list all stand in the same column, and lstSettings_Click shows
// those that fit the kind of the picked setting.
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
    // One height per row and the bar moved by pixels: the thumb follows the
    // rows shown, down to the list's end.
    lstMenuItems->setUniformItemSizes(true);
    lstMenuItems->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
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
    // With the tick list visible, its stretch of 1 takes the spare height; with it hidden, this
    // spacer takes it and keeps the labels and boxes at the top.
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

    formkit::onPick(lstSettings, guardedCall(this, &frmSiteSettings::lstSettings_Click));
    onClick(cmdSave, this, &frmSiteSettings::cmdSave_Click, QStringLiteral("The setting could not be saved"));
    onClick(cmdHotelHeader, this, &frmSiteSettings::cmdHotelHeader_Click);
    onClick(cmdClose, this, &frmSiteSettings::cmdClose_Click);
}

void frmSiteSettings::Form_Load()
{
    resize(860, 520);
    {
        // Signals are held while the rows are replaced, so the pick handler does not run on a
        // half-filled list.
        const QSignalBlocker block(lstSettings);
        lstSettings->clear();
        for (const shell::SiteSettingInfo& s : shell::siteSettingCatalogue()) {
            auto* row = new QListWidgetItem(s.caption, lstSettings);
            // The key travels with the row, so a pick is looked up by key and does not depend on
            // the caption or the row number.
            row->setData(Qt::UserRole, s.key);
        }
    }
    lstSettings->setCurrentRow(0);
    // Called outright so that the first setting is shown whether or not selecting the row has
    // already run the handler. A second run does no harm: untouched boxes equal m_shownValue and
    // add nothing to m_pending.
    lstSettings_Click();
}

// The key of the selected row, which can differ from m_shownKey: during a pick the selection has
// already moved while the boxes still hold the previous setting. Empty when no row is selected.
QString frmSiteSettings::currentKey() const
{
    const QListWidgetItem* row = lstSettings->currentItem();
    return row ? row->data(Qt::UserRole).toString() : QString();
}

// Selects a setting from code and shows it. A key that is not in the list leaves the selection
// where it was, and that setting is shown again.
void frmSiteSettings::choose(const QString& key)
{
    for (int i = 0; i < lstSettings->count(); ++i)
        if (lstSettings->item(i)->data(Qt::UserRole).toString() == key) {
            // The handler is held here and called once below, which also covers the case where the
            // row is already current and selecting it would signal nothing.
            const QSignalBlocker block(lstSettings);
            lstSettings->setCurrentRow(i);
        }
    lstSettings_Click();
}

// What the boxes hold now, as the text that would be saved: for menu items the names of the ticked
// rows in list order, otherwise the value box. The kind is looked up by m_shownKey and not by the
// selection, because keepTyped calls this after the selection has moved on.
QString frmSiteSettings::typedValue() const
{
    const shell::SiteSettingInfo* s = shell::findSiteSetting(m_shownKey);
    if (!s || s->kind != SettingKind::MenuItems)
        return txtValue->text();
    QStringList names;
    for (int i = 0; i < lstMenuItems->count(); ++i)
        if (lstMenuItems->item(i)->checkState() == Qt::Checked)
            names << lstMenuItems->item(i)->data(Qt::UserRole).toString();
    return shownMenuItemsText(names);
}

// Brings m_pending into line with the boxes for the setting shown, and does nothing while none is
// shown. An entry is also taken out again: with "10" stored, typing "12" adds one and typing "10"
// back removes it.
void frmSiteSettings::keepTyped()
{
    const shell::SiteSettingInfo* s = shell::findSiteSetting(m_shownKey);
    if (!s)
        return;
    const Entry e{typedValue(), s->kind == SettingKind::Word ? txtConfirm->text() : QString()};
    // A stored word is not put into the box, so there is nothing to compare with: text in either
    // box counts as typed, even a confirmation alone. Other kinds count as typed once they differ
    // from what was first shown.
    const bool typed = s->kind == SettingKind::Word ? !e.value.isEmpty() || !e.confirm.isEmpty()
                                                    : e.value != m_shownValue;
    if (typed)
        m_pending.insert(m_shownKey, e);
    else
        m_pending.remove(m_shownKey);
}

// The captions of all unsaved settings, the one on screen included, since its boxes are taken in
// first. Going through the catalogue gives them in the list's order.
QStringList frmSiteSettings::pendingCaptions()
{
    keepTyped();
    QStringList out;
    for (const shell::SiteSettingInfo& s : shell::siteSettingCatalogue())
        if (m_pending.contains(s.key))
            out << s.caption;
    return out;
}

void frmSiteSettings::lstSettings_Click()
{
    // Moving to another setting keeps what was typed for this one until Save.
    keepTyped();
    // No setting counts as shown while the boxes are being refilled. If the lookup finds none, the
    // key stays empty and keepTyped leaves m_pending alone.
    m_shownKey.clear();
    const shell::SiteSettingInfo* s = shell::findSiteSetting(currentKey());
    // The boxes are emptied before the echo mode is set further down; otherwise a word just typed
    // could appear in plain text when the next setting is an ordinary value.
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
    // For a word only its state is told, never the word itself, and both boxes stay empty unless a
    // pending entry fills them.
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
        // Names are matched without regard to case, here and when a pending entry is laid over the
        // ticks.
        const QStringList shown = shownMenuItemsFrom(st.value);
        for (const frmMDIHotel::ShowableItem& it : frmMDIHotel::showableItems()) {
            auto* row = new QListWidgetItem(it.menu + QStringLiteral(": ") + it.caption, lstMenuItems);
            row->setData(Qt::UserRole, it.name);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(shown.contains(it.name, Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
        }
        // The bar's range from the rows just put in, not the empty list's.
        lstMenuItems->doItemsLayout();
        lstMenuItems->scrollToTop();
    } else {
        lblValue->setText(QStringLiteral("Value"));
        txtValue->setText(st.value);
        // The first that fits wins: a stored value needs no remark, then the setting's own text
        // for having none, then the general wording, with the delivered value quoted if there is
        // one.
        lblState->setText(st.stored                  ? QString()
                          : !s->whenNone.isEmpty()   ? s->whenNone
                          : s->delivered.isEmpty() ? QStringLiteral("Nothing is stored: the default applies.")
                                                             : QStringLiteral("Nothing is stored: \"%1\" applies.")
                                                                   .arg(s->delivered));
    }
    // The key must be set before typedValue is called, since that looks up the kind by it: with
    // the key still empty it would read the value box even for menu items.
    m_shownKey = s->key;
    // Taken from the widgets and not from st.value, so a stored list written in another order or
    // letter case does not look like a change. It is also taken before the pending entry is laid
    // over: with "10" stored and "12" pending it stays "10", and the entry survives the next
    // keepTyped.
    m_shownValue = typedValue();
    const auto pending = m_pending.constFind(s->key);
    if (pending == m_pending.constEnd())
        return;
    if (items) {
        // Each row is set both ways, so a stored tick that was taken off before moving away is off
        // again here.
        const QStringList ticked = shownMenuItemsFrom(pending->value);
        for (int i = 0; i < lstMenuItems->count(); ++i) {
            QListWidgetItem* row = lstMenuItems->item(i);
            row->setCheckState(ticked.contains(row->data(Qt::UserRole).toString(), Qt::CaseInsensitive) ? Qt::Checked
                                                                                                     : Qt::Unchecked);
        }
    } else {
        txtValue->setText(pending->value);
        txtConfirm->setText(pending->confirm);
    }
}

void frmSiteSettings::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // Every setting typed since the last Save, in the list's order; the one
    // shown is saved even untouched, so that an empty word is refused.
    keepTyped();
    QVector<shell::SiteSettingChange> changes;
    for (const shell::SiteSettingInfo& s : shell::siteSettingCatalogue()) {
        const bool shown = s.key == m_shownKey;
        const auto p = m_pending.constFind(s.key);
        if (p != m_pending.constEnd())
            changes.push_back({s.key, p->value, p->confirm});
        else if (shown)
            changes.push_back({s.key, typedValue(), txtConfirm->text()});
    }
    // Nothing pending and no setting shown leaves nothing to send.
    if (changes.isEmpty())
        return;
    const shell::SiteSettingResult r = shell::saveSiteSettings(db(), clerkContext(), changes);
    // The refused setting is brought up before any message, so that the clearing and the focus in
    // the cases below act on its boxes. choose first keeps what was typed for the setting shown
    // until then.
    const shell::SiteSettingInfo* refused = shell::findSiteSetting(r.key);
    // A refused setting is shown with what was typed for it, then named.
    if (refused && refused->key != m_shownKey)
        choose(refused->key);
    // The caption is added to a word's message only when several settings were sent; with a single
    // one it is plain which is meant.
    const QString which = refused ? QStringLiteral("\n\n") + refused->caption : QString();
    // Each refusal returns from here, before m_pending is cleared, so what was typed for the other
    // settings is still there for the next Save.
    switch (r.kind) {
    case shell::SiteSettingResult::Saved: break;
    case shell::SiteSettingResult::NotAllowed:
        ui::msgBox(QStringLiteral("You have no permission to change the site settings ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        return;
    case shell::SiteSettingResult::Unknown: return;
    case shell::SiteSettingResult::EmptyWord:
        ui::msgBox(QStringLiteral("Please type the new word ...!!!") + (changes.size() > 1 ? which : QString()),
                   ui::Icon::Information, QStringLiteral("Warning"));
        txtValue->setFocus();
        return;
    case shell::SiteSettingResult::WordsDiffer:
        ui::msgBox(QStringLiteral("The two words differ, please type them again ...!!!")
                       + (changes.size() > 1 ? which : QString()),
                   ui::Icon::Information, QStringLiteral("Warning"));
        txtValue->clear();
        txtConfirm->clear();
        // The differing pair leaves m_pending as well as the boxes, so picking the setting again
        // does not bring it back.
        m_pending.remove(m_shownKey);
        txtValue->setFocus();
        return;
    case shell::SiteSettingResult::Invalid:
        ui::msgBox(QStringLiteral("%1 must be %2 ...!!!").arg(refused ? refused->caption : QString(),
                                                               refused ? refused->validForm : QString()),
                   ui::Icon::Information, QStringLiteral("Warning"));
        txtValue->setFocus();
        return;
    }
    // Both must be cleared before lstSettings_Click runs. With "10" stored before and "12" just
    // saved, its keepTyped would still compare "12" with the old "10" and list the saved value as
    // unsaved again.
    m_pending.clear();
    m_shownKey.clear();  // the boxes now show what is stored
    ui::msgBox(QStringLiteral("Record has been saved successfully") + QStringLiteral("\n\n") + r.saved.join(QLatin1Char('\n')),
               ui::Icon::Information, QStringLiteral("Save"));
    lstSettings_Click();
}

void frmSiteSettings::cmdHotelHeader_Click() { windows::open(QStringLiteral("frmHotelHeader")); }

// Any answer but Yes leaves the window open with the typed entries intact.
void frmSiteSettings::cmdClose_Click()
{
    const QStringList pending = pendingCaptions();
    if (!pending.isEmpty()
        && ui::msgBox(QStringLiteral("These settings are typed but not saved:\n\n%1\n\nClose without saving them?")
                          .arg(pending.join(QLatin1Char('\n'))),
                      ui::Icon::Question, QStringLiteral("Site Settings"), ui::Buttons::YesNo, ui::Answer::Yes)
               != ui::Answer::Yes)
        return;
    // The window's frame in the work area goes with it.
    Unload();
}

}  // namespace hotel
