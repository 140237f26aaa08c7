#include "desktop/filedialog.h"

#include "desktop/formkit.h"
#include "desktop/ui.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QToolButton>

namespace hotel::ui {

namespace {

// The type of a file from its name (its extension), never from what it
// holds: a name that tells nothing ("hotel.db-wal") is a plain file.
class NameOnlyIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QAbstractFileIconProvider::icon(type); }

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir())
            return icon(info.isRoot() ? Drive : Folder);
        const QMimeType mime = mimeOf(info);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), icon(File)));
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return info.isRoot() ? QStringLiteral("Drive") : QStringLiteral("Folder");
        return mimeOf(info).comment();
    }

private:
    static QMimeType mimeOf(const QFileInfo& info)
    {
        return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
};

// Every list of files under `w` types its files by name. Done before the
// event loop runs again: a list reads its folder from there, in a thread of
// its own.
void typeByName(QObject& w)
{
    for (QFileSystemModel* model : w.findChildren<QFileSystemModel*>())
        model->setIconProvider(nameOnlyIcons());
}

}  // namespace

QAbstractFileIconProvider* nameOnlyIcons()
{
    static NameOnlyIcons icons;
    return &icons;
}

FileDialog::FileDialog(QWidget* parent, const QString& caption, const QString& file, const QString& filter)
    : QFileDialog(parent, caption, file, filter)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setIconProvider(nameOnlyIcons());
    typeByName(*this);
}

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    typeByName(*this);
    // Qt's own button would browse with a dialog of its own.
    if (auto* button = findChild<QToolButton*>(QStringLiteral("fileBrowser"))) {
        QObject::disconnect(button, &QToolButton::clicked, nullptr, nullptr);
        onSignal(button, &QToolButton::clicked, this, &PrintDialog::browse);
    }
}

void PrintDialog::browse()
{
    auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
    FileDialog dialog(this, QStringLiteral("Print To File ..."), name ? name->text() : QString(), QString());
    dialog.setObjectName(QStringLiteral("dlgPrintToFile"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty() || !name)
        return;
    name->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
    // As Qt's own button does: the last printer is the file.
    if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers")); printers && printers->count() > 0)
        printers->setCurrentIndex(printers->count() - 1);
}

bool listsFilesByName(const QDialog& dialog)
{
    if (auto* files = qobject_cast<const QFileDialog*>(&dialog))
        if (files->iconProvider() != nameOnlyIcons() || !files->testOption(QFileDialog::DontUseNativeDialog))
            return false;
    for (const QFileSystemModel* model : dialog.findChildren<QFileSystemModel*>())
        if (model->iconProvider() != nameOnlyIcons())
            return false;
    return true;
}

}  // namespace hotel::ui
