#include "users/rechteseite/seitenhilfen.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "users/rechte/caclright.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>

#include <QMessageBox>
#include <QPushButton>

namespace rechteseite {

namespace {

const char* const kMerkername = "rechtsklick_merker";

class CRechtsklickMerker : public QObject {
public:
    explicit CRechtsklickMerker(QObject* eltern) : QObject(eltern)
    {
        setObjectName(QString::fromLatin1(kMerkername));
    }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress ||
            ereignis->type() == QEvent::MouseButtonRelease)
            foffen = static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton;
        return QObject::eventFilter(objekt, ereignis);
    }
    bool foffen = false;
};

CRechtsklickMerker* gib_merker(CQTableView* ansicht)
{
    if (ansicht == nullptr) return nullptr;
    return dynamic_cast<CRechtsklickMerker*>(
        ansicht->findChild<QObject*>(QString::fromLatin1(kMerkername), Qt::FindDirectChildrenOnly));
}

}  // namespace

QGridLayout* neues_gitter(QWidget* eltern)
{
    auto* gitter = new QGridLayout(eltern);
    gitter->setSpacing(gib_layout_abstand());
    gitter->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(),
                               gib_layout_rand());
    return gitter;
}

void melde_netz_fehlt(int jahr, const QString& evu, int xu, const QString& nummer)
{
    CQCat::gib_instanz()->error(CQString(QStringLiteral("ID von Netz %1 %2 %3 %4 nicht gefunden!")
                                             .arg(jahr)
                                             .arg(evu)
                                             .arg(xu)
                                             .arg(nummer)));
}

void merke_rechtsklicks(CQTableView* ansicht)
{
    if (ansicht == nullptr || gib_merker(ansicht) != nullptr) return;
    ansicht->viewport()->installEventFilter(new CRechtsklickMerker(ansicht));
}

bool nimm_rechtsklick(CQTableView* ansicht)
{
    CRechtsklickMerker* merker = gib_merker(ansicht);
    if (merker == nullptr || !merker->foffen || !ansicht->ist_rechte_maustaste()) return false;
    merker->foffen = false;
    return true;
}

bool frage_ja_nein(QWidget* eltern, const CQString& titel, const CQString& text)
{
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

void zeige_information(QWidget* eltern, const CQString& titel, const CQString& text,
                       const CQString& knopf)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, eltern);
    QPushButton* ok = box.addButton(knopf, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void zeige_kritisch(QWidget* eltern, const CQString& titel, const CQString& text)
{
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, eltern);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

bool darf_schreiben(const char* operation)
{
    if (CAclRight::darf_rechte_verwalten()) return true;
    CQCat::gib_instanz()->warn(
        CQString(QStringLiteral("%1: keine Berechtigung zum Vergeben von Rechten")
                     .arg(QString::fromUtf8(operation))));
    return false;
}

}  // namespace rechteseite
