/*
 * Fills a list with one text row per user and hands each picked user's id back to the editor that
 * opened the window. prepareForUsers must run before the window is shown, because it builds the
 * rows and sets the Search mode that lstExistAdvise_Click tests. A pick in the list and a typed
 * prefix both end in lstExistAdvise_Click, which calls Find_User on the editor while this window
 * is still open. Closing therefore has nothing to hand over.
 */
#include "frmsearch.h"

#include "frmuserpesk.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

namespace {
const QString kNineDots = QStringLiteral(".........");
const QString kElevenDots = QStringLiteral("...........");
}  // namespace

frmSearch::frmSearch(frmUserPesk* editor) : QDialog(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Search Window . . ."));
    lblSearchAdvNo = make<QLabel>(this, "lblSearchAdvNo");
    txtSearchAdvNo = make<QLineEdit>(this, "txtSearchAdvNo");
    lblSearchLCno = make<QLabel>(this, "lblSearchLCno");
    txtSearchLCno = make<QLineEdit>(this, "txtSearchLCno");
    lblExistRecord = make<QLabel>(this, "lblExistRecord");
    lstExistAdvise = make<QListWidget>(this, "lstExistAdvise");
    // The list keeps itself sorted by row text, which begins with the upper-case id, so rows stand
    // in id order whatever order the query gave.
    lstExistAdvise->setSortingEnabled(true);
    auto* lay = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSearchAdvNo, txtSearchAdvNo, lblSearchLCno, txtSearchLCno,
                                                      lblExistRecord, lstExistAdvise})
        lay->addWidget(w);
    resize(366, 425);   // 5490 x 6375 twips
    move(400, 40);

    formkit::onPick(lstExistAdvise, [this] { ui::guarded([this] { lstExistAdvise_Click(); }); });
    onSignal(lstExistAdvise, &QListWidget::itemDoubleClicked, this, [this] { lstExistAdvise_DblClick(); });
    onSignal(txtSearchAdvNo, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { txtSearchAdvNo_Change(); }); });
    for (QWidget* w : std::initializer_list<QWidget*>{lstExistAdvise, txtSearchAdvNo, txtSearchLCno})
        formkit::onKey(w, [this](QKeyEvent* k) {
            if (!formkit::isEnter(k))
                return false;
            accept();
            return true;
        });
}

QString frmSearch::userRow(const QString& id, const QString& designation, const QString& name)
{
    return id.toUpper() + kNineDots + designation + kElevenDots + name + QString(100, QLatin1Char('.')) + id;
}

QString frmSearch::userIdOfRow(const QString& row)
{
    // The stored id follows the hundred dots after the name.
    const int at = row.indexOf(QString(100, QLatin1Char('.')));
    return at < 0 ? QString() : row.mid(at + 100);
}

void frmSearch::prepareForUsers(const RecordSet& users)
{
    Search = QStringLiteral("User");
    lblSearchAdvNo->setText(QStringLiteral("Enter user name for Searching"));
    lblExistRecord->setText(QStringLiteral("User Id") + kNineDots + QStringLiteral("Designation") + kElevenDots
                            + QStringLiteral("User Name"));
    lblSearchLCno->setVisible(false);
    txtSearchLCno->setVisible(false);
    lstExistAdvise->clear();
    for (int i = 0; i < users.rowCount(); ++i) {
        // The row keeps the id as stored beside its text, so that dots in an
        // id or a name cannot change which user a row loads.
        const QString id = variantText(users.at(i, "user_id"));
        auto* item = new QListWidgetItem(userRow(id, variantText(users.at(i, "designation")),
                                                 variantText(users.at(i, "user_name"))));
        item->setData(Qt::UserRole, id);
        lstExistAdvise->addItem(item);
    }
    // With no current row, opening the window loads nobody until the clerk picks.
    lstExistAdvise->setCurrentRow(-1);
}

void frmSearch::lstExistAdvise_Click()
{
    // A cleared or freshly filled list has no current item, which must be caught before data() is
    // read from it.
    if (Search != QLatin1String("User") || !lstExistAdvise->currentItem())
        return;
    m_editor->Find_User(lstExistAdvise->currentItem()->data(Qt::UserRole).toString());
}

// Compares the typed text, without regard to case, with as many leading characters of each row:
// "an" matches a row starting "ANN". The first match in sorted order wins; with no match, or an
// empty box, the current pick stays.
void frmSearch::txtSearchAdvNo_Change()
{
    const QString typed = txtSearchAdvNo->text().trimmed();
    if (typed.isEmpty())
        return;
    for (int i = 0; i < lstExistAdvise->count(); ++i)
        if (lstExistAdvise->item(i)->text().trimmed().left(typed.size()).compare(typed, Qt::CaseInsensitive) == 0) {
            // The row the search moves to is picked.
            lstExistAdvise->setCurrentRow(i);
            // Called directly because Qt sends no change signal when the row found is already the
            // current one.
            lstExistAdvise_Click();
            return;
        }
}

void frmSearch::lstExistAdvise_DblClick() { accept(); }

}  // namespace hotel
