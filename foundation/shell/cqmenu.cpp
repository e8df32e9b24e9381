#include "foundation/shell/cqmenu.h"

#include <QHelpEvent>
#include <QMainWindow>
#include <QToolTip>

#include <functional>

namespace {

int naechste_id()
{
    static int zaehler = -1;
    return --zaehler;
}

bool ist_tooltip(QEvent* ereignis) { return ereignis->type() == QEvent::ToolTip; }

void zeige_tooltip(QEvent* ereignis, QAction* aktion, QWidget* widget)
{
    if (aktion == nullptr)
        return;
    QToolTip::showText(static_cast<QHelpEvent*>(ereignis)->globalPos(), aktion->toolTip(), widget);
}

CQAction* als_eintrag(QAction* aktion) { return qobject_cast<CQAction*>(aktion); }

} // namespace

CQAction::CQAction(QObject* parent) : QAction(parent), fid(naechste_id())
{
    connect(this, &QAction::triggered, this, &CQAction::SlotTriggered);
}

void CQAction::SlotTriggered(bool checked)
{
    Q_UNUSED(checked)
    emit cactivated(fid);
}

CQMenu::CQMenu(QWidget* parent) : QMenu(parent), fmenue_aktion(new CQAction(this))
{
    fmenue_aktion->setMenu(this);
}

CQMenu::~CQMenu()
{
    std::function<void(QMenu*)> leere_unter = [&](QMenu* menue) {
        for (QAction* aktion : menue->actions()) {
            CQMenu* unter = qobject_cast<CQMenu*>(aktion->menu());
            if (unter != nullptr && unter != menue) {
                leere_unter(unter);
                unter->clear();
            }
        }
    };
    leere_unter(this);
    clear();
}

void CQMenu::SlotTriggered(int aslot) { emit cactivated(aslot); }

bool CQMenu::event(QEvent* ereignis)
{
    if (ist_tooltip(ereignis))
        zeige_tooltip(ereignis, activeAction(), this);
    return QMenu::event(ereignis);
}

CQMenuBar::CQMenuBar(QWidget* parent) : QMenuBar(parent) {}

bool CQMenuBar::event(QEvent* ereignis)
{
    if (ist_tooltip(ereignis))
        zeige_tooltip(ereignis, activeAction(), this);
    return QMenuBar::event(ereignis);
}

CQToolBar::CQToolBar(const CQString& titel, const CQString& name, int bereich, const CQString& zustand,
                     QMainWindow* fenster)
    : QToolBar(titel, fenster), ffenster(fenster), fbereich(bereich), fname(name)
{
    if (!zustand.isEmpty()) {
        lese_zustand(zustand);
        setVisible(fsichtbar);
    }
    if (ffenster != nullptr)
        ffenster->addToolBar(static_cast<Qt::ToolBarArea>(fbereich), this);
}

bool CQToolBar::event(QEvent* ereignis)
{
    if (ist_tooltip(ereignis))
        zeige_tooltip(ereignis, actionAt(static_cast<QHelpEvent*>(ereignis)->pos()), this);
    return QToolBar::event(ereignis);
}

void CQToolBar::aktualisiere_bereich()
{
    if (ffenster != nullptr)
        fbereich = static_cast<int>(ffenster->toolBarArea(this));
}

CQString CQToolBar::gib_zustand()
{
    QString text = fname + QLatin1Char(';');
    if (fentfernt) {
        text += fwar_sichtbar ? QStringLiteral("1-%1;").arg(fbereich) : QStringLiteral("0;");
    } else if (isHidden()) {
        text += QStringLiteral("0;");
    } else if (ffenster != nullptr) {
        aktualisiere_bereich();
        text += QStringLiteral("1-%1;").arg(fbereich);
    } else {
        text += QStringLiteral("1;");
    }
    return CQString(text);
}

