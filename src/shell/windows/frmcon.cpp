/*
 * Tells the user what the start is doing while the database connection is set up, by changing the
 * text of one label. Form_Load places the window and sets the wait cursor, and Form_Unload takes
 * the cursor back before it unloads, so the two belong together.
 */
#include "frmcon.h"

#include "core/placement.h"

#include <QApplication>
#include <QScreen>
#include <QLabel>
#include <QVBoxLayout>

namespace hotel {

frmCon::frmCon()
{
    setObjectName(QStringLiteral("frmCon"));
    setWindowTitle(QStringLiteral("Connectiong"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint);
    Label1 = new QLabel(QStringLiteral("Connection Status"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    resize(420, 90);
}

void frmCon::Form_Load()
{
    // 2400 twips down and 1600 across from the corner of its screen.
    move(screen()->geometry().topLeft() + QPoint(twipsToPixels(1600), twipsToPixels(2400)));
    // Qt keeps override cursors on a stack, so each load needs its own Form_Unload; otherwise the
    // wait cursor stays on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void frmCon::setWaiting() { Label1->setText(QStringLiteral("Please wait while connecting to server and database......")); }

void frmCon::setUpgrading(const QString& module)
{
    Label1->setText(QStringLiteral("Please wait: the database is being brought up to date for this version of the "
                                   "program (%1)......")
                        .arg(module));
}

void frmCon::setDoing(const QString& what) { Label1->setText(QStringLiteral("Please wait: %1......").arg(what)); }

void frmCon::Form_Unload()
{
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    Unload();
}

}  // namespace hotel
