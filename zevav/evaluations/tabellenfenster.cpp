/*
 * Creates buttons for a button row and shows or closes a window inside an MDI frame. The caller's
 * merker ties showing and closing together: it is set when the frame is created and cleared when
 * the frame closes, from whichever side.
 */
#include "zevav/evaluations/tabellenfenster.h"

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/pixmaps.h"

#include <QBoxLayout>
#include <QKeySequence>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

namespace tabellenfenster {

QPushButton* neuer_knopf(QWidget* eltern, QBoxLayout* zeile, const char* name, const QString& text,
                         const QString& kurz, bool autodefault)
{
    auto* b = new QPushButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setShortcut(QKeySequence(kurz));
    b->setAutoDefault(autodefault);
    b->setDefault(false);
    zeile->addWidget(b);
    return b;
}

void zeige_im_mdi_bereich(QWidget* fenster, QMdiSubWindow*& merker)
{
    QMdiArea* bereich = gib_mdi_bereich();
    if (!bereich) {
        fenster->show();
        return;
    }
    auto* rahmen = new CQMdiSubWindow(0, nullptr);
    merker = rahmen;
    rahmen->setWidget(fenster);
    // A sub-window closed by its frame must not be closed again by the window.
    QMdiSubWindow** ziel = &merker;
    // The lambda keeps the address of merker, so that variable must live as long as the
    // connection. Qt drops the connection when fenster is destroyed, which makes a member of
    // fenster suitable.
    QObject::connect(rahmen, &CQMdiSubWindow::closeEvent_signal, fenster, [ziel] { *ziel = nullptr; });
    rahmen->setAttribute(Qt::WA_DeleteOnClose, true);
    bereich->addSubWindow(rahmen);
    rahmen->setWindowIcon(gib_icon(CQString("math_matrix"), false));
    zeige_statusmeldung(CQString(), 99999999);
    rahmen->show();
    rahmen->resize(rahmen->minimumSizeHint());
}

void schliesse_mdi_fenster(QMdiSubWindow*& merker)
{
    if (!merker) return;
    QMdiSubWindow* rahmen = merker;
    // Cleared before close(), so a nested call during closing returns at once.
    merker = nullptr;
    rahmen->close();
}

}  // namespace tabellenfenster