int CQToolBar::lese_zustand(const CQString& zustand)
{
    fsichtbar = false;
    fbereich = 4;
    if (fname.isEmpty() || zustand.size() <= 2) {
        fsichtbar = true;
        return fbereich;
    }
    const QStringList teile = zustand.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    const int pos = teile.indexOf(fname);
    if (pos < 0)
        return fbereich;
    const QString wert = pos + 1 < teile.size() ? teile.at(pos + 1) : QString();
    if (!wert.isEmpty() && wert.startsWith(QLatin1Char('1'))) {
        fsichtbar = true;
        const int strich = wert.indexOf(QLatin1Char('-'));
        if (strich >= 0) {
            bool ok = false;
            const int bereich = wert.mid(strich + 1).section(QLatin1Char('-'), 0, 0).toInt(&ok, 10);
            if (ok)
                fbereich = bereich;
        }
    }
    return fbereich;
}

void CQToolBar::setze_zustand(const CQString& zustand)
{
    lese_zustand(zustand);
    setVisible(fsichtbar);
    fsichtbar = !isHidden();
}

int CQToolBar::gib_bereich(bool aktualisieren)
{
    if (aktualisieren)
        gib_zustand();
    return fbereich;
}

void CQToolBar::entferne_aus_fenster()
{
    fwar_sichtbar = !isHidden();
    if (ffenster != nullptr && fwar_sichtbar)
        aktualisiere_bereich();
    fentfernt = true;
    hide();
    setEnabled(false);
    if (ffenster != nullptr)
        ffenster->removeToolBar(this);
}

void CQToolBar::fuege_in_fenster_ein()
{
    if (ffenster != nullptr)
        ffenster->addToolBar(static_cast<Qt::ToolBarArea>(fbereich), this);
    fentfernt = false;
    setEnabled(true);
    if (fwar_sichtbar) {
        show();
        fsichtbar = true;
    } else {
        hide();
        fsichtbar = false;
    }
    fwar_sichtbar = fsichtbar;
}

namespace {

void platziere(QWidget* widget, QAction* aktion, int index)
{
    const QList<QAction*> liste = widget->actions();
    if (index == -1 || index < 0 || index >= liste.size())
        widget->addAction(aktion);
    else
        widget->insertAction(liste.at(index), aktion);
}

int eintrag(QWidget* widget, const QIcon* icon, const QString* text, QObject* empfaenger,
            const char* member, const QKeySequence* kurzwahl, CQMenu* untermenue, int id, int index)
{
    if (widget == nullptr)
        return 0;
    CQAction* aktion = nullptr;
    if (untermenue != nullptr) {
        aktion = untermenue->gib_menue_aktion();
        if (aktion == nullptr)
            return 0;
    } else {
        aktion = new CQAction(widget);
        if (widget->metaObject()->indexOfSlot("SlotTriggered(int)") >= 0)
            QObject::connect(aktion, SIGNAL(cactivated(int)), widget, SLOT(SlotTriggered(int)));
    }
    if (id != -1)
        aktion->setze_id(id);
    if (icon != nullptr)
        aktion->setIcon(*icon);
    if (text != nullptr)
        aktion->setText(*text);
    if (kurzwahl != nullptr)
        aktion->setShortcut(*kurzwahl);
    if (empfaenger != nullptr && member != nullptr)
        QObject::connect(aktion, SIGNAL(cactivated(int)), empfaenger, member);
    platziere(widget, aktion, index);
    return aktion->gib_id();
}

} // namespace

int fuege_eintrag_ein(QWidget* widget, const QIcon& icon, const QString& text, QObject* empfaenger,
                      const char* member, const QKeySequence& kurzwahl, int id, int index)
{
    return eintrag(widget, &icon, &text, empfaenger, member, &kurzwahl, nullptr, id, index);
}

int fuege_eintrag_ein(QWidget* widget, const QIcon& icon, const QString& text, int id, int index)
{
    return eintrag(widget, &icon, &text, nullptr, nullptr, nullptr, nullptr, id, index);
}

int fuege_eintrag_ein(QWidget* widget, const QIcon& icon, const QString& text, CQMenu* untermenue,
                      int id, int index)
{
    if (untermenue == nullptr)
        return 0;
    return eintrag(widget, &icon, &text, nullptr, nullptr, nullptr, untermenue, id, index);
}

int fuege_eintrag_ein(QWidget* widget, const QPixmap& bild, QObject* empfaenger, const char* member,
                      const QKeySequence& kurzwahl, int id, int index)
{
    const QIcon icon(bild);
    return eintrag(widget, &icon, nullptr, empfaenger, member, &kurzwahl, nullptr, id, index);
}

int fuege_eintrag_ein(QWidget* widget, const QPixmap& bild, int id, int index)
{
    const QIcon icon(bild);
    return eintrag(widget, &icon, nullptr, nullptr, nullptr, nullptr, nullptr, id, index);
}

int fuege_eintrag_ein(QWidget* widget, const QPixmap& bild, CQMenu* untermenue, int id, int index)
{
    if (untermenue == nullptr)
        return 0;
    const QIcon icon(bild);
    return eintrag(widget, &icon, nullptr, nullptr, nullptr, nullptr, untermenue, id, index);
}

int fuege_eintrag_ein(QWidget* widget, const QString& text, int id, int index)
{
    return eintrag(widget, nullptr, &text, nullptr, nullptr, nullptr, nullptr, id, index);
}

int fuege_eintrag_ein(QWidget* widget, const QString& text, CQMenu* untermenue, int id, int index)
{
    if (untermenue == nullptr)
        return 0;
    return eintrag(widget, nullptr, &text, nullptr, nullptr, nullptr, untermenue, id, index);
}

int fuege_eintrag_ein(QWidget* widget, const QString& text, QObject* empfaenger, const char* member,
                      const QKeySequence& kurzwahl, int id, int index)
{
    return eintrag(widget, nullptr, &text, empfaenger, member, &kurzwahl, nullptr, id, index);
}

int fuege_aktion_ein(QWidget* widget, CQAction* aktion, int id, int index)
{
    if (widget == nullptr || aktion == nullptr)
        return 0;
    if (id >= 0)
        aktion->setze_id(id);
    platziere(widget, aktion, index);
    return aktion->gib_id();
}

int fuege_trenner_ein(QWidget* widget, int index)
{
    if (widget == nullptr)
        return 0;
    CQAction* trenner = new CQAction(widget);
    trenner->setSeparator(true);
    platziere(widget, trenner, index);
    return trenner->gib_id();
}

CQAction* gib_aktion(QWidget* widget, int id)
{
    if (widget == nullptr)
        return nullptr;
    for (QAction* aktion : widget->actions()) {
        CQAction* e = als_eintrag(aktion);
        if (e != nullptr && e->gib_id() == id)
            return e;
    }
    return nullptr;
}

int gib_index(QWidget* widget, int id)
{
    if (widget == nullptr)
        return -1;
    const QList<QAction*> liste = widget->actions();
    for (int i = 0; i < liste.size(); ++i) {
        CQAction* e = als_eintrag(liste.at(i));
        if (e != nullptr && e->gib_id() == id)
            return i;
    }
    return -1;
}

CQString gib_eintragstext(QWidget* widget, int id)
{
    CQAction* aktion = gib_aktion(widget, id);
    return aktion != nullptr ? CQString(aktion->text()) : CQString();
}

void setze_eintrag(QWidget* widget, int id, const QIcon& icon, const QString& text)
{
    if (CQAction* aktion = gib_aktion(widget, id)) {
        aktion->setIcon(icon);
        aktion->setText(text);
    }
}

void entferne_eintrag(QWidget* widget, int id)
{
    if (CQAction* aktion = gib_aktion(widget, id))
        widget->removeAction(aktion);
}

void aktiviere_eintrag(QWidget* widget, int id, bool aktiv)
{
    if (CQAction* aktion = gib_aktion(widget, id))
        aktion->setEnabled(aktiv);
}

int gib_eintrags_id(QWidget* widget, QAction* aktion)
{
    if (widget == nullptr || aktion == nullptr || !widget->actions().contains(aktion))
        return 0;
    CQAction* e = als_eintrag(aktion);
    return e != nullptr ? e->gib_id() : 0;
}

void leere_menue(QWidget* widget)
{
    if (widget == nullptr)
        return;
    for (QAction* aktion : widget->actions()) {
        widget->removeAction(aktion);
        if (aktion->isSeparator())
            delete aktion;
    }
}
